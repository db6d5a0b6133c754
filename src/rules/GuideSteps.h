#pragma once

#include "src/rules/GameGlobals.h"

// The steps of the new-player guide that a screen answers when the guide's
// spot is tapped: the guide's script (src/home/GuideScript.cpp) posts the
// tap, and the screen on show acts for the step named here.  A screen asks
// `isNow(step)` instead of comparing the guide globals itself.
namespace guide {

struct StepOf {
  int guide;
  int step;
};

inline bool isNow(StepOf s) { return g_guideindex == s.guide && g_guidedetailindex == s.step; }

// ---- The hero list, filling line-up 1 ----
inline constexpr StepOf kPlaceSecondGiftHero{1, 3};   // hero 2
inline constexpr StepOf kPlaceFirstGiftHero{1, 4};    // hero 17
inline constexpr StepOf kPlaceDrawnHero{11, 6};       // hero 1, from the guided draw

// The hero the hero list places at the step now running, or 0 for none.
inline int heroListPlacement() {
  if (isNow(kPlaceSecondGiftHero)) return 2;
  if (isNow(kPlaceFirstGiftHero)) return 17;
  if (isNow(kPlaceDrawnHero)) return 1;
  return 0;
}

// ---- The main-line map ----
// What the main-line map does at a guide step it answers.
struct MapAnswer {
  enum Kind { None, OpenLevel, Fight, FirstChest } kind = None;
  int level = 0;  // for OpenLevel: the level, 0 for the next one to play
};
inline MapAnswer mainMapAnswer() {
  struct Step {
    StepOf step;
    MapAnswer answer;
  };
  static const Step kSteps[] = {
      {{1, 7}, {MapAnswer::OpenLevel, 1}},  {{1, 8}, {MapAnswer::Fight}},      {{11, 10}, {MapAnswer::OpenLevel, 2}},
      {{11, 11}, {MapAnswer::Fight}},       {{2, 7}, {MapAnswer::OpenLevel}},  {{2, 8}, {MapAnswer::Fight}},
      {{3, 1}, {MapAnswer::FirstChest}},    {{3, 10}, {MapAnswer::OpenLevel}}, {{3, 11}, {MapAnswer::Fight}},
      {{4, 8}, {MapAnswer::OpenLevel}},     {{4, 9}, {MapAnswer::Fight}},
  };
  for (const Step& s : kSteps)
    if (isNow(s.step)) return s.answer;
  return {};
}

// ---- The hero's screen ----
inline constexpr StepOf kUseFirstPill{2, 3};
inline constexpr StepOf kOpenGradeTab{3, 5};
inline constexpr StepOf kRaiseGrade{3, 6};
inline constexpr StepOf kOpenEquipmentTab{4, 3};
inline constexpr StepOf kStrengthenAllEquipment{4, 4};
inline constexpr StepOf kOpenSkillsTab{5, 3};
inline constexpr StepOf kRaiseFirstSkill{5, 4};
inline constexpr StepOf kOpenStarTab{7, 4};
inline constexpr StepOf kRaiseStar{7, 5};

// ---- Other screens ----
inline constexpr StepOf kTrainMeridians{6, 3};  // the meridians screen trains once
inline constexpr StepOf kGuidedDraw{11, 2};     // the draws screen's first single draw

}  // namespace guide
