#include "src/battle/BattleModel.h"

#include <cstdlib>

#include "engine/base/Random.h"
#include "src/battle/BattleFormulas.h"

namespace battle {

namespace {
BattleObserver& nullObserver() {
  static BattleObserver o;
  return o;
}
BattleServices& nullServices() {
  static BattleServices s;
  return s;
}
const BattleUnitRecord& emptyRecord() {
  static const BattleUnitRecord r{};
  return r;
}
const AttributeMap& emptyMap() {
  static const AttributeMap m{};
  return m;
}
constexpr UnitKey kRestored[6] = {UnitKey::act, UnitKey::def, UnitKey::actlv,
                                  UnitKey::deflv, UnitKey::hit, UnitKey::hitdouble};
constexpr const char* kRestoredNames[6] = {"act", "def", "actlv", "deflv", "hit", "hitdouble"};

// Candidate order of a normal target by the actor's column.
constexpr int kTargetOrder[3][9] = {
    {1, 4, 7, 2, 5, 8, 3, 6, 9}, {2, 5, 8, 3, 6, 9, 1, 4, 7}, {3, 6, 9, 1, 4, 7, 2, 5, 8}};
}  // namespace

BattleModel::BattleModel(const SkillBook& skills, BattleConfig config, BattleServices* services,
                         BattleObserver* observer)
    : skills_(skills),
      config_(config),
      services_(services ? services : &nullServices()),
      observer_(observer ? observer : &nullObserver()) {
  battleSpeed_ = config.battleSpeed;
  setAniSpeed();
}

void BattleModel::setObserver(BattleObserver* o) { observer_ = o ? o : &nullObserver(); }
void BattleModel::setServices(BattleServices* s) { services_ = s ? s : &nullServices(); }

// ---------------------------------------------------------------- records

BattleModel::Slot* BattleModel::slot(int pos, bool isMine) {
  if (pos < 1 || pos > 9) return nullptr;
  return &(isMine ? mine_ : enemy_)[static_cast<size_t>(pos - 1)];
}
const BattleModel::Slot* BattleModel::slot(int pos, bool isMine) const {
  if (pos < 1 || pos > 9) return nullptr;
  return &(isMine ? mine_ : enemy_)[static_cast<size_t>(pos - 1)];
}

int64_t BattleModel::get(int pos, bool isMine, UnitKey key) const {
  const Slot* s = slot(pos, isMine);
  return s ? s->rec[key] : 0;
}
void BattleModel::set(int pos, bool isMine, UnitKey key, int64_t value) {
  if (Slot* s = slot(pos, isMine)) s->rec[key] = value;
}
const BattleUnitRecord& BattleModel::unit(int pos, bool isMine) const {
  const Slot* s = slot(pos, isMine);
  return s ? s->rec : emptyRecord();
}
const AttributeMap& BattleModel::baseMap(int pos, bool isMine) const {
  const Slot* s = slot(pos, isMine);
  return s ? s->base : emptyMap();
}
bool BattleModel::hasFigure(int pos, bool isMine) const {
  const Slot* s = slot(pos, isMine);
  return s && s->figure;
}

int64_t BattleModel::getMapKeyValueForTargetPos(int pos, bool isMine, std::string_view key) const {
  const Slot* s = slot(pos, isMine);
  if (!s) return 0;
  if (auto k = unitKeyFromName(key)) return s->rec[*k];
  auto it = s->rec.extra.find(std::string(key));
  return it == s->rec.extra.end() ? 0 : it->second;
}

void BattleModel::setMapKeyValueForTargetPos(int pos, bool isMine, std::string_view key, int64_t value) {
  Slot* s = slot(pos, isMine);
  if (!s) return;
  if (auto k = unitKeyFromName(key)) {
    s->rec[*k] = value;
  } else {
    s->rec.extra[std::string(key)] = value;
  }
}

// ---------------------------------------------------------------- set-up

void BattleModel::setUpSide(bool isMine, const SideSetup& side) {
  auto& slots = isMine ? mine_ : enemy_;
  for (size_t i = 0; i < 9; ++i) {
    Slot& s = slots[i];
    s = Slot{};
    if (!side.units[i]) continue;
    const UnitSetup& u = *side.units[i];
    s.rec = u.record;
    s.base = u.base;
    for (int k = 0; k < 6; ++k) {
      auto it = u.base.find(kRestoredNames[k]);
      s.baseAttr[static_cast<size_t>(k)] = it == u.base.end() ? 0 : it->second;
    }
    s.figure = true;
    observer_->unitPlaced(static_cast<int>(i) + 1, isMine, u);
  }
}

void BattleModel::setUpTeamData() { setUpSide(true, services_->playerSide()); }
void BattleModel::setUpEnemyData() { setUpSide(false, services_->enemySide(config_.level)); }

void BattleModel::setUpBattleContent() {
  setUpTeamData();
  setUpEnemyData();
  startFirstRoundAfter(1.0);
}

void BattleModel::startFirstRoundAfter(double seconds) { schedule(seconds, StepKind::NewRound); }

// ---------------------------------------------------------------- pacing

void BattleModel::setAniSpeed() {
  aniFactor_ = battleSpeed_ == 1 ? 0.75f : battleSpeed_ == 2 ? 0.5f : 0.38f;
}

void BattleModel::setBattleSpeed(int speed) { battleSpeed_ = speed; }

void BattleModel::skip() {
  isSkipping_ = true;
  aniFactor_ = 0.01f;
}

int BattleModel::roll() const { return eng::random(1, 100); }

void BattleModel::schedule(double delay, StepKind kind, bool flag, int a, int b, int64_t value,
                           const StrJiNengBuff* buff, bool onLayer) {
  Step s;
  s.kind = kind;
  s.flag = flag;
  s.a = a;
  s.b = b;
  s.value = value;
  if (buff) s.buff = *buff;
  s.onLayer = onLayer;
  queue_.schedule(delay, s);
}

void BattleModel::advance(double dt) {
  const double until = queue_.now() + (dt > 0 ? dt : 0);
  Step s;
  while (queue_.popDue(until, s)) runStep(s);
  queue_.advanceTo(until);
}

size_t BattleModel::runUntilIdle(size_t maxSteps) {
  size_t n = 0;
  Step s;
  while (n < maxSteps && queue_.popNext(s)) {
    runStep(s);
    ++n;
  }
  return n;
}

size_t BattleModel::runUntilNext(StepKind kind) {
  size_t n = 0;
  Step s;
  while (!queue_.empty() && queue_.peek().kind != kind && queue_.popNext(s)) {
    runStep(s);
    ++n;
  }
  return n;
}

size_t BattleModel::runWhile(const std::function<bool()>& keepGoing) {
  size_t n = 0;
  Step s;
  while (keepGoing() && queue_.popNext(s)) {
    runStep(s);
    ++n;
  }
  return n;
}

void BattleModel::runStep(const Step& s) {
  switch (s.kind) {
    case StepKind::RunTurn: runTurn(); break;
    case StepKind::NewRound: runTheBattleNewTurn(); break;
    case StepKind::ShowResult: showBattleResult(s.flag); break;
    case StepKind::RageChange: changeNuqiForPosTarget(s.a, static_cast<int>(s.value), s.flag, false); break;
    case StepKind::RunSkill: runSkill(static_cast<int>(s.value), s.a, s.b, s.flag); break;
    case StepKind::RunPuGong: runPuGong(s.a, s.b, s.flag); break;
    case StepKind::PuGongAttack: runPuGongAttack(s.value, s.a, s.b, s.flag); break;
    case StepKind::SkillAttack: runSkillAttack(s.buff, s.a, s.b, s.flag, s.value); break;
    case StepKind::FigureRemoved:
      if (Slot* sl = slot(s.a, s.flag)) {
        // A side rebuilt since the fall has a new figure there; the old one
        // is long gone.
        if (sl->figure && !sl->rec.alive()) {
          sl->figure = false;
          observer_->figureRemoved(s.a, s.flag);
        }
      }
      break;
    case StepKind::NewWave: runZhanXiangYangNewBattle(); break;
    case StepKind::WaveEnemies: setUpEnemyData(); break;
    case StepKind::StoryNext: observer_->storyStepDue(); break;
  }
}

// ---------------------------------------------------------------- rounds

void BattleModel::runTheBattleNewTurn() {
  ++roundCount_;
  if (roundCount_ > kRoundLimit) {
    // A battle still running after the last round is the player's.
    schedule(0.4f * aniFactor_, StepKind::ShowResult, true);
    return;
  }
  observer_->roundLabelChanged(roundCount_);
  resetMyCardsShuXing();
  resetEnemyCardsShuXing();
  const bool killed = runLastingEffects();
  schedule(killed && !isSkipping_ ? 0.6f * aniFactor_ : 0.0, StepKind::RunTurn);
}

void BattleModel::runTurn() {
  for (int p = 1; p <= 9; ++p) {
    for (bool isMine : {true, false}) {
      Slot& s = *slot(p, isMine);
      if (!s.rec.alive() || s.rec[UnitKey::zhuangtai] != StatusReady) continue;
      s.rec[UnitKey::zhuangtai] = StatusActed;
      const int target = getActTargetPos(p, isMine);
      if (target >= 1 && target <= 9) {
        runOneBattleTurn(p, target, isMine);
      } else {
        schedule(0.4f * aniFactor_, StepKind::ShowResult, isMine);
      }
      return;
    }
  }
  runTheBattleNewTurn();
}

int BattleModel::getActTargetPos(int actor, bool isMine) const {
  if (actor < 1 || actor > 9) return 0;
  for (int p : kTargetOrder[(actor - 1) % 3]) {
    if (alive(p, !isMine)) return p;
  }
  return 0;
}

std::vector<int> BattleModel::getJiNengTargetVector(int actor, int aimed, int type, bool isMine) const {
  Targets t;
  targetsOf(actor, aimed, type, isMine, t);
  return std::vector<int>(t.p, t.p + t.n);
}

void BattleModel::targetsOf(int actor, int aimed, int type, bool isMine, Targets& out) const {
  out.n = 0;
  auto addIfAlive = [&](int p, bool side) {
    if (alive(p, side)) out.add(p);
  };
  auto column = [](int p) { return (p == 1 || p == 4 || p == 7) ? 0 : (p == 2 || p == 5 || p == 8) ? 1 : 2; };
  auto row = [](int p) { return (p >= 1 && p <= 3) ? 0 : (p >= 4 && p <= 6) ? 1 : 2; };
  switch (type) {
    case 1:
      if (aimed >= 1 && aimed <= 9) addIfAlive(aimed, !isMine);
      break;
    case 2:
      for (int p = 1; p <= 9; ++p) addIfAlive(p, !isMine);
      break;
    case 3:
      for (int r = 0; r < 3; ++r) addIfAlive(3 * r + column(aimed) + 1, !isMine);
      break;
    case 4:
      for (int c = 0; c < 3; ++c) addIfAlive(3 * row(aimed) + c + 1, !isMine);
      break;
    case 5:
      if (actor >= 1 && actor <= 9) addIfAlive(actor, isMine);
      break;
    case 6:
      for (int p = 1; p <= 9; ++p) addIfAlive(p, isMine);
      break;
    case 7:
      for (int r = 0; r < 3; ++r) addIfAlive(3 * r + column(actor) + 1, isMine);
      break;
    case 8:
      for (int c = 0; c < 3; ++c) addIfAlive(3 * row(actor) + c + 1, isMine);
      break;
    case 9: {
      float best = 1.0f;
      int choice = 0;
      for (int p = 1; p <= 9; ++p) {
        const double hp = static_cast<double>(get(p, isMine, UnitKey::hp));
        const double hpmax = static_cast<double>(get(p, isMine, UnitKey::hpmax));
        const float share = static_cast<float>(hp / hpmax);
        if (alive(p, isMine) && share <= best) {
          best = share;
          choice = p;
        }
      }
      out.add(choice);
      break;
    }
    case 10: {
      int32_t least = 2147483647;
      int choice = 0;
      for (int p = 1; p <= 9; ++p) {
        const auto rage = static_cast<int32_t>(get(p, isMine, UnitKey::nuqi));
        if (rage >= 1 && alive(p, isMine) && rage < least) {
          least = rage;
          choice = p;
        }
      }
      out.add(choice);
      break;
    }
    case 11: case 12: case 13: {
      const int first = (type - 11) * 3 + 1;
      for (int p = first; p < first + 3; ++p) addIfAlive(p, !isMine);
      break;
    }
    default:
      break;
  }
}

float BattleModel::triggerChance(const SkillRow& row, const BattleUnitRecord& u) const {
  float chance = static_cast<float>(row.triggerParam);
  if (row.levelUpId == 7) {
    chance += services_->skillLevelUpAddBuff(5, static_cast<int>(u[UnitKey::star5level]),
                                             static_cast<int>(u[UnitKey::jineng2]),
                                             static_cast<int>(u[UnitKey::cardid]));
  }
  return chance;
}

void BattleModel::runOneBattleTurn(int a, int t, bool isMine) {
  critFlag_ = false;
  hitList_.clear();
  float offset = 0;
  const float f = aniFactor_;
  // The action is planned on the records as they stand now; a manual cast
  // during the planning does not change what the star skill's test reads.
  const BattleUnitRecord& live = unit(a, isMine);
  const int64_t myRage = live[UnitKey::nuqi];
  const int64_t myHp = live[UnitKey::hp];
  const int64_t myHpMax = live[UnitKey::hpmax];
  const int64_t myStars = live[UnitKey::starlevel];
  const int64_t rageId = live[UnitKey::jineng1];
  const int64_t manualRow = live[UnitKey::mijiitemid];
  const int64_t manualLevel = live[UnitKey::mijilevel];
  const int64_t tHp = get(t, !isMine, UnitKey::hp);
  const int64_t tHpMax = get(t, !isMine, UnitKey::hpmax);
  const int64_t tStatus = get(t, !isMine, UnitKey::zhuangtai);
  const SkillRow& rage = skills_.skill(rageId);
  const int star5Id = static_cast<int>(live[UnitKey::jineng2]);
  const SkillRow& star5 = skills_.skill(star5Id);
  const float chance5 = triggerChance(star5, live);

  if (myRage >= 100 && rage.trigger == 1) {
    schedule(offset, StepKind::RageChange, isMine, a, 0, -100);
    schedule(offset, StepKind::RunSkill, isMine, a, t, rageId);
    if (star5.trigger == 11 && static_cast<float>(roll()) < chance5) {
      schedule(offset, StepKind::RunSkill, isMine, a, t, star5Id);
    }
    if (!isSkipping_) offset += 1.2f * f;
  } else {
    if (manualRow > 0) {
      const float chance = skills_.manual(manualRow).triggerParam + static_cast<float>(manualLevel - 1);
      if (static_cast<float>(roll()) < chance) runMiJi(static_cast<int>(manualRow), a, t, isMine);
    }
    bool fired = false;
    const int kind = star5.trigger;
    if (myStars >= 5) {
      switch (kind) {
        case 2: case 14: fired = static_cast<float>(roll()) < chance5; break;
        case 4:
          fired = static_cast<double>(tHp) * 100.0 < static_cast<double>(tHpMax) * static_cast<double>(chance5);
          break;
        case 5:
          fired = static_cast<double>(myHp) * 100.0 < static_cast<double>(myHpMax) * static_cast<double>(chance5);
          break;
        case 7: fired = tStatus == StatusStunned; break;
        case 8: fired = critFlag_ && static_cast<float>(roll()) < chance5; break;
        case 9: fired = isMine && roundCount_ == 1; break;
        case 13: fired = static_cast<float>(roundCount_) >= chance5; break;
        default: fired = false; break;
      }
    }
    if (fired) {
      schedule(offset, StepKind::RunSkill, isMine, a, t, star5Id);
      if (!isSkipping_) offset += 1.2f * f;
      if (kind == 14 || (kind != 2 && star5.effect[0].effectType == Effect::AttackUp)) {
        schedule(offset, StepKind::RunPuGong, isMine, a, t);
        if (!isSkipping_) offset += 1.2f * f;
      }
    } else {
      hitList_.push_back(t);
      runPuGong(a, t, isMine);
      if (!isSkipping_) offset += 1.2f * f;
    }
  }

  // Counters of the units this action has hit so far.
  for (size_t i = 0; i < hitList_.size(); ++i) {
    const int p = hitList_[i];
    const BattleUnitRecord& hit = unit(p, !isMine);
    if (hit[UnitKey::starlevel] < 5) continue;
    const SkillRow& sk = skills_.skill(hit[UnitKey::jineng2]);
    const float chance = triggerChance(sk, hit);
    bool counters = false;
    if (sk.trigger == 6) {
      counters = static_cast<float>(roll()) < chance;
    } else if (sk.trigger == 10) {
      counters = static_cast<float>(roll()) < chance && critFlag_;
    }
    if (counters) {
      schedule(offset, StepKind::RunSkill, !isMine, p, a, hit[UnitKey::jineng2]);
      if (!isSkipping_) offset += 1.8f * f;
    }
  }
  schedule(offset + 0.2f * f, StepKind::RunTurn);
}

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
  if (!hasFigure(a, isMine) || !hasFigure(t, !isMine)) return;
  const BattleUnitRecord& at = unit(a, isMine);
  const BattleUnitRecord& tg = unit(t, !isMine);
  int64_t dmg = calculateShangHai(at[UnitKey::act], tg[UnitKey::def], at[UnitKey::actlv], tg[UnitKey::deflv]);
  dmg = rollCritical(dmg, at[UnitKey::hit], at[UnitKey::hitdouble], critFlag_);
  if (isSkipping_) {
    runPuGongAttack(dmg, a, t, isMine);
    return;
  }
  observer_->normalAttackStarted(a, t, isMine);
  schedule(0.6f * aniFactor_, StepKind::PuGongAttack, isMine, a, t, dmg);
}

void BattleModel::runPuGongAttack(int64_t damage, int a, int t, bool isMine) {
  observer_->normalAttackLanded(a, t, isMine);
  if (changeHpForTarget(t, -damage, !isMine)) killTarget(a, t, isMine, damage, false);
  changeNuqiForPosTarget(a, 40, isMine, false);
  changeNuqiForPosTarget(t, 20, !isMine, false);
}

void BattleModel::castEffects(const SkillRow* skill, const MiJiRow* manual, int skillId, int c, int a, bool isMine,
                              int64_t d, float l) {
  const EffectColumns* cols = skill ? skill->effect : manual->effect;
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
    for (int i = 0; i < targets.n; ++i) {
      const int p = targets.p[i];
      StrJiNengBuff rec;
      rec.effectType = col.effectType;
      rec.casterPos = c;
      rec.targetPos = p;
      rec.targetIsMine = effectActsOnOpponents(col.effectType) ? !isMine : isMine;
      rec.amount = effectAmount(col.effectType, col.value, d, e == 0 ? l : 0.f, unit(p, rec.targetIsMine), src);
      rec.roundsLeft = col.rounds;
      if (effectDamages(col.effectType)) hitList_.push_back(p);
      if (!skill || isSkipping_) {
        runSkillAttack(rec, c, a, isMine, d);
      } else {
        if (e == 0) observer_->skillEffectShown(skillId, c, p, rec.targetIsMine, isMine);
        schedule(aniFactor_, StepKind::SkillAttack, isMine, c, a, d, &rec);
      }
      if (col.rounds > 0) buffList_.push_back(rec);
    }
  }
}

void BattleModel::runMiJi(int m, int c, int a, bool isMine) {
  const MiJiRow& row = skills_.manual(m);
  const BattleUnitRecord& hero = unit(c, isMine);
  const BattleUnitRecord& aimed = unit(a, !isMine);
  int64_t d = calculateShangHai(hero[UnitKey::act], aimed[UnitKey::def], hero[UnitKey::actlv], aimed[UnitKey::deflv]);
  d = rollCritical(d, hero[UnitKey::hit], hero[UnitKey::hitdouble], critFlag_);
  castEffects(nullptr, &row, 0, c, a, isMine, d, 0.f);
  if (!isSkipping_ && hasFigure(c, isMine)) observer_->manualShown(m, c, isMine);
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
  if (get(p, side, UnitKey::hp) < 1) return false;
  switch (b.effectType) {
    case Effect::Heal: case Effect::HealShare: changeHpForTarget(p, b.amount, side); return false;
    case Effect::ExtraDamage: case Effect::PercentDamage: return changeHpForTarget(p, -b.amount, side);
    case Effect::RageGain: changeNuqiForPosTarget(p, static_cast<int>(b.amount), side, true); return false;
    case Effect::AttackUp: changeShuXingForPosTarget(p, b.amount, side, UnitKey::act); return false;
    case Effect::DefenceDown: changeShuXingForPosTarget(p, -b.amount, side, UnitKey::def); return false;
    case Effect::CritMultiplierUp: changeShuXingForPosTarget(p, b.amount, side, UnitKey::hitdouble); return false;
    case Effect::Stun: changeZhuangTaiForPosTarget(p, StatusStunned, side); return false;
    case Effect::ReductionUp: changeShuXingForPosTarget(p, b.amount, side, UnitKey::mianshang); return false;
    case Effect::DefenceUp: changeShuXingForPosTarget(p, b.amount, side, UnitKey::def); return false;
    case Effect::CritChanceUp: changeShuXingForPosTarget(p, b.amount, side, UnitKey::hit); return false;
    case Effect::RageLoss: changeNuqiForPosTarget(p, -static_cast<int>(b.amount), side, true); return false;
    case Effect::Poison:
      runZhongDuBuffAnimation(p, side);
      return changeHpForTarget(p, -b.amount, side);
    case Effect::AttackDown: changeShuXingForPosTarget(p, -b.amount, side, UnitKey::act); return false;
    default: return false;
  }
}

// ---------------------------------------------------------------- unit changes

bool BattleModel::changeHpForTarget(int p, int64_t d, bool isMine) {
  Slot* s = slot(p, isMine);
  if (!s) return false;
  BattleUnitRecord& u = s->rec;
  if (d < 0) {
    const int64_t m = u[UnitKey::mianshang];
    if (m >= 1) {
      const int64_t reduction = static_cast<int64_t>(static_cast<double>(std::llabs(d) * m) * 0.01);
      if (!s->figure) return false;
      observer_->reductionShown(p, isMine, reduction);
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
  observer_->hpChanged(p, isMine, d, h, u[UnitKey::hpmax], critFlag_);
  if (h == 0 && wasAlive) {
    if (isMine) {
      ++myDeadCount_;
      if (config_.levelType == LevelType::ChessFloor) services_->chessHeroFell(static_cast<int>(u[UnitKey::cardid]));
    } else {
      services_->enemyKilled();
      if (config_.levelType == LevelType::CityDefence) getZhanLiPinXiangYang(p);
    }
    observer_->unitFell(p, isMine);
    // The figure shrinks away on its own clock; the layer's end does not
    // stop it.
    schedule(0.6f * aniFactor_, StepKind::FigureRemoved, isMine, p, 0, 0, nullptr, false);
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

void BattleModel::changeNuqiForPosTarget(int p, int change, bool isMine, bool board) {
  Slot* s = slot(p, isMine);
  if (!s) return;
  const int sum = static_cast<int32_t>(s->rec[UnitKey::nuqi]) + change;
  const int rage = sum <= 0 ? 0 : sum > 99 ? 100 : sum;
  s->rec[UnitKey::nuqi] = rage;
  if (s->figure) observer_->rageChanged(p, isMine, rage, change, board);
}

void BattleModel::changeShuXingForPosTarget(int p, int64_t change, bool isMine, UnitKey key) {
  Slot* s = slot(p, isMine);
  if (!s) return;
  const int64_t sum = s->rec[key] + change;
  s->rec[key] = (change < 0 && sum <= 0) ? 0 : std::llabs(sum);
  if (s->figure && !isSkipping_) observer_->attributeChanged(p, isMine, key, change);
}

void BattleModel::changeZhuangTaiForPosTarget(int p, int status, bool isMine) {
  Slot* s = slot(p, isMine);
  if (!s) return;
  s->rec[UnitKey::zhuangtai] = status;
  if (s->figure && !isSkipping_ && status == StatusStunned) observer_->stunned(p, isMine);
}

void BattleModel::runZhongDuBuffAnimation(int p, bool isMine) {
  if (hasFigure(p, isMine) && !isSkipping_) observer_->poisoned(p, isMine);
}

void BattleModel::resetSide(bool isMine) {
  for (Slot& s : isMine ? mine_ : enemy_) {
    s.rec[UnitKey::zhuangtai] = StatusReady;
    for (int k = 0; k < 6; ++k) s.rec[kRestored[k]] = s.baseAttr[static_cast<size_t>(k)];
    s.rec[UnitKey::mianshang] = 0;
  }
  observer_->sideReset(isMine);
}

bool BattleModel::runLastingEffects() {
  bool killed = false;
  std::vector<StrJiNengBuff>& kept = keptScratch_;
  kept.clear();
  const size_t present = buffList_.size();
  for (size_t i = 0; i < present; ++i) {
    const StrJiNengBuff rec = buffList_[i];  // the list may grow under us
    if (runBuff(rec)) {
      // A lasting effect's kill is its caster's, on the caster's side.
      killTarget(rec.casterPos, rec.targetPos, rec.targetIsMine, rec.amount, true);
      killed = true;
    }
    if (rec.roundsLeft >= 2) {
      StrJiNengBuff next = rec;
      --next.roundsLeft;
      kept.push_back(next);
    }
  }
  // Effects cast during the pass (an on-kill skill) were applied when made
  // and run their full course from the next round on.
  for (size_t i = present; i < buffList_.size(); ++i) kept.push_back(buffList_[i]);
  buffList_.swap(kept);
  return killed;
}

// ---------------------------------------------------------------- the end

void BattleModel::endWith(const BattleResult& r) {
  queue_.stopLayerSteps();
  over_ = true;
  result_ = r;
  observer_->battleOver(r);
}

void BattleModel::showBattleResult(bool win) {
  if (over_) return;
  if (config_.levelType == LevelType::Story) {
    observer_->storyFightOver();
    schedule(1.0, StepKind::StoryNext);
    return;
  }
  if (config_.levelType == LevelType::CityDefence) {
    if (!win) {
      observer_->reviveOffered();
      return;
    }
    if (config_.level < kLastWave && !quitRequested_) {
      ++config_.level;
      schedule(2.0, StepKind::NewWave);
      return;
    }
    endWith({true, 3, 1});
    return;
  }
  int value = 0;
  if (win) {
    value = config_.levelType == LevelType::Daily ? 100 : myDeadCount_ == 0 ? 3 : myDeadCount_ == 1 ? 2 : 1;
  } else if (config_.levelType == LevelType::Daily) {
    const int64_t hp = get(5, false, UnitKey::hp);
    const int64_t hpmax = get(5, false, UnitKey::hpmax);
    // Without a beast at position 5 nothing was taken from it.
    value = hpmax > 0 ? static_cast<int>(static_cast<double>(hpmax - hp) * 100.0 / static_cast<double>(hpmax)) : 0;
    win = true;
  }
  endWith({win, value, 1});
}

void BattleModel::requestQuit() {
  quitRequested_ = true;
  showBattleResult(true);
}

void BattleModel::runZhanXiangYangNewBattle() {
  if (config_.levelType == LevelType::CityDefence && roundCount_ > kRoundLimit - 1) {
    std::vector<int> cleared;
    for (int p = 1; p <= 9; ++p) {
      Slot& s = *slot(p, false);
      if (s.rec.alive() && s.figure) {
        s.figure = false;
        cleared.push_back(p);
      }
    }
    if (!cleared.empty()) observer_->survivorsCleared(cleared);
  }
  buffList_.clear();
  roundCount_ = 0;
  isSkipping_ = false;
  setAniSpeed();
  observer_->roundLabelChanged(0);
  if (config_.level == 1) {
    setUpBattleContent();
  } else {
    observer_->waveBanner(config_.level);
    schedule(1.0, StepKind::WaveEnemies);
    schedule(2.0, StepKind::NewRound);
  }
  observer_->waveLabelChanged(config_.level);
}

void BattleModel::getZhanLiPinXiangYang(int pos) {
  KillSpoils k;
  k.position = pos;
  const int w = config_.level;
  k.silver = 100 * w + 2000;
  k.exp = w + 10;
  const int kind = eng::random(1, 4);
  const int r = eng::random(1, 100);
  if ((kind == 1 && r <= 4) || (kind == 2 && r <= 14) || (kind == 3 && r <= 4) || (kind == 4 && r <= 2)) {
    k.bonusKind = kind;
  }
  if (k.bonusKind == 1) k.yuanbao = 10;
  // The piles are for show and draw on the second source; the flight
  // jitter draws on the engine's, here, so that a battle is the same
  // whether or not it is drawn.
  k.piles = 3 + static_cast<int>(eng::lrand48() % 3);
  const int icons = k.piles + 1 + (k.yuanbao > 0 ? 1 : 0);
  k.jitter.reserve(static_cast<size_t>(icons) * 2);
  for (int i = 0; i < icons; ++i) {
    k.jitter.push_back(eng::random(0, 6));
    k.jitter.push_back(eng::random(0, 6));
  }
  yuanbao_ += k.yuanbao;
  silver_ += k.silver;
  exp_ += k.exp;
  observer_->spoilsGained(k);
  if (k.bonusKind == 2) {
    for (int p = 1; p <= 9; ++p) {
      if (get(p, true, UnitKey::hp) > 0) changeHpForTarget(p, get(p, true, UnitKey::hpmax), true);
    }
  } else if (k.bonusKind == 3) {
    for (int p = 1; p <= 9; ++p) {
      if (alive(p, true)) changeNuqiForPosTarget(p, 100, true, true);
    }
  } else if (k.bonusKind == 4) {
    ++freeRevives_;
  }
}

bool BattleModel::spendReviveToken() {
  if (freeRevives_ <= 0) return false;
  --freeRevives_;
  return true;
}

void BattleModel::revive() {
  buffList_.clear();
  roundCount_ = 0;
  isSkipping_ = false;
  setAniSpeed();
  observer_->roundLabelChanged(0);
  setUpTeamData();
  schedule(1.0, StepKind::NewRound);
}

}  // namespace battle
