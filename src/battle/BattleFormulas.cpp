/*
 * Turns unit records and levels into the numbers a fight uses, keeping no state between calls. A
 * blow's damage comes from calculateShangHai, may pass through criticalDamage, and is the figure
 * that effectAmount scales or replaces for a skill or manual. Fractions are cut off, not rounded.
 * The grid function is separate and only places cells on the screen.
 */
#include "src/battle/BattleFormulas.h"

#include <cstdlib>

namespace battle {

int64_t calculateShangHai(int64_t act, int64_t def, int64_t actlv, int64_t deflv) {
  act = std::llabs(act);
  def = std::llabs(def);
  actlv = std::llabs(actlv);
  deflv = std::llabs(deflv);
  const double a = static_cast<double>(act);
  const double d = static_cast<double>(def);
  // Attack 1000 against defence 500 leaves p at 700. Level 60 against level 10 makes q 1.5 and the
  // blow 1050.
  const double p = a - d * 0.6;
  const double q = (static_cast<double>(actlv) * 0.01 + 1.0) - static_cast<double>(deflv) * 0.01;
  int64_t result = static_cast<int64_t>(p * q);
  // The floor also catches a negative p times a negative q, whose product
  // would otherwise read as a strong blow.
  if (static_cast<double>(result) <= a * 0.15 || a <= d * 0.6 ||
      static_cast<double>(actlv) * 0.01 + 1.0 <= static_cast<double>(deflv) * 0.01) {
    // The least a blow does is 15 percent of attack: 1000 against a defence of 1800 gives 150.
    result = static_cast<int64_t>(a * 0.15);
  }
  return std::llabs(result);
}

int64_t criticalDamage(int64_t damage, int64_t hitdouble) {
  return std::llabs(static_cast<int64_t>(static_cast<double>(damage * hitdouble) * 0.01));
}

namespace {
int64_t pct(int64_t base, int value) { return static_cast<int64_t>(static_cast<double>(base * value) * 0.01); }
int64_t pctL(int64_t base, int value, float l) {
  return static_cast<int64_t>(static_cast<double>(base * value) * 0.01 + static_cast<double>(l));
}
}  // namespace

int64_t effectAmount(int type, int b, int64_t& d, float l, const BattleUnitRecord& t, EffectSource source) {
  const bool heroFirst = source == EffectSource::HeroFirst;
  const bool first = heroFirst || source == EffectSource::ManualFirst;
  // The skill-level bonus enters a hero skill's first effect only.
  auto scaled = [&](int64_t base) { return heroFirst ? pctL(base, b, l) : pct(base, b); };
  int64_t amount = 0;
  switch (type) {
    case Effect::Heal: amount = scaled(d); break;
    // With d at 400 and b at 50, a first effect gives the whole blow of 600, a second effect only
    // the extra 200.
    case Effect::ExtraDamage: amount = first ? d + scaled(d) : pct(d, b); break;
    case Effect::RageGain: case Effect::Stun: case Effect::RageLoss: amount = b; break;
    case Effect::PercentDamage:
      amount = scaled(d);
      // d is overwritten only after the amount was taken from its old value, so the caller's later
      // effects work on the new figure.
      if (first) d = std::llabs(amount);
      break;
    case Effect::AttackUp: amount = scaled(t[UnitKey::act]); break;
    case Effect::DefenceDown: case Effect::DefenceUp: amount = scaled(t[UnitKey::def]); break;
    case Effect::CritMultiplierUp: amount = pct(t[UnitKey::hitdouble], b); break;
    case Effect::ReductionUp: case Effect::None: case Effect::CritChanceUp:
      amount = heroFirst ? static_cast<int64_t>(static_cast<float>(b) + l) : b;
      break;
    case Effect::HealShare: amount = scaled(t[UnitKey::hpmax]); break;
    case Effect::Poison:
      amount = scaled(t[UnitKey::hpmax]);
      if (first) d = std::llabs(amount);
      break;
    case Effect::AttackDown: amount = pct(t[UnitKey::act], b); break;
    default: amount = 0; break;
  }
  return std::llabs(amount);
}

// Row 0 of each side faces the other; own rows step down the screen, enemy rows up. The last x
// term draws the outer columns inwards, more so for rows higher up. On a 640 by 1136 area own
// position 5 lies at (320, 176).
GridPoint getTargetPosPointPos(int p, bool isMine, float w, float h) {
  const int r = (p - 1) / 3;
  const int c = (p - 1) % 3;
  if (isMine) {
    return {(w - 200.f) * c / 2.f + 100.f - 20.f * (2 - r) * (c - 1), h - 820.f - 140.f * r};
  }
  return {(w - 200.f) * c / 2.f + 100.f - 20.f * (r + 2) * (c - 1), h - 520.f + 120.f * r};
}

}  // namespace battle
