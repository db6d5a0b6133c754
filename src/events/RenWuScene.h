#pragma once

#include "src/ui/Screen.h"
#include "src/ui/Tabs.h"

namespace eng {
class Scene;
}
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
  int currentTab() const { return _currentTab; }
  bool slideIn() const { return _slideIn; }

  // For the parts: the list of each tab.
  ui::ScrollArea* list(int tab) const { return tab == 1 ? _dailyList : _achievementList; }
  // Places board `p` of the current list (top at `top`), sliding it in when due.
  void placeBoard(eng::Node* board, int p, float top) const;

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
