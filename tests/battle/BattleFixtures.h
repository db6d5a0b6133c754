#pragma once

// Small sides and a recording observer for the battle rule tests.

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "src/battle/BattleModel.h"

namespace battle::test {

struct UnitSpec {
  int act = 1000, def = 0, hp = 5000;
  int actlv = 0, deflv = 0, hit = 0, hitdouble = 150;
  int jineng1 = 0, jineng2 = 0, starlevel = 1, star5level = 0;
  int nuqi = 0, cardid = 1, miji = 0, mijilevel = 0;
};

inline UnitSetup makeUnit(const UnitSpec& s) {
  UnitSetup u;
  u.base = {{"act", s.act}, {"def", s.def}, {"hp", s.hp}, {"actlv", s.actlv},
            {"deflv", s.deflv}, {"hit", s.hit}, {"hitdouble", s.hitdouble}};
  u.record = recordFromMap(u.base, s.cardid, s.jineng1, s.jineng2, s.starlevel, s.star5level, s.nuqi);
  u.record[UnitKey::mijiitemid] = s.miji;
  u.record[UnitKey::mijilevel] = s.mijilevel;
  return u;
}

// A side from (position, unit) pairs.
inline SideSetup side(std::initializer_list<std::pair<int, UnitSpec>> units) {
  SideSetup s;
  for (const auto& [pos, spec] : units) s.units[static_cast<size_t>(pos - 1)] = makeUnit(spec);
  return s;
}

inline SkillRow skillRow(int trigger, int param, EffectColumns e1, EffectColumns e2 = {}) {
  SkillRow r;
  r.trigger = trigger;
  r.triggerParam = param;
  r.effect[0] = e1;
  r.effect[1] = e2;
  return r;
}

// Writes every observed event as one short line: "hp e5 -300 =4700".
class Recorder : public BattleObserver {
 public:
  std::vector<std::string> lines;
  bool quiet = false;  // record only hp, falls, rounds and the end
  static std::string who(int p, bool m) { return std::string(m ? "m" : "e") + std::to_string(p); }
  void add(const std::string& s) { lines.push_back(s); }
  void roundLabelChanged(int r) override { add("round " + std::to_string(r)); }
  void hpChanged(int p, bool m, int64_t d, int64_t hp, int64_t, bool crit) override {
    add("hp " + who(p, m) + " " + std::to_string(d) + " =" + std::to_string(hp) + (crit ? " crit" : ""));
  }
  void unitFell(int p, bool m) override { add("fell " + who(p, m)); }
  void rageChanged(int p, bool m, int rage, int change, bool board) override {
    if (!quiet) add("rage " + who(p, m) + " " + std::to_string(change) + " =" + std::to_string(rage) + (board ? " board" : ""));
  }
  void attributeChanged(int p, bool m, UnitKey k, int64_t c) override {
    if (!quiet) add("attr " + who(p, m) + " " + std::string(unitKeyName(k)) + " " + std::to_string(c));
  }
  void stunned(int p, bool m) override { if (!quiet) add("stun " + who(p, m)); }
  void poisoned(int p, bool m) override { if (!quiet) add("poison " + who(p, m)); }
  void reductionShown(int p, bool m, int64_t r) override { if (!quiet) add("reduce " + who(p, m) + " " + std::to_string(r)); }
  void skillEffectShown(int s, int c, int t, bool tm, bool cm) override {
    if (!quiet) add("skill " + std::to_string(s) + " " + who(c, cm) + ">" + who(t, tm));
  }
  void normalAttackStarted(int a, int t, bool m) override { if (!quiet) add("attack " + who(a, m) + ">" + who(t, !m)); }
  void figureRemoved(int p, bool m) override { if (!quiet) add("gone " + who(p, m)); }
  void waveBanner(int w) override { add("banner " + std::to_string(w)); }
  void reviveOffered() override { add("revive?"); }
  void storyFightOver() override { add("story over"); }
  void spoilsGained(const KillSpoils& k) override {
    add("spoils " + std::to_string(k.silver) + "/" + std::to_string(k.exp) + " bonus " + std::to_string(k.bonusKind));
  }
  void battleOver(const BattleResult& r) override {
    add("result " + std::to_string(r.win) + " " + std::to_string(r.value) + " " + std::to_string(r.resultKind));
  }
  bool has(const std::string& s) const {
    for (const auto& l : lines) if (l == s) return true;
    return false;
  }
  std::string joined() const {
    std::ostringstream o;
    for (const auto& l : lines) o << l << "\n";
    return o.str();
  }
};

// Services with fixed answers, counting what the battle reported.
class FakeServices : public BattleServices {
 public:
  SideSetup player, enemy;
  float bonus = 0;         // a cast's level bonus (slot 1)
  float triggerBonus = 0;  // a trigger chance's (slot 5)
  int kills = 0;
  std::vector<int> chessFallen;
  std::vector<int> enemyLevels;
  std::vector<int> waves;                    // as published
  std::vector<std::array<int, 3>> totals;    // yuanbao, silver, exp as published
  float skillLevelUpAddBuff(int slot, int, int, int) override { return slot == 5 ? triggerBonus : bonus; }
  void enemyKilled() override { ++kills; }
  void chessHeroFell(int card) override { chessFallen.push_back(card); }
  SideSetup playerSide() override { return player; }
  SideSetup enemySide(int level) override {
    enemyLevels.push_back(level);
    return enemy;
  }
  void waveReached(int wave) override { waves.push_back(wave); }
  void runTotalsChanged(int yuanbao, int silver, int exp) override { totals.push_back({yuanbao, silver, exp}); }
};

// A model over its own skill book, with every event recorded and the fake
// services answering; each test's fixture shapes the sides.
struct ObservedBattle {
  SkillBook book;
  Recorder rec;
  FakeServices services;
  BattleModel model;
  explicit ObservedBattle(BattleConfig cfg = {}) : model(book, cfg, &services, &rec) {}
};

// One side against the other from the first round, a second in, to the end,
// with no services and only the quiet events recorded.
struct FoughtBattle {
  SkillBook book;
  Recorder rec;
  BattleModel model;
  FoughtBattle(BattleConfig cfg, const SideSetup& mine, const SideSetup& theirs) : model(book, cfg, nullptr, &rec) {
    rec.quiet = true;
    model.setUpSide(true, mine);
    model.setUpSide(false, theirs);
    model.startFirstRoundAfter(1.0);
    model.runUntilIdle();
  }
};

}  // namespace battle::test
