#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Value.h"

// What the reward pop-up shows of a list of BonusRecord maps (keys itemid,
// level, count; a missing or unreadable key reads as 0), and when, as plain
// rules.
namespace ui {

struct BonusShown {
  int index = 0;  // in the whole list: it fixes the slot and the timing
  int kind = 0, level = 0, count = 0;
  // The picture in the frame, or the icon builder that replaces it.
  enum class Icon { Picture, HeroCard, HeroFragments, Artifact, Manual, Fortune };
  Icon icon = Icon::Picture;
  std::string picture = "expdan.png";
  std::string name;
  std::string frame = "chengdaojunkuang.png";
  bool frameHidden = false;   // a fortune's icon brings its own frame
  std::string countText;      // "x" and the count (x1 for one hero, artifact or manual)
  bool gradeGems = false;     // gems and scrolls
  bool fortuneMark = false;   // fortune points carry the word "缘"
};

// The shown records in list order; a record of count 0 shows nothing but
// keeps its index.
std::vector<BonusShown> bonusShownRecords(const eng::ValueMapList& records);

// Timing, in seconds from the moment the pop-up shows.
inline constexpr float kBonusFlight = 0.2f;       // from the title to the slot
inline constexpr float kBonusLinger = 0.6f;       // before a frame makes way (lists of 5 or more)
inline constexpr float kBonusFade = 0.2f;
// When record `index` leaves the title.
float bonusFlightStart(int index);
// When the whole pop-up starts fading, for a list of `records` entries:
// 0.2 a record + 1.6, whatever the records hold.
float bonusClosingStart(size_t records);
// Frames make way for later ones only when the list outgrows the four slots.
inline bool bonusFramesMakeWay(size_t records) { return records >= 5; }
inline int bonusSlot(int index) { return index % 4; }

}  // namespace ui
