#include "src/battle/BattleModel.h"

#include <cstdlib>
#include <string_view>

#include "engine/base/Random.h"
#include "src/battle/BattleFormulas.h"

namespace battle {

namespace {
BattleServices& nullServices() {
  static BattleServices s;
  return s;
}
// The attributes a round restores, in the map's own (sorted) order, each
// with its place among the six kept of a unit.
struct RestoredName {
  std::string_view name;
  size_t at;
};
constexpr RestoredName kRestoredSorted[6] = {{"act", 0},   {"actlv", 2}, {"def", 1},
                                             {"deflv", 3}, {"hit", 4},   {"hitdouble", 5}};

// The map's own order (bytewise, then shorter first), compared inline: the
// names are a few letters, and a library compare of each pair cost more
// than the letters themselves.
int order(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// One walk of the sorted map beside the sorted names finds all six, where a
// search for each would compare every name again from the root.
void keepRestored(const AttributeMap& base, std::array<int32_t, 6>& out) {
  size_t j = 0;
  for (auto it = base.begin(); it != base.end() && j < 6; ++it) {
    const std::string_view key = it->first;
    int c = -1;
    while (j < 6 && (c = order(kRestoredSorted[j].name, key)) < 0) ++j;  // absent: stays 0
    if (j < 6 && c == 0) out[kRestoredSorted[j++].at] = it->second;
  }
}
}  // namespace

BattleModel::BattleModel(const SkillBook& skills, BattleConfig config, BattleServices* services,
                         BattleObserver* observer)
    : skills_(skills),
      config_(config),
      services_(services ? services : &nullServices()),
      observer_(observer) {
  battleSpeed_ = config.battleSpeed;
  setAniSpeed();
  // Room for a full battle's lasting effects and hits from the start, so
  // a battle's steps do not grow them bit by bit.
  buffList_.reserve(64);
  hitList_.reserve(16);
  batches_.reserve(4);
  freeBatches_.reserve(4);
}

void BattleModel::setObserver(BattleObserver* o) { observer_ = o; }
void BattleModel::setServices(BattleServices* s) { services_ = s ? s : &nullServices(); }

// ---------------------------------------------------------------- records


const BattleUnitRecord BattleModel::kNoUnit{};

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
    // Field by field: a whole new slot would build and drop a map each time.
    Slot& s = slots[i];
    s.baseAttr = {};
    s.figure = false;
    if (!side.units[i]) {
      s.rec.v = {};
      s.rec.extra.clear();
      continue;
    }
    const UnitSetup& u = *side.units[i];
    s.rec.v = u.record.v;
    if (u.record.extra.empty()) {
      s.rec.extra.clear();
    } else {
      s.rec.extra = u.record.extra;
    }
    // Only the attributes a round restores are kept of the set-up's map.
    keepRestored(u.base, s.baseAttr);
    s.figure = true;
    if (observer_) observer_->unitPlaced(static_cast<int>(i) + 1, isMine, u);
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

void BattleModel::advance(double dt) {
  const double until = queue_.now() + (dt > 0 ? dt : 0);
  // A step of no delay that this frame's steps ask for runs on the next
  // frame, as a timed action would; so do the steps after it in order,
  // and the battle's clock waits with them, so the order and the times
  // between steps stay those of a drained battle.
  const uint64_t askedThisFrame = queue_.nextSeq();
  Step s;
  while (queue_.popDue(until, s, askedThisFrame)) runStep(s);
  if (!queue_.heldBack(askedThisFrame)) queue_.advanceTo(until);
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
    case StepKind::SkillAttack: runBatch(s.batch, s.a, s.b, s.flag); break;
    case StepKind::FigureRemoved:
      if (Slot* sl = slot(s.a, s.flag)) {
        // A side rebuilt since the fall has a new figure there; the old one
        // is long gone.
        if (sl->figure && !sl->rec.alive()) {
          sl->figure = false;
          if (observer_) observer_->figureRemoved(s.a, s.flag);
        }
      }
      break;
    case StepKind::NewWave: runZhanXiangYangNewBattle(); break;
    case StepKind::WaveEnemies: setUpEnemyData(); break;
    case StepKind::StoryNext: if (observer_) observer_->storyStepDue(); break;
  }
}

}  // namespace battle
