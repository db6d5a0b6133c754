#pragma once

#include <algorithm>
#include <cmath>

// Where the level buttons of a chapter map stand and how big they are, and
// how the hub's chapter list scrolls: plain arithmetic, so tests can check
// the numbers a drag produces.
namespace campaign {

// The height at which the button of the level to play (or just swept) sits.
inline constexpr float kPathFocus = 400;
inline constexpr float kPathStep = 200;
inline constexpr float kPathFade = 1400;  // distance from the focus at which a button vanishes
inline constexpr float kPathSwing = 180;

// The height button `index` starts at: the level to play at the focus, a
// complete chapter with its last three levels from the focus up, and after a
// sweep (`swept` the swept level's number within the chapter, 0 for none)
// the swept level at the focus.
inline float levelStartHeight(int index, int progress, bool complete, int levelsPerChapter, int swept) {
  int focus = progress;
  if (complete) focus = levelsPerChapter - 3;
  if (swept >= 1 && swept <= progress) focus = swept - 1;
  return kPathStep * static_cast<float>(index - focus) + kPathFocus;
}

// A button's scale at height y: `peak` at the focus, shrinking to 0.
inline float pathScale(float y, float peak) { return std::max(0.f, peak - std::fabs(y - kPathFocus) / kPathFade); }

// Odd tags right of the centre line, even tags left.
inline float pathX(float width, int tag, float scale) {
  return width / 2 + (tag % 2 != 0 ? kPathSwing : -kPathSwing) * scale;
}

// ---- The hub's chapter list ----
inline constexpr float kChapterPitch = 180;
inline constexpr float kChapterScrollLimit = 8100;

// Where the list starts for `done` chapters won: the first unfinished
// chapter below three finished ones; below three, where it was.
inline bool chapterListRaised(int done) { return done >= 3; }
inline float chapterListStart(int done) { return static_cast<float>(done - 3) * kChapterPitch; }

// Where a released list settles.
inline float chapterListSettled(float y, float limit) { return std::clamp(y, 0.f, limit); }

}  // namespace campaign
