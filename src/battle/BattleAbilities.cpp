// The normal attack, manuals, hero skills and the application of effect records.

#include "src/battle/BattleModel.h"

#include <cstdlib>

#include "engine/base/Random.h"
#include "src/battle/BattleFormulas.h"

namespace battle {

// ---------------------------------------------------------------- abilities

namespace {
int64_t rollCritical(int64_t damage, int64_t hit, int64_t hitdouble, bool& critFlag) {
  const int r = eng::random(1, 100);
  if (hit >= r || critFlag) {
    critFlag = true;
    return criticalDamage(damage, hitdouble);
  }
  return damage;
}
}  // namespace

void BattleModel::runPuGong(int a, int t, bool isMine) {
  const Slot* as = slot(a, isMine);
  const Slot* ts = slot(t, !isMine);
  if (!as || !as->figure || !ts || !ts->figure) return;
  const BattleUnitRecord& at = as->rec;
  const BattleUnitRecord& tg = ts->rec;
  int64_t dmg = calculateShangHai(at[UnitKey::act], tg[UnitKey::def], at[UnitKey::actlv], tg[UnitKey::deflv]);
  dmg = rollCritical(dmg, at[UnitKey::hit], at[UnitKey::hitdouble], critFlag_);
  if (isSkipping_) {
    runPuGongAttack(dmg, a, t, isMine);
    return;
  }
  if (observer_) observer_->normalAttackStarted(a, t, isMine);
  schedule(0.6f * aniFactor_, StepKind::PuGongAttack, isMine, a, t, dmg);
}

void BattleModel::runPuGongAttack(int64_t damage, int a, int t, bool isMine) {
  if (observer_) observer_->normalAttackLanded(a, t, isMine);
  Slot* ts = slot(t, !isMine);
  if (ts && changeHp(*ts, t, -damage, !isMine)) killTarget(a, t, isMine, damage, false);
  changeNuqiForPosTarget(a, 40, isMine, false);
  if (ts) changeNuqi(*ts, t, 20, !isMine, false);
}

void BattleModel::castEffects(const SkillRow* skill, const MiJiRow* manual, int skillId, int c, int a, bool isMine,
                              int64_t d, float l) {
  const EffectColumns* cols = skill ? skill->effect : manual->effect;
  // A cast's delayed records all fall due together, one after another, so
  // they travel as one step.
  uint32_t batch = 0;
  for (int e = 0; e < 2; ++e) {
    const EffectColumns& col = cols[e];
    if (e == 1 && col.targetType <= 0) break;
    Targets targets;
    targetsOf(c, a, col.targetType, isMine, targets);
    // A hero skill's first effect gives rage to the opposing units it aims at
    // before any of its records lands.
    if (skill && e == 0 && col.targetType >= 1 && col.targetType <= 4) {
      for (int i = 0; i < targets.n; ++i) changeNuqiForPosTarget(targets.p[i], 20, !isMine, false);
    }
    const EffectSource src = skill ? (e == 0 ? EffectSource::HeroFirst : EffectSource::HeroSecond)
                                   : (e == 0 ? EffectSource::ManualFirst : EffectSource::ManualSecond);
    const bool targetIsMine = effectActsOnOpponents(col.effectType) ? !isMine : isMine;
    for (int i = 0; i < targets.n; ++i) {
      const int p = targets.p[i];
      const int64_t amount = effectAmount(col.effectType, col.value, d, e == 0 ? l : 0.f, unit(p, targetIsMine), src);
      // Each copy is written field by field where it stays: a record built
      // on the stack and copied whole reads back its fields' fresh narrow
      // stores as one wide load, which stalls.
      auto place = [&](StrJiNengBuff& rec) {
        rec.effectType = col.effectType;
        rec.casterPos = c;
        rec.targetPos = p;
        rec.targetIsMine = targetIsMine;
        rec.amount = amount;
        rec.roundsLeft = col.rounds;
      };
      if (effectDamages(col.effectType)) hitList_.push_back(p);
      if (!skill || isSkipping_) {
        StrJiNengBuff rec;
        place(rec);
        runSkillAttack(rec, c, a, isMine, d);
      } else {
        if (e == 0 && observer_) observer_->skillEffectShown(skillId, c, p, targetIsMine, isMine);
        if (batch == 0) batch = openBatch();
        PendingRecord& pending = batches_[batch - 1].emplace_back();
        place(pending.buff);
        pending.damage = d;
      }
      if (col.rounds > 0) place(buffList_.emplace_back());
    }
  }
  if (batch != 0) schedule(aniFactor_, StepKind::SkillAttack, isMine, c, a, 0, true, batch);
}

uint32_t BattleModel::openBatch() {
  if (!freeBatches_.empty()) {
    const uint32_t b = freeBatches_.back();
    freeBatches_.pop_back();
    return b;
  }
  // Room for a whole cast at once (two effects on nine units each), so its
  // records never regrow the list.
  batches_.emplace_back().reserve(18);
  return static_cast<uint32_t>(batches_.size());
}

void BattleModel::runBatch(uint32_t batch, int c, int a, bool isMine) {
  // Taken out first: a kill in it may cast, and open batches of its own.
  std::vector<PendingRecord> records;
  records.swap(batches_[batch - 1]);
  for (const PendingRecord& r : records) runSkillAttack(r.buff, c, a, isMine, r.damage);
  records.clear();
  batches_[batch - 1].swap(records);
  freeBatches_.push_back(batch);
}

void BattleModel::runMiJi(int m, int c, int a, bool isMine) {
  const MiJiRow& row = skills_.manual(m);
  const BattleUnitRecord& hero = unit(c, isMine);
  const BattleUnitRecord& aimed = unit(a, !isMine);
  int64_t d = calculateShangHai(hero[UnitKey::act], aimed[UnitKey::def], hero[UnitKey::actlv], aimed[UnitKey::deflv]);
  d = rollCritical(d, hero[UnitKey::hit], hero[UnitKey::hitdouble], critFlag_);
  castEffects(nullptr, &row, 0, c, a, isMine, d, 0.f);
  if (!isSkipping_ && hasFigure(c, isMine) && observer_) observer_->manualShown(m, c, isMine);
}

void BattleModel::runSkill(int s, int c, int a, bool isMine) {
  const SkillRow& row = skills_.skill(s);
  const BattleUnitRecord& caster = unit(c, isMine);
  const BattleUnitRecord& aimed = unit(a, !isMine);
  int64_t d = calculateShangHai(caster[UnitKey::act], aimed[UnitKey::def], caster[UnitKey::actlv],
                                aimed[UnitKey::deflv]);
  d = rollCritical(d, caster[UnitKey::hit], caster[UnitKey::hitdouble], critFlag_);
  const int cardid = static_cast<int>(caster[UnitKey::cardid]);
  const float l = services_->skillLevelUpAddBuff(1, services_->star1Level(cardid), s, cardid);
  castEffects(&row, nullptr, s, c, a, isMine, d, l);
}

void BattleModel::runSkillAttack(const StrJiNengBuff& buff, int c, int a, bool isMine, int64_t damage) {
  // The fall is reported at the skill's aimed position, which an on-kill
  // skill of the caster then aims at.
  if (runBuff(buff)) killTarget(c, a, isMine, damage, false);
}

bool BattleModel::runBuff(const StrJiNengBuff& b) {
  const int p = b.targetPos;
  const bool side = b.targetIsMine;
  Slot* found = slot(p, side);
  if (!found || found->rec[UnitKey::hp] < 1) return false;
  Slot& s = *found;
  switch (b.effectType) {
    case Effect::Heal: case Effect::HealShare: changeHp(s, p, b.amount, side); return false;
    case Effect::ExtraDamage: case Effect::PercentDamage: return changeHp(s, p, -b.amount, side);
    case Effect::RageGain: changeNuqi(s, p, static_cast<int>(b.amount), side, true); return false;
    case Effect::AttackUp: changeShuXing(s, p, b.amount, side, UnitKey::act); return false;
    case Effect::DefenceDown: changeShuXing(s, p, -b.amount, side, UnitKey::def); return false;
    case Effect::CritMultiplierUp: changeShuXing(s, p, b.amount, side, UnitKey::hitdouble); return false;
    case Effect::Stun: changeZhuangTai(s, p, StatusStunned, side); return false;
    case Effect::ReductionUp: changeShuXing(s, p, b.amount, side, UnitKey::mianshang); return false;
    case Effect::DefenceUp: changeShuXing(s, p, b.amount, side, UnitKey::def); return false;
    case Effect::CritChanceUp: changeShuXing(s, p, b.amount, side, UnitKey::hit); return false;
    case Effect::RageLoss: changeNuqi(s, p, -static_cast<int>(b.amount), side, true); return false;
    case Effect::Poison:
      runZhongDuBuffAnimation(p, side);
      return changeHp(s, p, -b.amount, side);
    case Effect::AttackDown: changeShuXing(s, p, -b.amount, side, UnitKey::act); return false;
    default: return false;
  }
}

}  // namespace battle
