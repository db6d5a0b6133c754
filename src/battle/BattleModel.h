#pragma once

// The rules of one battle: both sides' unit records, the rounds and the
// order of action, targets, rolls, damage, effects, rage, kills and the end.
// It paces itself as timed steps on its own queue (StepQueue) and tells an
// observer what each step did; it draws nothing.  All chances come from the
// engine's seedable random facade.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "src/battle/BattleObserver.h"
#include "src/battle/BattleTypes.h"
#include "src/battle/StepQueue.h"

namespace battle {

struct BattleConfig {
  int levelType = LevelType::MainLine;
  int level = 1;        // the level; in the city defence the wave
  int battleSpeed = 1;  // 1..3
};

class BattleModel {
 public:
  BattleModel(const SkillBook& skills, BattleConfig config, BattleServices* services = nullptr,
              BattleObserver* observer = nullptr);

  void setObserver(BattleObserver* o);
  void setServices(BattleServices* s);

  // ---- set-up
  // Replaces a side completely with the given units; their figures stand
  // from now on.
  void setUpSide(bool isMine, const SideSetup& side);
  void setUpTeamData();   // the player's side from the services
  void setUpEnemyData();  // the enemy's side for the current level
  // Both sides, then the first round one second later.
  void setUpBattleContent();
  // The story battle's fixed sides are placed by setUpSide; its fight then
  // starts one second after its second dialogue.
  void startFirstRoundAfter(double seconds);

  // ---- pacing
  void setAniSpeed();
  void setBattleSpeed(int speed);
  int battleSpeed() const { return battleSpeed_; }
  float aniFactor() const { return aniFactor_; }
  bool isSkipping() const { return isSkipping_; }
  // The player skipped: the battle runs on to its end at factor 0.01.
  void skip();
  // One animated frame: moves the battle's clock by dt seconds, running
  // every step due; a step of no delay asked for during the frame waits for
  // the next one (and the clock with it), so empty rounds follow one another
  // a frame apart.
  void advance(double dt);
  // Runs every step there is, as if time flew; stops when nothing is due.
  // Returns the number of steps run.
  size_t runUntilIdle(size_t maxSteps = SIZE_MAX);
  // Runs steps until the next one due is of the given kind (left queued).
  size_t runUntilNext(StepKind kind);
  // Runs steps one by one while the predicate holds before each.
  size_t runWhile(const std::function<bool()>& keepGoing);
  double now() const { return queue_.now(); }
  bool hasPendingSteps() const { return !queue_.empty(); }

  // ---- rounds and actions
  void runTheBattleNewTurn();
  void runTurn();
  void runOneBattleTurn(int actor, int target, bool isMine);
  int getActTargetPos(int actor, bool isMine) const;
  std::vector<int> getJiNengTargetVector(int actor, int aimed, int targetType, bool isMine) const;

  void runPuGong(int attacker, int target, bool isMine);
  void runPuGongAttack(int64_t damage, int attacker, int target, bool isMine);
  void runMiJi(int manualRow, int hero, int aimed, bool isMine);
  void runSkill(int skillId, int caster, int aimed, bool isMine);
  void runSkillAttack(const StrJiNengBuff& buff, int caster, int aimed, bool isMine, int64_t damage);
  bool runBuff(const StrJiNengBuff& buff);

  // ---- unit changes
  bool changeHpForTarget(int pos, int64_t delta, bool isMine);
  void killTarget(int killer, int victim, bool isMine, int64_t damage, bool poison);
  void changeNuqiForPosTarget(int pos, int change, bool isMine, bool board);
  void changeShuXingForPosTarget(int pos, int64_t change, bool isMine, UnitKey key);
  void changeZhuangTaiForPosTarget(int pos, int status, bool isMine);
  void runZhongDuBuffAnimation(int pos, bool isMine);
  void resetMyCardsShuXing() { resetSide(true); }
  void resetEnemyCardsShuXing() { resetSide(false); }
  // The round start's pass over the lasting effects; true when one felled
  // a unit.
  bool runLastingEffects();

  // ---- the end, waves, revive, spoils
  void showBattleResult(bool win);
  void runZhanXiangYangNewBattle();
  void getZhanLiPinXiangYang(int pos);
  // City-defence revive: spends a token when there is one.
  bool spendReviveToken();
  int nextRevivePrice() const { return 50 * (revivesBought_ + 1); }
  void recordPaidRevive() { ++revivesBought_; }
  void revive();
  // The player ends the city defence.
  void requestQuit();

  // ---- records
  int64_t getMapKeyValueForTargetPos(int pos, bool isMine, std::string_view key) const;
  void setMapKeyValueForTargetPos(int pos, bool isMine, std::string_view key, int64_t value);
  int64_t get(int pos, bool isMine, UnitKey key) const {
    const Slot* s = slot(pos, isMine);
    return s ? s->rec[key] : 0;
  }
  void set(int pos, bool isMine, UnitKey key, int64_t value) {
    if (Slot* s = slot(pos, isMine)) s->rec[key] = value;
  }
  const BattleUnitRecord& unit(int pos, bool isMine) const {
    const Slot* s = slot(pos, isMine);
    return s ? s->rec : kNoUnit;
  }
  bool hasFigure(int pos, bool isMine) const {
    const Slot* s = slot(pos, isMine);
    return s && s->figure;
  }
  bool alive(int pos, bool isMine) const { return get(pos, isMine, UnitKey::hp) >= 1; }

  // ---- state
  const BattleConfig& config() const { return config_; }
  int level() const { return config_.level; }
  void setLevel(int l) { config_.level = l; }
  int roundCount() const { return roundCount_; }
  int myDeadCount() const { return myDeadCount_; }
  bool critFlag() const { return critFlag_; }
  const std::vector<StrJiNengBuff>& buffList() const { return buffList_; }
  const std::vector<int>& hitList() const { return hitList_; }
  bool quitRequested() const { return quitRequested_; }
  int freeRevives() const { return freeRevives_; }
  int revivesBought() const { return revivesBought_; }
  bool over() const { return over_; }
  const BattleResult& result() const { return result_; }
  // City-defence run totals.
  int spoilsSilver() const { return silver_; }
  int spoilsExp() const { return exp_; }
  int spoilsYuanbao() const { return yuanbao_; }
  // Starts the run's totals from these (published).
  void setSpoils(int yuanbao, int silver, int exp);

  // For tests: seed the lasting-effects list or the round directly.
  void addLastingEffect(const StrJiNengBuff& b) { buffList_.push_back(b); }
  void setRoundCount(int r) { roundCount_ = r; }
  void setCritFlag(bool c) { critFlag_ = c; }
  void setSkipping(bool s) { isSkipping_ = s; }

 private:
  // A power-of-two size, so finding a position's slot is a shift rather
  // than a multiply on every record a step reads or writes.
  struct alignas(256) Slot {
    BattleUnitRecord rec;
    std::array<int32_t, 6> baseAttr{};  // act, def, actlv, deflv, hit, hitdouble
    bool figure = false;
  };

  // Positions of one effect, at most nine.
  struct Targets {
    int n = 0;
    int p[9];
    void add(int x) { p[n++] = x; }
  };
  void targetsOf(int actor, int aimed, int type, bool isMine, Targets& out) const;

  Slot* slot(int pos, bool isMine) {
    return (pos < 1 || pos > 9) ? nullptr : &(isMine ? mine_ : enemy_)[static_cast<size_t>(pos - 1)];
  }
  const Slot* slot(int pos, bool isMine) const {
    return (pos < 1 || pos > 9) ? nullptr : &(isMine ? mine_ : enemy_)[static_cast<size_t>(pos - 1)];
  }
  // A side's slots, position p at p - 1, for the loops whose positions
  // are on the grid by construction: they skip the checks slot() makes.
  std::array<Slot, 9>& side(bool isMine) { return isMine ? mine_ : enemy_; }
  const std::array<Slot, 9>& side(bool isMine) const { return isMine ? mine_ : enemy_; }
  void resetSide(bool isMine);
  // The changes on a slot already found: a step that reads a unit and then
  // changes it looks its slot up once.
  bool changeHp(Slot& s, int pos, int64_t delta, bool isMine);
  void changeNuqi(Slot& s, int pos, int change, bool isMine, bool board);
  void changeShuXing(Slot& s, int pos, int64_t change, bool isMine, UnitKey key);
  void changeZhuangTai(Slot& s, int pos, int status, bool isMine);
  float triggerChance(const SkillRow& row, const BattleUnitRecord& u) const;
  int roll() const;
  void schedule(double delay, StepKind kind, bool flag = false, int a = 0, int b = 0, int64_t value = 0,
                bool onLayer = true, uint32_t batch = 0) {
    Step& s = queue_.add(delay);
    s.kind = kind;
    s.flag = flag;
    s.a = a;
    s.b = b;
    s.value = value;
    s.onLayer = onLayer;
    s.batch = batch;
  }
  // Records of one cast that land together one factor later.
  struct PendingRecord {
    StrJiNengBuff buff;
    int64_t damage;
  };
  uint32_t openBatch();
  void runBatch(uint32_t batch, int caster, int aimed, bool isMine);
  void runStep(const Step& s);
  void castEffects(const SkillRow* skill, const MiJiRow* manual, int skillId, int caster, int aimed,
                   bool isMine, int64_t damage, float levelBonus);
  void endWith(const BattleResult& r);

  // What an empty or unknown position reads.
  static const BattleUnitRecord kNoUnit;

  const SkillBook& skills_;
  BattleConfig config_;
  BattleServices* services_;
  // Null when nobody watches (a model-only run): each report is skipped
  // with its arguments.
  BattleObserver* observer_;
  StepQueue queue_;

  std::array<Slot, 9> mine_{};
  std::array<Slot, 9> enemy_{};
  std::vector<StrJiNengBuff> buffList_;
  std::vector<int> hitList_;
  std::vector<std::vector<PendingRecord>> batches_;  // by batch number - 1
  std::vector<uint32_t> freeBatches_;
  int roundCount_ = 0;
  int myDeadCount_ = 0;
  int battleSpeed_ = 1;
  float aniFactor_ = 0.75f;
  bool isSkipping_ = false;
  bool critFlag_ = false;
  bool quitRequested_ = false;
  bool over_ = false;
  int freeRevives_ = 0;
  int revivesBought_ = 0;
  int silver_ = 0, exp_ = 0, yuanbao_ = 0;
  BattleResult result_{};
};

// The small changes every step makes, inline where the rules make them.
inline void BattleModel::changeNuqiForPosTarget(int p, int change, bool isMine, bool board) {
  if (Slot* s = slot(p, isMine)) changeNuqi(*s, p, change, isMine, board);
}

inline void BattleModel::changeShuXingForPosTarget(int p, int64_t change, bool isMine, UnitKey key) {
  if (Slot* s = slot(p, isMine)) changeShuXing(*s, p, change, isMine, key);
}

inline void BattleModel::changeZhuangTaiForPosTarget(int p, int status, bool isMine) {
  if (Slot* s = slot(p, isMine)) changeZhuangTai(*s, p, status, isMine);
}

inline bool BattleModel::changeHpForTarget(int p, int64_t delta, bool isMine) {
  Slot* s = slot(p, isMine);
  return s && changeHp(*s, p, delta, isMine);
}

inline void BattleModel::changeNuqi(Slot& s, int p, int change, bool isMine, bool board) {
  const int sum = static_cast<int32_t>(s.rec[UnitKey::nuqi]) + change;
  const int rage = sum <= 0 ? 0 : sum > 99 ? 100 : sum;
  s.rec[UnitKey::nuqi] = rage;
  if (s.figure && observer_) observer_->rageChanged(p, isMine, rage, change, board);
}

inline void BattleModel::changeShuXing(Slot& s, int p, int64_t change, bool isMine, UnitKey key) {
  const int64_t sum = s.rec[key] + change;
  s.rec[key] = (change < 0 && sum <= 0) ? 0 : std::llabs(sum);
  if (s.figure && !isSkipping_ && observer_) observer_->attributeChanged(p, isMine, key, change);
}

inline void BattleModel::changeZhuangTai(Slot& s, int p, int status, bool isMine) {
  s.rec[UnitKey::zhuangtai] = status;
  if (s.figure && !isSkipping_ && status == StatusStunned && observer_) observer_->stunned(p, isMine);
}

}  // namespace battle
