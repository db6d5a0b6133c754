#pragma once

#include <vector>

#include "src/events/EventRows.h"

// The newbie gift: 100 yuanbao and 10000 silver, claimable once in the
// player's life (while the gift's task row has claimed below made available).
namespace GameDataHelper {

inline constexpr int kNewbieGiftYuanbao = 100;
inline constexpr int kNewbieGiftSilver = 10000;

struct NewbieGift {
  bool claimable = false;
  std::vector<EventReward> rewards;  // yuanbao, then silver
};
NewbieGift getNewbieGift(int playerId);

enum class NewbieGiftClaim { Claimed, AlreadyClaimed, NotSaved };
struct NewbieGiftResult {
  NewbieGiftClaim outcome = NewbieGiftClaim::Claimed;
  std::vector<EventReward> rewards;  // what was stored, in the order the reveal shows it
  bool capped = false;               // the yuanbao cap kept part of the yuanbao
};
// The claim and both rewards as one unit: a stop at any moment leaves the
// gift unclaimed with nothing granted, or claimed with everything granted.
NewbieGiftResult claimNewbieGift(int playerId);

}  // namespace GameDataHelper
