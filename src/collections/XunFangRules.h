#pragma once

#include <cstdint>
#include <vector>

#include "src/collections/CollectionReads.h"

// Fortune seeking: five heads of rising silver cost and better colours, the
// yuanbao shortcut at the best head's odds, and the seek bag of up to 24
// fortunes with its pick-up and devour.  Every seek checks what it needs
// first and charges only when it goes ahead; its charge, refund and bag
// insert are one unit.
namespace GameDataHelper {

inline constexpr int kSeekBagSize = 24;
inline constexpr int kSeekPoints = 100;
inline constexpr int kShortcutHead = 6;  // the row of the shortcut's odds
inline constexpr int kShortcutVip = 6;
inline constexpr int kShortcutPrice = 300;

struct ColourBand {
  int upTo;    // second rolls up to this (and above the band before)
  int colour;  // give this ItemColour
};
struct SeekHead {
  int cardId;       // the hero shown
  int cost;         // silver (the shortcut: yuanbao)
  int costLabel;    // "%i万"
  int moveOnAtMost; // a first roll at most this moves the head on
  int moveTo;
  int failAtMost;   // a second roll at most this fails
  int refund;
  std::vector<ColourBand> bands;
};
// Heads 1 to 5, and 6 for the shortcut.
const SeekHead& seekHead(int head);
// The colour a successful second roll gives at a head.
int seekColourForRoll(int head, int roll);
// A random fortune kind of the colour (the nearest colour that has one,
// the lower first, when it has none); 0 when the table has none at all.
int pickFortuneOfColour(int colour);

struct SeekView {
  std::vector<collections::FortuneRow> bag;  // id order, at most 24
  int64_t points = 0;
};
SeekView getSeekView(int playerId);

enum class Seek {
  Found,
  Failed,           // charged, refund paid
  BagFull,
  NotEnoughPoints,
  NotEnoughSilver,
  NotEnoughYuanbao,
  VipTooLow,
  NoFortune,        // the fortune table is empty
  NotSaved,
};
struct SeekResult {
  SeekResult() = default;
  SeekResult(Seek o) : outcome(o) {}  // a refusal
  Seek outcome = Seek::Found;
  int fortuneId = 0, colour = 0;
  int refund = 0;
  bool charged() const { return outcome == Seek::Found || outcome == Seek::Failed; }
};
// One seek at `head` (1..5), which moves as the first roll says once the
// seek goes ahead.  Rolls eng::random(1, 100) twice, then the kind's index.
SeekResult seekOnce(int& head, int playerId);
// Up to ten seeks in a row as one unit, each at the head the one before
// left; ends at the first one that does not go ahead.
std::vector<SeekResult> seekTenTimes(int& head, int playerId);
// The shortcut: 300 yuanbao and 100 points at the best head's odds, from VIP 6.
SeekResult seekByYuanbao(int& head, int playerId);

enum class BagMove { Done, Empty, NotSaved };
// Every bag fortune into the player's fortunes, unworn, and the bag emptied.
struct PickUpResult {
  PickUpResult() = default;
  PickUpResult(BagMove o) : outcome(o) {}  // a refusal
  BagMove outcome = BagMove::Done;
  int count = 0;
};
PickUpResult pickUpSeekBag(int playerId);
// The bag fortune of the highest kind devours the others (not the red ones)
// while their worth fits under its level-10 worth.
struct DevourResult {
  DevourResult() = default;
  DevourResult(BagMove o) : outcome(o) {}  // a refusal
  BagMove outcome = BagMove::Done;
  int devoured = 0;
  int64_t gained = 0;
  int newLevel = 0;
};
DevourResult devourSeekBag(int playerId);

}  // namespace GameDataHelper
