// Changes of hit points, rage, attributes and status; kills; the round reset and the lasting-effects pass.

#include "src/battle/BattleModel.h"

#include <cstdlib>

#include "engine/base/Random.h"
#include "src/battle/BattleFormulas.h"

namespace battle {

namespace {
constexpr UnitKey kRestored[6] = {UnitKey::act, UnitKey::def, UnitKey::actlv,
                                  UnitKey::deflv, UnitKey::hit, UnitKey::hitdouble};
}  // namespace

// ---------------------------------------------------------------- unit changes

bool BattleModel::changeHp(Slot& sl, int p, int64_t d, bool isMine) {
  Slot* s = &sl;
  BattleUnitRecord& u = s->rec;
  if (d < 0) {
    const int64_t m = u[UnitKey::mianshang];
    if (m >= 1) {
      const int64_t reduction = static_cast<int64_t>(static_cast<double>(std::llabs(d) * m) * 0.01);
      if (!s->figure) return false;
      if (observer_) observer_->reductionShown(p, isMine, reduction);
      // A reduction of a hundred percent or more leaves no damage; it never
      // turns the blow into healing.
      d = d + reduction;
      if (d > 0) d = 0;
    }
  }
  const bool wasAlive = u.alive();
  int64_t h = u[UnitKey::hp] + d;
  if (d < 0 && h < 1) h = 0;
  h = std::llabs(h);
  if (h >= u[UnitKey::hpmax]) h = u[UnitKey::hpmax];
  u[UnitKey::hp] = h;
  if (!s->figure) return false;
  if (observer_) observer_->hpChanged(p, isMine, d, h, u[UnitKey::hpmax], critFlag_);
  if (h == 0 && wasAlive) {
    if (isMine) {
      ++myDeadCount_;
      if (config_.levelType == LevelType::ChessFloor) services_->chessHeroFell(static_cast<int>(u[UnitKey::cardid]));
    } else {
      services_->enemyKilled();
      if (config_.levelType == LevelType::CityDefence) getZhanLiPinXiangYang(p);
    }
    if (observer_) observer_->unitFell(p, isMine);
    // The figure shrinks away on its own clock; the layer's end does not
    // stop it.
    schedule(0.6f * aniFactor_, StepKind::FigureRemoved, isMine, p, 0, 0, false);
    return true;
  }
  return false;
}

void BattleModel::killTarget(int k, int v, bool isMine, int64_t /*damage*/, bool poison) {
  const bool side = poison ? !isMine : isMine;
  changeNuqiForPosTarget(k, 60, side, false);
  const BattleUnitRecord& killer = unit(k, side);
  if (killer[UnitKey::starlevel] < 5) return;
  const int skillId = static_cast<int>(killer[UnitKey::jineng2]);
  const SkillRow& sk = skills_.skill(skillId);
  if (sk.trigger != 3) return;
  const float chance = triggerChance(sk, killer);
  if (static_cast<float>(roll()) < chance) runSkill(skillId, k, v, side);
}

void BattleModel::runZhongDuBuffAnimation(int p, bool isMine) {
  if (observer_ && !isSkipping_ && hasFigure(p, isMine)) observer_->poisoned(p, isMine);
}

void BattleModel::resetSide(bool isMine) {
  for (Slot& s : isMine ? mine_ : enemy_) {
    s.rec[UnitKey::zhuangtai] = StatusReady;
    for (int k = 0; k < 6; ++k) s.rec[kRestored[k]] = s.baseAttr[static_cast<size_t>(k)];
    s.rec[UnitKey::mianshang] = 0;
  }
  if (observer_) observer_->sideReset(isMine);
}

bool BattleModel::runLastingEffects() {
  bool killed = false;
  // Kept records are moved down over the spent ones in place; what an
  // on-kill skill casts during the pass is appended past them and stays.
  const size_t present = buffList_.size();
  size_t kept = 0;
  for (size_t i = 0; i < present; ++i) {
    const StrJiNengBuff rec = buffList_[i];  // the list may grow under us
    if (runBuff(rec)) {
      // A lasting effect's kill is its caster's, on the caster's side.
      killTarget(rec.casterPos, rec.targetPos, rec.targetIsMine, rec.amount, true);
      killed = true;
    }
    if (rec.roundsLeft >= 2) {
      StrJiNengBuff& next = buffList_[kept++];
      next = rec;
      --next.roundsLeft;
    }
  }
  // Effects cast during the pass were applied when made and run their full
  // course from the next round on.
  buffList_.erase(buffList_.begin() + static_cast<std::ptrdiff_t>(kept),
                  buffList_.begin() + static_cast<std::ptrdiff_t>(present));
  return killed;
}

}  // namespace battle
