#pragma once

// The arithmetic of a battle, free of state: base damage, the critical hit,
// the amount an effect record carries, the grid's screen points, and the
// numbers set-up derives from a level.

#include <cstdint>

#include "src/battle/BattleTypes.h"

namespace battle {

// Base damage of one blow; never negative.
int64_t calculateShangHai(int64_t act, int64_t def, int64_t actlv, int64_t deflv);

// Damage after a critical hit of multiplier hitdouble percent.
int64_t criticalDamage(int64_t damage, int64_t hitdouble);

// Which column of an effect table a record's amount comes from.
enum class EffectSource { HeroFirst, HeroSecond, ManualFirst, ManualSecond };

// The amount of a record of effect kind `type` with value B, the action's
// damage figure D, the skill-level bonus L (hero first effects only) and the
// target's record T.  Kinds 4 and 15 of a first effect also replace D (the
// caller's variable) by the amount.  The result is made absolute.
int64_t effectAmount(int type, int value, int64_t& damage, float levelBonus, const BattleUnitRecord& target,
                     EffectSource source);

// Screen point of a grid cell on a visible area of width w and height h.
struct GridPoint {
  float x, y;
};
GridPoint getTargetPosPointPos(int position, bool isMine, float w = 640.f, float h = 1136.f);

}  // namespace battle
