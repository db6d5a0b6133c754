/*
 * Builds a fixed skill book and the two sides that use it. The constructor fills the book once;
 * heroes() and foes() then make a fresh SideSetup on each call, with units that refer to skills
 * and manuals by their numbers in the book. The hit point scale is read during those calls, so it
 * must be set before them. A changed number here changes the battles fought with these line-ups,
 * and so the results recorded from them.
 */
#pragma once

// Two full line-ups with every kind of skill a battle meets: rage skills on
// all, a column, a row and the allies, lasting poison, stun and defence
// down, heals, star skills of chance, on-kill, counter, round and follow-up
// kinds, and manuals.  Shared by the whole-battle tests and the benchmark.

#include "src/battle/BattleTypes.h"
#include "tests/battle/BattleFixtures.h"

namespace battle::test {

struct LineupBook {
  SkillBook book;
  // Multiplies hit points and nothing else: at 1000 the first hero has 16000000 instead of 16000.
  int hpScale = 1;

  LineupBook() {
    auto skill = [&](int id, int trig, int param, EffectColumns a, EffectColumns b = {}) {
      book.setSkill(id, skillRow(trig, param, a, b));
    };
    // Rage skills.
    skill(1, 1, 0, {2, Effect::ExtraDamage, 20, 0}, {11, Effect::Stun, 0, 1});
    skill(2, 1, 0, {3, Effect::ExtraDamage, 60, 0}, {3, Effect::DefenceDown, 30, 2});
    skill(3, 1, 0, {6, Effect::Heal, 80, 0}, {6, Effect::DefenceUp, 20, 1});
    skill(4, 1, 0, {4, Effect::PercentDamage, 90, 0}, {4, Effect::Poison, 5, 2});
    skill(5, 1, 0, {1, Effect::ExtraDamage, 150, 0}, {5, Effect::AttackUp, 30, 1});
    skill(6, 1, 0, {12, Effect::ExtraDamage, 40, 0}, {9, Effect::HealShare, 15, 0});
    // Star skills.
    skill(11, 2, 25, {1, Effect::ExtraDamage, 50, 0});
    skill(12, 3, 60, {2, Effect::RageLoss, 30, 0});
    skill(13, 6, 30, {1, Effect::ExtraDamage, 30, 0});
    skill(14, 13, 4, {5, Effect::AttackUp, 20, 2});
    skill(15, 14, 30, {13, Effect::Poison, 3, 3});
    skill(16, 10, 50, {10, Effect::RageGain, 40, 0});
    skill(17, 11, 50, {7, Effect::ReductionUp, 30, 1});
    skill(18, 5, 40, {5, Effect::HealShare, 30, 0});
    skill(19, 4, 30, {1, Effect::ExtraDamage, 80, 0});
    skill(20, 8, 60, {2, Effect::CritChanceUp, 10, 0});
    // Manuals.
    MiJiRow m;
    m.triggerParam = 20;
    m.effect[0] = {1, Effect::ExtraDamage, 10, 0};
    m.effect[1] = {1, Effect::Stun, 0, 1};
    book.setManual(1, m);
    MiJiRow n;
    n.triggerParam = 25;
    n.effect[0] = {6, Effect::CritMultiplierUp, 20, 2};
    book.setManual(2, n);
  }

  static UnitSetup unit(int act, int def, int hp, int jineng1, int jineng2, int starlevel, int manual = 0) {
    UnitSetup u;
    u.base = {{"act", act}, {"def", def}, {"hp", hp}, {"actlv", 10}, {"deflv", 8},
              {"hit", 15}, {"hitdouble", 160}};
    // The second argument is worked out from the two skills, 1 and 11 giving 21; the last is 3
    // from five stars up and 0 below.
    u.record = recordFromMap(u.base, jineng1 * 10 + jineng2, jineng1, jineng2, starlevel, starlevel >= 5 ? 3 : 0);
    if (manual) {
      u.record[UnitKey::mijiitemid] = manual;
      u.record[UnitKey::mijilevel] = 2;
    }
    return u;
  }

  SideSetup heroes() const {
    SideSetup s;
    const int h = hpScale;
    // The array counts from 0 and positions from 1, so units[6] stands at position 7; positions 6,
    // 8 and 9 stay empty.
    s.units[0] = unit(2600, 900, 16000 * h, 1, 11, 5, 1);
    s.units[1] = unit(2300, 1200, 21000 * h, 2, 13, 6);
    s.units[2] = unit(2800, 700, 14000 * h, 5, 12, 5, 2);
    s.units[3] = unit(2100, 1000, 18000 * h, 3, 17, 4);
    s.units[4] = unit(2500, 800, 15000 * h, 4, 14, 7, 1);
    s.units[6] = unit(2400, 900, 15500 * h, 6, 20, 5);
    return s;
  }

  SideSetup foes() const {
    SideSetup s;
    const int h = hpScale;
    // Positions 2, 7 and 9 stay empty here. Between them the two sides carry each rage skill from
    // 1 to 6 and each star skill from 11 to 20, so a skill added to the book also needs a unit
    // that names it.
    s.units[0] = unit(2900, 1000, 17000 * h, 2, 16, 7);
    s.units[2] = unit(3100, 800, 15000 * h, 1, 15, 7);
    s.units[3] = unit(2200, 1100, 20000 * h, 3, 18, 7);
    s.units[4] = unit(3000, 900, 16000 * h, 4, 19, 7);
    s.units[5] = unit(2400, 900, 15000 * h, 5, 12, 7);
    s.units[7] = unit(2300, 1000, 17000 * h, 6, 13, 7);
    return s;
  }
};

}  // namespace battle::test
