/*
 * Works out a tower run from counts of stored level rows and acts on it. No current floor is kept
 * here: progressOf turns the counts of cleared floors and claimed chests into a TowerProgress. The
 * view and the checks before a floor tap or a chest claim all read that, so what is drawn and what
 * is accepted follow the same numbers. Grants and records are written inside a ScopedTransaction,
 * and a failed commit is reported as NotSaved. The best floor, "qijubest", is read apart from the
 * run and decides instant clears and sweeps.
 */
#include "src/trials/ChessTowerRules.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"
#include "src/ui/RedDots.h"

using core::textf;

namespace GameDataHelper {

namespace {

constexpr int kEnemiesPerFloor = 6;

int records(int levelType, int playerId) {
  return DataBaseHelper::getRowCountByConditionString(GameSchema::kLevels,
                                                      textf("playerid=%i and leveltype=%i", playerId, levelType));
}

TowerProgress progressOf(int playerId) {
  return TowerProgress::of(records(LevelType::ChessFloor, playerId), records(LevelType::ChessChest, playerId));
}

// Fits the first two floors of a group only; the third also waits on the chest, so towerRows
// builds it itself.
TowerRow floorRow(int n, const TowerProgress& p) {
  TowerRow r;
  r.number = r.tag = n;
  if (n < p.floor) {
    r.name = "levelicondefeated";
    r.stamp = "qijukedi.png";
  } else if (n == p.floor) {
    r.name = "levelicon";
    r.selected = true;
  } else {
    r.name = "levelicondisable";
  }
  return r;
}

}  // namespace

TowerProgress TowerProgress::of(int floorsCleared, int chestsClaimed) {
  TowerProgress p;
  // The cap gives a finished run floor 501, hence group 500 / 3 = 166 and first floor 499, so the
  // last two floors stay in view. In mid-run, floor 6 gives group 5 / 3 = 1 and first floor 4.
  p.floor = std::min(floorsCleared + 1, kTowerFloors + 1);
  p.group = (p.floor - 1) / 3;
  p.firstFloor = 3 * p.group + 1;
  p.chests = chestsClaimed;
  return p;
}

std::vector<TowerRow> towerRows(const TowerProgress& p) {
  const int f1 = p.firstFloor;
  std::vector<TowerRow> rows{floorRow(f1, p), floorRow(f1 + 1, p)};

  TowerRow chest;
  chest.chest = true;
  chest.number = chest.tag = p.group + 1;
  chest.label = "宝箱奖励";
  // The chest stands between the second and third floors: it opens when F reaches the third, and C
  // == g means it is still unclaimed. At F = 6 (g = 1), C = 1 offers chest 2 and C = 2 shows it as
  // claimed.
  if (p.floor == f1 + 2 && p.chests == p.group) {
    chest.name = "leveliconbaoxiang";
    chest.selected = true;
  } else if (p.floor == f1 + 2) {
    chest.name = "leveliconbaoxiangyilingqu";
    chest.stamp = "qijuyilingqu.png";
    chest.chestOpen = true;
  } else {
    chest.name = "leveliconbaoxiangdisable";
  }
  rows.push_back(chest);

  TowerRow third;
  third.number = third.tag = f1 + 2;
  // Selected only once C has passed g, so the frame is never on the chest and on this floor
  // together.
  if (third.number == p.floor && p.chests > p.group) {
    third.name = "levelicon";
    third.selected = true;
  } else if (third.number == p.floor) {
    third.name = "leveliconbaoxiangweilingqu";
  } else {
    third.name = "levelicondisable";
  }
  rows.push_back(third);

  // Must run last, since it overrides the looks set above: with 500 floors cleared and the last
  // chest claimed, row 501 has just been selected. Chest rows are skipped because their number
  // counts chests, not floors.
  for (TowerRow& r : rows) {
    if (r.chest || r.number <= kTowerFloors) continue;
    r.name = "leveliconlocked";
    r.locked = true;
    r.selected = false;
    r.stamp = nullptr;
  }
  return rows;
}

TowerView getTowerView(int playerId) {
  TowerView v;
  v.best = trials::playerInt("qijubest", playerId);
  v.progress = progressOf(playerId);
  v.rows = towerRows(v.progress);
  v.restarts = trials::dailyTries(kChessResets, playerId);
  v.bestStepDot = chengjiurenwuShouldHasHongDian(TaskType::BestChessFloor, playerId);
  const auto enemies = trials::openTable("LevelEnemyIDConfig.csv");
  for (TowerRow& r : v.rows) {
    if (r.chest) continue;
    // A floor takes six consecutive ids and is shown by its first: floor 1 reads id 1, floor 2 id
    // 7, floor 500 id 2995.
    r.enemyId = enemies ? enemies->getIntDataByIDandTitle((r.number - 1) * kEnemiesPerFloor + 1, "ID") : 0;
    r.label = r.locked ? "尚未开放"
                       : textf("第%i层 ", r.number) + g_cardfactorcsvhelper->getDataByIDandTitle(r.enemyId, "CardName");
  }
  return v;
}

FloorResult tapTowerFloor(int floor, int playerId) {
  FloorResult r;
  // The second test is for a finished run, whose current floor 501 would otherwise match.
  if (floor != progressOf(playerId).floor || floor > kTowerFloors) {
    r.outcome = FloorOutcome::NotCurrent;
    return r;
  }
  if (trials::playerInt("qijubest", playerId) >= floor) {
    r.outcome = FloorOutcome::InstantClear;
    const StrZhanLiPinData silver = getYinLiangZhanLiPin(floor, LevelType::ChessFloor, true, playerId);
    const StrZhanLiPinData exp = getExpZhanLiPin(floor, LevelType::ChessFloor, true, playerId);
    r.silver = static_cast<int>(silver.total());
    r.exp = static_cast<int>(exp.total());
    DataBaseHelper::ScopedTransaction tx;
    playerGetResource(ResourceKind::Silver, 0, r.silver, playerId);
    // Read before the experience is granted, as the grant may raise it; going from level 10 to 12
    // pays 40 x 2 = 80 stamina.
    r.fromLevel = trials::playerInt("level", playerId);
    r.toLevel = r.fromLevel;
    if (playerGetExpIsLevelUp(r.exp, playerId)) {
      r.toLevel = trials::playerInt("level", playerId);
      playerGetTiLi(40 * (r.toLevel - r.fromLevel), playerId);
    }
    fubenWinOneBattle(floor, 3, LevelType::ChessFloor, playerId);
    // A fresh result, so the silver and experience worked out above are not reported as paid.
    if (!tx.commit()) return {FloorOutcome::NotSaved};
    return r;
  }
  r.allowed = getCanShangZhenShu(playerId);
  r.placed = DataBaseHelper::getRowCountByConditionString(GameSchema::kCards,
                                                          textf("playerid=%i and companyqiju>0", playerId));
  r.outcome = r.placed != r.allowed ? FloorOutcome::ShortLineup : FloorOutcome::PreBattle;
  return r;
}

// Of the 100 rolls, 14 give yuanbao, 10 a hero fragment, 20 grade pills and 56 silver. A fragment
// carries its hero in the reward's level, where claimTowerChest reads it back.
TrialReward towerChestReward(int roll, int heroDraw) {
  if (roll <= 14) return {ResourceKind::Yuanbao, 0, 50};
  if (roll <= 24) {
    constexpr int n = static_cast<int>(std::size(kChestHeroes));
    // The second modulo keeps a negative draw in range: -1 % 14 is -1, which becomes 13, the last
    // hero in the list.
    return {ResourceKind::HeroFragments, kChestHeroes[((heroDraw % n) + n) % n], 1};
  }
  if (roll <= 44) return {ResourceKind::GradePill, 0, 20};
  return {ResourceKind::Silver, 0, 5000};
}

TowerChestResult claimTowerChest(int chest, int playerId) {
  TowerChestResult r;
  const TowerProgress p = progressOf(playerId);
  if (p.floor != p.firstFloor + 2 || p.chests != p.group || chest != p.group + 1) {
    r.outcome = TowerChestOutcome::NotClaimable;
    return r;
  }
  const int roll = eng::random(1, 100);
  // The range 15..24 must match the fragment band in towerChestReward; a fragment rolled outside
  // it would get draw 0, so hero 14 each time.
  r.reward = towerChestReward(roll, roll >= 15 && roll <= 24 ? eng::rand() : 0);
  DataBaseHelper::ScopedTransaction tx;
  if (r.reward.kind == ResourceKind::HeroFragments) {
    r.hero = r.reward.level;
    playerGetCardSuiPian(r.hero, 1, playerId);
  } else {
    const StoredGrant stored = grantCounted(r.reward.kind, 0, r.reward.count, playerId);
    r.capped = stored.capped;
    r.reward.count = stored.count;
  }
  fubenWinOneBattle(chest, 3, LevelType::ChessChest, playerId);
  if (!tx.commit()) r.outcome = TowerChestOutcome::NotSaved;
  return r;
}

RestartOutcome restartTower(int playerId) {
  trials::DailyTries t = trials::dailyTries(kChessResets, playerId);
  // -1 stands for no limit; left as it is, a used count of 0 would already fail the next test.
  if (t.allowed == -1) t = {0, 1};
  if (t.used >= t.allowed) return RestartOutcome::NoTriesLeft;
  DataBaseHelper::ScopedTransaction tx;
  trials::setTriesUsed(kChessResets, t.used + 1, playerId);
  resetQiJu(playerId);
  return tx.commit() ? RestartOutcome::Restarted : RestartOutcome::NotSaved;
}

bool towerHasFloorsToSweep(int playerId) {
  // With a best of 10, 8 floors cleared gives true; with 9 cleared, floor 10 is current and a tap
  // clears it, so there is nothing to sweep.
  return trials::playerInt("qijubest", playerId) > records(LevelType::ChessFloor, playerId) + 1;
}

SweepDialog towerSweepDialog(int playerId) {
  return {trials::playerInt("qijubest", playerId), trials::minimumSweepVip("SaoQiju"), rules::sql::vipLevel(playerId)};
}

}  // namespace GameDataHelper
