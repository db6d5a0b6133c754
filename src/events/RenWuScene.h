#pragma once

#include "src/ui/Screen.h"
#include "src/ui/Tabs.h"

#include <functional>

namespace eng {
class Scene;
class Sprite;
}  // namespace eng
namespace ui {
class ScrollArea;
class TabRow;
}  // namespace ui

// The quests screen: the daily quests with the day's activity bar and its
// four chests on tab 1, the six achievements on tab 2, each tab a part of
// its own with a list of its own that keeps its scroll offset.
class RenWuScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static RenWuScene* create();

  // The tab row and the current tab's list, from the database; the rows
  // slide in when the tab has just been chosen.
  void updateRenWuTab();
  // Rebuilds the shown tab after a claim, which may have reordered it.
  void claimed();
  int currentTab() const { return _currentTab; }
  bool slideIn() const { return _slideIn; }

  // For the parts: the list of each tab.
  ui::ScrollArea* list(int tab) const { return tab == 1 ? _dailyList : _achievementList; }
  // Adds board `p` of a tab's list ("skilldikuang.png" named `name`,
  // tagged, its top edge at `top`), filled by `fill` once it comes into
  // view; the boards of a tab just chosen slide in.
  void addBoard(int tab, int p, float top, const char* name, int tag, std::function<void(eng::Sprite* board)> fill);

 protected:
  bool prepare() override;
  void build() override;

 private:
  ui::Parts _parts;
  ui::TabRow* _tabs = nullptr;
  ui::ScrollArea* _dailyList = nullptr;
  ui::ScrollArea* _achievementList = nullptr;
  eng::Node* _partHolder = nullptr;
  int _currentTab = 1;
  bool _slideIn = false;
};

// The parts of the two tabs.
std::unique_ptr<ui::Part> makeDailyQuestsPart(RenWuScene& screen);
std::unique_ptr<ui::Part> makeAchievementsPart(RenWuScene& screen);
