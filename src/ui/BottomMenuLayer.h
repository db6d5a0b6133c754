#pragma once

#include "src/ui/Screen.h"

// What a screen passes to the bottom menu: the page it shows.  Pages 0 to 5
// have a button; the others match none, so no base is highlighted.
namespace BottomPage {
enum : int {
  Home = 0,
  Campaign = 1,
  Heroes = 2,
  Trials = 3,
  Draws = 4,
  Quests = 5,
  Leaderboard = 6,
  Protagonist = 7,
  Events = 8,
  Bag = 9,
  Meridians = 10,
  Dungeon = 11,
  CityDefence = 12,
  MoneyTree = 13,
  ChessTower = 14,
  SectConquest = 15,
};
inline constexpr int kButtons = 6;
}  // namespace BottomPage

// The page of the bar being built, written by createBottomMenuLayer.
extern int currentshowpage;
// Puts the arguments above back as a fresh start has them.
void resetBottomMenuArguments();

// The navigation bar along the bottom: six buttons "menubutton" (tag = page)
// that open the six main pages, the shown page's button on a highlighted
// base and a red dot on each page with something to do.  It rebuilds on
// "MSGNOTUPDATEBOTTOMMENU".  While a dungeon floor is open a tap asks first
// whether to give the run up.  It hosts the data-server status overlay and,
// while the new-player guide runs, the guide overlay.  Screens add it at
// (0, 0), depth Depth::kBars (the home screen at Depth::kBottomMenu).
class BottomMenuLayer : public ui::Screen {
 public:
  static BottomMenuLayer* createBottomMenuLayer(int page);
  static BottomMenuLayer* create();
  bool init() override;

  // Builds the bar anew, red dots recomputed.
  void updateMenus();
  // "MSGNOTUPDATEBOTTOMMENU": the object is not looked at.
  void updateBottomMenu(const eng::Value* object);
  // Opens the page of the button tapped last.
  void jumpPage();
  // Where the menu's buttons end on a screen of that size: a list's window
  // ends here, so no row passes under them.
  static float topEdge(const eng::Size& visible);
  int targetPage() const { return _targetPage; }

  // Draws a toast of the object's text on this menu.  Not an observer of
  // "MSGNOTSHOWALERTMESSAGE": the app-wide toast already draws every one of
  // those on the running scene, and a second observer would draw each twice.
  void showAlertMessage(const eng::Value* object);
  // The question before a page button leaves a dungeon floor.
  void showInDiXiaChengAlert();
  // "MSGNOTGAMESERVERSTATUSCHANGED": the object is a ServerStatusPhase as text.
  void updateGameSeverMessage(const eng::Value* object);

 protected:
  void build() override;

 private:
  int _targetPage = -1;
};
