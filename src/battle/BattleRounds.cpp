// Rounds, the order of action, targets and the planning of one unit's action.

#include "src/battle/BattleModel.h"

#include <cstdlib>

#include "engine/base/Random.h"
#include "src/battle/BattleFormulas.h"

namespace battle {

namespace {
// Candidate order of a normal target by the actor's column.
constexpr int kTargetOrder[3][9] = {
    {1, 4, 7, 2, 5, 8, 3, 6, 9}, {2, 5, 8, 3, 6, 9, 1, 4, 7}, {3, 6, 9, 1, 4, 7, 2, 5, 8}};
}  // namespace

// ---------------------------------------------------------------- rounds

void BattleModel::runTheBattleNewTurn() {
  // The count is raised before the test, so round kRoundLimit itself is still fought and only the
  // call after it ends the battle.
  ++roundCount_;
  if (roundCount_ > kRoundLimit) {
    // A battle still running after the last round is the player's.
    schedule(0.4f * aniFactor_, StepKind::ShowResult, true);
    return;
  }
  if (observer_) observer_->roundLabelChanged(roundCount_);
  resetMyCardsShuXing();
  resetEnemyCardsShuXing();
  // The lasting effects come after both resets, so nothing they change in a record is overwritten
  // by the round's own reset.
  const bool killed = runLastingEffects();
  // Queued even when there is nothing to wait for: runTurn calls this method directly when nobody
  // can act, so a direct call back would nest one level deeper with each empty round. A kill waits
  // 0.6 of the factor, 0.45 seconds at the default 0.75.
  schedule(killed && !isSkipping_ ? 0.6f * aniFactor_ : 0.0, StepKind::RunTurn);
}

// Takes one action per call and searches from position 1 again each time. Within a position the
// player's unit comes before the enemy's, so with units on the player's 1 and 3 and the enemy's 1
// the order is player 1, enemy 1, player 3.
void BattleModel::runTurn() {
  for (int p = 1; p <= 9; ++p) {
    for (int k = 0; k < 2; ++k) {
      const bool isMine = k == 0;
      Slot& s = side(isMine)[static_cast<size_t>(p - 1)];
      if (!s.rec.alive() || s.rec[UnitKey::zhuangtai] != StatusReady) continue;
      // Marked before the action is planned, so the RunTurn step that follows passes on to the
      // next ready unit instead of picking this one again.
      s.rec[UnitKey::zhuangtai] = StatusActed;
      const int target = getActTargetPos(p, isMine);
      if (target >= 1 && target <= 9) {
        runOneBattleTurn(p, target, isMine);
      } else {
        // Target 0 means that no foe lives, so the actor's side has won and isMine serves as the
        // win flag. No further RunTurn is queued on this path.
        schedule(0.4f * aniFactor_, StepKind::ShowResult, isMine);
      }
      return;
    }
  }
  runTheBattleNewTurn();
}

// Looks through the actor's own column first, then the other two, and returns 0 for an actor off
// the grid or when no foe lives. Actor 5 has column index (5 - 1) % 3 = 1 and tries 2, 5, 8, 3, 6,
// 9, 1, 4, 7, so with foes on 3 and 8 it picks 8.
int BattleModel::getActTargetPos(int actor, bool isMine) const {
  if (actor < 1 || actor > 9) return 0;
  const auto& foes = side(!isMine);
  for (int p : kTargetOrder[(actor - 1) % 3]) {
    if (foes[static_cast<size_t>(p - 1)].rec.alive()) return p;
  }
  return 0;
}

std::vector<int> BattleModel::getJiNengTargetVector(int actor, int aimed, int type, bool isMine) const {
  Targets t;
  targetsOf(actor, aimed, type, isMine, t);
  return std::vector<int>(t.p, t.p + t.n);
}

// Types 1 to 4 and 11 to 13 pick from the side facing the actor, 5 to 10 from its own. An unknown
// type leaves the list empty.
void BattleModel::targetsOf(int actor, int aimed, int type, bool isMine, Targets& out) const {
  out.n = 0;
  // Every position below is on the grid: the aimed and the acting ones are
  // checked where taken, the rest are made from a row and a column.
  auto at = [this](int p, bool s) -> const BattleUnitRecord& { return side(s)[static_cast<size_t>(p - 1)].rec; };
  auto addIfAlive = [&](int p, bool s) {
    if (at(p, s).alive()) out.add(p);
  };
  // A position off the grid falls through to index 2, here and in row, so the column and row types
  // still produce positions from 1 to 9.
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
      // Aimed at 5 this tries 2, 5 and 8; the row type below tries 4, 5 and 6.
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
        const BattleUnitRecord& u = at(p, isMine);
        const double hp = static_cast<double>(u[UnitKey::hp]);
        const double hpmax = static_cast<double>(u[UnitKey::hpmax]);
        // A maximum of 0 yields NaN or infinity, and neither passes the comparison with best.
        const float share = static_cast<float>(hp / hpmax);
        // The test is <= so that a unit at full health can be chosen when nobody is hurt. It also
        // gives ties to the later position: 50 of 100 on 2 and 100 of 200 on 7 picks 7.
        if (u.alive() && share <= best) {
          best = share;
          choice = p;
        }
      }
      // With no candidate this adds position 0, so the list is not empty; slot() answers null for
      // it.
      out.add(choice);
      break;
    }
    case 10: {
      int32_t least = 2147483647;
      int choice = 0;
      for (int p = 1; p <= 9; ++p) {
        const BattleUnitRecord& u = at(p, isMine);
        const auto rage = static_cast<int32_t>(u[UnitKey::nuqi]);
        // Units without rage are passed over, and the strict < keeps the earlier position on a
        // tie: 40 on both 3 and 6 picks 3.
        if (rage >= 1 && u.alive() && rage < least) {
          least = rage;
          choice = p;
        }
      }
      out.add(choice);
      break;
    }
    case 11: case 12: case 13: {
      // Type 12 gives (12 - 11) * 3 + 1 = 4, hence positions 4 to 6, whatever was aimed at.
      const int first = (type - 11) * 3 + 1;
      for (int p = first; p < first + 3; ++p) addIfAlive(p, !isMine);
      break;
    }
    default:
      break;
  }
}

// The result is compared with a roll, with a percentage of hit points or with the round number,
// depending on the trigger kind. Only rows with levelUpId 7 get the level bonus.
float BattleModel::triggerChance(const SkillRow& row, const BattleUnitRecord& u) const {
  float chance = static_cast<float>(row.triggerParam);
  if (row.levelUpId == 7) {
    chance += services_->skillLevelUpAddBuff(5, static_cast<int>(u[UnitKey::star5level]),
                                             static_cast<int>(u[UnitKey::jineng2]),
                                             static_cast<int>(u[UnitKey::cardid]));
  }
  return chance;
}

// Plans a whole action at once: offset is the start of the next part, and each part moves it on so
// that they play one after another. While skipping it stays 0 and the parts share one moment.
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
    // The roll is drawn only for trigger 11, so other kinds take no number from the seeded
    // sequence. The extra cast shares the rage skill's start and adds no waiting time.
    if (star5.trigger == 11 && static_cast<float>(roll()) < chance5) {
      schedule(offset, StepKind::RunSkill, isMine, a, t, star5Id);
    }
    if (!isSkipping_) offset += 1.2f * f;
  } else {
    if (manualRow > 0) {
      // Each manual level above the first adds one point: parameter 20 at level 3 gives 22. The
      // manual runs at once and does not use up the turn; a star skill or normal attack still
      // follows.
      const float chance = skills_.manual(manualRow).triggerParam + static_cast<float>(manualLevel - 1);
      if (static_cast<float>(roll()) < chance) runMiJi(static_cast<int>(manualRow), a, t, isMine);
    }
    bool fired = false;
    const int kind = star5.trigger;
    if (myStars >= 5) {
      switch (kind) {
        case 2: case 14: fired = static_cast<float>(roll()) < chance5; break;
        case 4:
          // With a chance of 30, a target at 299 of 1000 fires (29900 < 30000) and one at 300 does
          // not. Multiplying instead of dividing also copes with a maximum of 0.
          fired = static_cast<double>(tHp) * 100.0 < static_cast<double>(tHpMax) * static_cast<double>(chance5);
          break;
        case 5:
          fired = static_cast<double>(myHp) * 100.0 < static_cast<double>(myHpMax) * static_cast<double>(chance5);
          break;
        case 7: fired = tStatus == StatusStunned; break;
        // Rolled on every turn of this kind, crit or not, like the kind-10
        // counter; the crit only decides whether the roll counts.
        case 8: fired = static_cast<float>(roll()) < chance5 && critFlag_; break;
        case 9: fired = isMine && roundCount_ == 1; break;
        // Here the parameter is a round number: 3 fires in round 3 and in every later one.
        case 13: fired = static_cast<float>(roundCount_) >= chance5; break;
        default: fired = false; break;
      }
    }
    if (fired) {
      schedule(offset, StepKind::RunSkill, isMine, a, t, star5Id);
      if (!isSkipping_) offset += 1.2f * f;
      // These skills do not replace the normal attack; it is queued to start after them.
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
      // The sides swap: the unit that was hit casts at the actor. Each counter takes 1.8 factors,
      // so several follow one another.
      schedule(offset, StepKind::RunSkill, !isMine, p, a, hit[UnitKey::jineng2]);
      if (!isSkipping_) offset += 1.8f * f;
    }
  }
  // This step keeps the battle going, so it is queued on every path. At factor 0.75 a plain attack
  // without counters puts it 0.9 + 0.15 = 1.05 seconds ahead.
  schedule(offset + 0.2f * f, StepKind::RunTurn);
}

}  // namespace battle
