#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/rules/RuleArithmetic.h"

// The protagonist's five sect skills, skill points, rebirth and the sect
// change: one read for the screen, one call per action.
namespace GameDataHelper {

inline constexpr int kTopSectSkillLevel = rules::kTopSectSkillLevel;
inline constexpr int kMostRebirths = rules::kMostRebirths;
inline constexpr int kPointsPerPurchase = 30;
inline constexpr int kSectChangePrice = 200;

// Points that raise a sect skill from `level` by one, and by ten.
int sectSkillCost(int level);
int64_t sectSkillTenCost(int level);

struct SectSkillRow {
  int slot = 0;  // 1 to 5
  int level = 0;
  std::string art, name, description;  // empty name and description for an unknown sect
  int64_t costOne = 0, costTen = 0;
};
struct ZhuJueFigures {
  int sect = 0;
  int points = 0;
  bool rebirthDue = false;  // the protagonist stands at the level cap, a rebirth left
  std::vector<SectSkillRow> skills;
};
ZhuJueFigures getZhuJueFigures(int playerId);

// NotSaved, in every outcome below: the writes could not be stored, and
// nothing changed.
enum class SkillRaise { Raised, AtTop, WouldPassTop, NotEnoughPoints, NotSaved };
// Raises skill `slot` by `levels` (1 or 10), all or nothing.
SkillRaise raiseSectSkill(int slot, int levels, int playerId);

struct PointOffer {
  int madeToday = 0;
  int allowance = 0;  // -1: no limit
  int nextPrice = 0;
  bool unlimited() const { return allowance == -1; }
  bool allowanceUsed() const { return !unlimited() && madeToday >= allowance; }
  int left() const { return unlimited() ? -1 : allowance - madeToday; }
};
PointOffer getPointOffer(int playerId);
// The purchase dialog's text.
std::string pointOfferText(const PointOffer& offer);

enum class PointPurchase { Bought, NotEnoughYuanbao, AllowanceUsed, NotSaved };
struct PointPurchaseResult {
  PointPurchase outcome = PointPurchase::Bought;
  int bought = 0;
};
// One purchase, or (`asManyAsAffordable`) as many as the yuanbao and today's
// allowance permit; an unlimited allowance is bounded by the yuanbao alone.
PointPurchaseResult buySkillPoints(bool asManyAsAffordable, int playerId);

enum class Rebirth { Done, NoMoreRebirths, BelowCap, NotSaved };
Rebirth rebirth(int playerId);

enum class SectChange { Affordable, NotEnoughYuanbao };
// Whether the player can pay for a change of sect.  Nothing is charged here:
// the sect choice's start button takes the yuanbao with the sect, in one
// unit, so a choice left unfinished costs nothing.
SectChange payForSectChange(int playerId);

}  // namespace GameDataHelper
