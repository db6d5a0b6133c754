#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

// The script of the new-player guide: for every guide and step, what the
// overlay shows, what the step does when it is drawn, and what a tap on its
// spot does.  Plain data; XinShouGuideLayer carries it out.
namespace guide {

// A point of the visible screen: (wx·W + x, hy·H + y).
struct Point {
  float wx = 0, x = 0, hy = 0, y = 0;
  eng::Vec2 on(const eng::Size& visible) const { return {wx * visible.width + x, hy * visible.height + y}; }
};
// x from the left, y down from the top.
constexpr Point down(float x, float fromTop) { return {0, x, 1, -fromTop}; }

enum class Content {
  Conversation,  // rows of the dialogue table; the step ends when it closes
  Gift,          // one-time heroes, the reward pop-up, the next step 1.5 s later
  Pointer,       // the dark veil with a hole and the hand on the target
  Hint,          // the pointer with the assistant and a line of text
  Closing,       // the guide is finished and the overlay goes
};

// Where the pointer aims when it is not a fixed point.
enum class Aim {
  Fixed,
  HeroInStrip,  // the hero's slot in the line-up strip of the hero list
  NextLevel,    // the next main-line level on its map
};

enum class Tap {
  None,              // the spot does nothing
  Open,              // step + 1, the globals, the next screen
  NotifyRedraw,      // post the tap, step + 1, redraw
  NotifyWait,        // post the tap, empty, 2 s later step + 1 and redraw
  NotifyStepWait,    // post the tap, empty, step + 1, 2 s later redraw
  NotifyClear,       // post the tap, step + 1, empty (the screen moves the guide on)
  NotifyFinish,      // empty, finished, post the tap, step + 1
  FinishNotifyStay,  // empty, finished, post the tap; the step stays
  FinishOpen,        // step + 1, finished, the level type, the mode's screen
};

enum class Screen {
  None,
  Home,
  HeroList,      // browse
  HeroListFill,  // fill the first free position of line-up 1
  HeroDetail,    // of the step's hero
  CampaignHub,
  LevelMap,
  Draws,
  Meridians,
  Trials,
  ChessTower,
  DungeonList,
  CityDefence,
  SectConquest,
};

struct GuideStep {
  Content content = Content::Pointer;
  int dialogFirst = 0, dialogLast = 0;
  // A gift: the heroes given once under the marker (card, stars) in the
  // order given, and the cards the pop-up shows, in its order.
  int giftMarker = 0;
  std::vector<std::pair<int, int>> giftCards, giftShown;
  Aim aim = Aim::Fixed;
  Point target;
  Point assistant;
  const char* hint = "";
  int hero = 0;  // of the strip aim, the line-up fix and the detail screen

  // Work done each time the step is drawn.
  std::vector<int> benchHeroes;  // taken out of line-up 1, which becomes the one in use
  bool lineupFix = false;        // `hero` stands in line-up 1
  bool grantPill = false;        // one experience pill of level 1
  bool topUpMaterials = false;   // grade-up pills and level-1 gems
  bool clearSweep = false;       // g_levelsaodang = false

  Tap tap = Tap::None;
  Screen screen = Screen::None;
  int levelType = 0;        // the LevelType the tap opens its screen at (0: none)
  bool chessCopy = false;   // line-up 1 becomes the chess line-up when that is empty
};

// The step, or nothing when the script does not list the pair.
std::optional<GuideStep> stepOf(int guideNumber, int step);

}  // namespace guide
