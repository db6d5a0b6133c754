// Seeded battles replayed step by step against digests recorded from an
// earlier build of the rules: any change to what a step does, to the order
// of the steps or to the draws they make shows here, with or without an
// observer listening.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/base/Random.h"
#include "tests/battle/BattleFixtures.h"
#include "tests/battle/LineupFixtures.h"

namespace battle {
namespace {

// FNV-1a over 64-bit words.
struct Digest {
  uint64_t h = 1469598103934665603ull;
  // Bytes go in from the lowest up by shifting, so the digest does not depend on the byte order of
  // the machine.
  void add(int64_t x) {
    auto u = static_cast<uint64_t>(x);
    for (int i = 0; i < 8; ++i) {
      h ^= (u >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  }
  // Takes the bit pattern, so the smallest difference in a time shows. With two overloads a plain
  // int would be ambiguous, which is why callers cast to int64_t.
  void add(double x) { add(static_cast<int64_t>(std::bit_cast<uint64_t>(x))); }
};

// Folds every call the battle makes into the digest, in order.
class DigestObserver : public BattleObserver {
 public:
  explicit DigestObserver(Digest& d) : d_(d) {}
  // The first number names the call: stunned(3, true) adds 12, 3, 1 and poisoned(3, true) adds 13,
  // 3, 1. A new call needs a number of its own, and changing an old one changes the digests of the
  // observed cases.
  void unitPlaced(int p, bool m, const UnitSetup&) override { f(1, p, m); }
  void roundLabelChanged(int r) override { f(2, r); }
  void sideReset(bool m) override { f(3, m); }
  void normalAttackStarted(int a, int t, bool m) override { f(4, a, t, m); }
  void normalAttackLanded(int a, int t, bool m) override { f(5, a, t, m); }
  void reductionShown(int p, bool m, int64_t r) override { f(6, p, m, r); }
  void hpChanged(int p, bool m, int64_t d, int64_t hp, int64_t hpmax, bool crit) override {
    f(7, p, m, d, hp, hpmax, crit);
  }
  void unitFell(int p, bool m) override { f(8, p, m); }
  void figureRemoved(int p, bool m) override { f(9, p, m); }
  void rageChanged(int p, bool m, int rage, int change, bool board) override { f(10, p, m, rage, change, board); }
  void attributeChanged(int p, bool m, UnitKey k, int64_t c) override { f(11, p, m, static_cast<int>(k), c); }
  void stunned(int p, bool m) override { f(12, p, m); }
  void poisoned(int p, bool m) override { f(13, p, m); }
  void skillEffectShown(int s, int c, int t, bool tm, bool cm) override { f(14, s, c, t, tm, cm); }
  void manualShown(int row, int p, bool m) override { f(15, row, p, m); }
  void waveBanner(int w) override { f(16, w); }
  void waveLabelChanged(int w) override { f(17, w); }
  void survivorsCleared(const std::vector<int>& ps) override {
    f(18);
    for (int p : ps) f(p);
  }
  void spoilsGained(const KillSpoils& k) override {
    f(19, k.position, k.silver, k.exp, k.yuanbao, k.bonusKind, k.piles);
    for (int j : k.jitter) f(j);
  }
  void reviveOffered() override { f(20); }
  void storyFightOver() override { f(21); }
  void storyStepDue() override { f(22); }
  void battleOver(const BattleResult& r) override { f(23, r.win, r.value, r.resultKind); }

 private:
  template <class... T>
  void f(T... xs) {
    (d_.add(static_cast<int64_t>(xs)), ...);
  }
  // The same digest that addState writes to, so calls and states are mixed in the order they
  // happen. It must outlive the observer.
  Digest& d_;
};

// Everything the model holds after a step.
void addState(Digest& d, const BattleModel& m) {
  // Empty positions are folded in too, so a stray write to one is noticed.
  for (bool mine : {true, false}) {
    for (int p = 1; p <= 9; ++p) {
      for (int64_t v : m.unit(p, mine).v) d.add(v);
      d.add(static_cast<int64_t>(m.hasFigure(p, mine)));
    }
  }
  // The length goes in before the entries, so a list that grows or shrinks shows by its count as
  // well.
  d.add(static_cast<int64_t>(m.buffList().size()));
  for (const StrJiNengBuff& b : m.buffList()) {
    d.add(static_cast<int64_t>(b.effectType));
    d.add(static_cast<int64_t>(b.casterPos));
    d.add(static_cast<int64_t>(b.targetPos));
    d.add(static_cast<int64_t>(b.targetIsMine));
    d.add(b.amount);
    d.add(static_cast<int64_t>(b.roundsLeft));
  }
  for (int p : m.hitList()) d.add(static_cast<int64_t>(p));
  d.add(m.now());
  d.add(static_cast<int64_t>(m.roundCount()));
  d.add(static_cast<int64_t>(m.myDeadCount()));
  d.add(static_cast<int64_t>(m.critFlag()));
  d.add(static_cast<int64_t>(m.over()));
  d.add(static_cast<int64_t>(m.result().win));
  d.add(static_cast<int64_t>(m.result().value));
  // Three totals go into one word: silver 10, exp 2 and yuanbao 1 give 10 + 14 + 31 = 55.
  d.add(static_cast<int64_t>(m.spoilsSilver() + 7 * m.spoilsExp() + 31 * m.spoilsYuanbao()));
}

struct Case {
  const char* name;
  int levelType;
  int hpScale;
  bool skip;
  // Without an observer only the states are folded in, so an observed and an unobserved run of one
  // battle have different digests.
  bool observed;
  float bonus;  // the services' level bonus of a cast and a trigger chance
  uint64_t digest;
};

// One battle run a step at a time, the state folded in after each.
uint64_t replay(const Case& c, uint32_t seed) {
  test::LineupBook lb;
  lb.hpScale = c.hpScale;
  test::FakeServices services;
  services.bonus = c.bonus;
  services.triggerBonus = c.bonus;
  services.enemy = lb.foes();
  Digest d;
  DigestObserver obs(d);
  BattleModel m(lb.book, {c.levelType, 7, 1}, &services, c.observed ? &obs : nullptr);
  // The generator is shared, so each replay seeds it again before the sides are set up; otherwise
  // a battle would depend on the draws of those before it.
  eng::Random::seedAll(seed);
  m.setUpSide(true, lb.heroes());
  m.setUpSide(false, lb.foes());
  if (c.skip) m.skip();
  m.startFirstRoundAfter(1.0);
  // runUntilIdle(1) returns 1 when it has run a step, so the loop ends once nothing is pending;
  // the bound of 200000 stops a battle that would not end.
  for (int i = 0; i < 200000 && m.runUntilIdle(1) == 1; ++i) addState(d, m);
  d.add(static_cast<int64_t>(services.kills));
  return d.h;
}

TEST(ReplayDigest, SeededBattlesReplayStepForStep) {
  // clang-format off
  const Case cases[] = {
      // name                 level type               hp    skip   observed bonus digest
      {"drained",             LevelType::MainLine,     1,    false, true,    0.f,  0x63c1cbc9eb5b9b17},
      {"model only",          LevelType::MainLine,     1,    false, false,   0.f,  0xcd18acc45dc6044d},
      {"to the round limit",  LevelType::MainLine,     1000, false, false,   0.f,  0x0c33c5a8ec4724d7},
      {"limit, observed",     LevelType::MainLine,     1000, false, true,    0.f,  0x417343e132a93352},
      {"skipped",             LevelType::MainLine,     1,    true,  true,    0.f,  0x6b878ca2ae1873a2},
      {"with level bonuses",  LevelType::Elite,        1,    false, true,    7.5f, 0x943effcd92abdc45},
      {"city defence waves",  LevelType::CityDefence,  1,    false, true,    0.f,  0x585d9a8f0049a293},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The six seeds are folded into one number per case, in this order, so changing, adding or
    // reordering seeds means new digests in the table.
    Digest all;
    for (uint32_t seed : {1u, 2u, 3u, 17u, 99u, 1234u}) all.add(static_cast<int64_t>(replay(c, seed)));
    // A mismatch prints the new digest in hex, ready to be compared with the table.
    EXPECT_EQ(all.h, c.digest) << c.name << ": 0x" << std::hex << all.h;
  }
}

}  // namespace
}  // namespace battle
