#pragma once

#include "engine/base/Value.h"
#include "src/ui/Screen.h"

namespace eng {
class Label;
class Scene;
class Sprite;
}  // namespace eng
namespace ui {
class ScrollArea;
class TabRow;
}  // namespace ui

// The leaderboards: the player's three best results submitted as the screen
// opens, then the top hundred of the board in currentlbtab asked for and
// listed as the service delivers them, with medals for the first three.
// Without a service no reply comes and the waiting text and hourglass stay.
class LeadboardScene : public ui::Screen {
 public:
  // Stores the board (LeaderboardTab) in currentlbtab.
  static eng::Scene* createScene(int board);
  static LeadboardScene* create();

  // The header of the selected board, an empty list and a new request.
  void updateLeadboardTab();
  void updateLeadboardList(const eng::ValueMapList& records);
  void getGamecenterTopScores(const eng::Value* records);
  void getGamecenterTopScoresError(const eng::Value* object);

 protected:
  bool prepare() override;
  void build() override;

 private:
  void showWaiting(bool on);
  // Puts row `index` where its slide-in stands now, and slides it the rest.
  void slideIn(eng::Node* frame, int index, float top);
  void retry();

  ui::ScrollArea* _list = nullptr;
  ui::TabRow* _tabs = nullptr;
  eng::Node* _header = nullptr;
  eng::Label* _waiting = nullptr;
  eng::Sprite* _hourglass = nullptr;
  int _records = 0;
  double _listedAt = 0;  // the frame clock when the rows of the reply were listed
};
