#pragma once

#include <array>
#include <cstddef>
#include <set>
#include <vector>

#include "src/heroes/HeroListRules.h"
#include "src/ui/Screen.h"

namespace eng {
class Scene;
class Node;
}  // namespace eng
namespace ui {
class ScrollArea;
}

// The hero list's mode (HeroListMode) and its datum: the position to fill,
// or the card id of the hero to replace.
extern int currentpagestatus;
extern int currentpassdata;
// Puts the arguments above back as a fresh start has them.
void resetAllXiaKeArguments();

// Every hero of the player: owned (by power), fallen in the chess tower
// (when filling that line-up) and not yet recruited, in a scrolled list.
class AllXiaKeScene : public ui::Screen {
 public:
  static eng::Scene* createScene(int mode, int data);
  static AllXiaKeScene* create();

  void updateXiaKeList();
  // Places the hero at the position and moves on to the next free one.
  void shangZhenXiaKe(int cardId, int position);

 protected:
  bool prepare() override;
  void build() override;

 private:
  // A section's header and its cards, two to a line, as rows of the list
  // built when they come into view.
  void addRows(GameDataHelper::HeroSection section, float top, int& lines);
  // The hero shown at place i of a section, read (with the run it is in) on
  // first asking.
  const GameDataHelper::HeroListRow& heroAt(GameDataHelper::HeroSection section, size_t i);
  void addCard(eng::Node* holder, const GameDataHelper::HeroListRow& row, const eng::Vec2& at,
               GameDataHelper::HeroSection section);
  void buttonTapped(int cardId);

  ui::ScrollArea* _list = nullptr;
  // The mode and line-up the screen was opened with: the list is counted and
  // read by them and its buttons act by them.
  int _mode = GameDataHelper::kBrowseHeroes;
  int _lineup = 1;
  // Each section's heroes as the list shows them, read as they come into view.
  std::array<std::vector<GameDataHelper::HeroListRow>, 3> _heroes;
  // The card ids of the line-up in use.
  std::set<int> _inLineup;
  std::set<int> _dots;  // the line-up heroes whose dot is lit
};
