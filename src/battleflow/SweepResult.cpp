/*
 * Works out what a sweep pays, lists it as reward cells and books it when it is claimed.
 * computeSweep draws everything once into a tally; sweepCells and claimSweep only read that tally,
 * so what is shown and what is granted come from the same rolls. The claim runs in one
 * transaction, of which a refusal or a failed save keeps nothing. The dungeon and city defence
 * sweeps also collect figures in globals, which they reset first, so two computations must not
 * overlap.
 */
#include "src/battleflow/SweepResult.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "src/battleflow/DropRolls.h"
#include "src/battleflow/ResultDice.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/TiLiRegeneration.h"

namespace GameDataHelper {

namespace {

using core::textf;

constexpr int kSweepsAtOnce = 10;
constexpr int kHighestSweptFloor = 500;
constexpr int kHighestSweptWave = 200;
// The level type that records a claimed chest of the tower.
constexpr int kTowerChest = 5;

int playerValue(int playerId, const char* column) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, column);
}

// attemptsLeft and applyClaim both build their condition here, so the row whose attempts are
// counted is the row that is charged.
std::string recordOf(int playerId, int level, int levelType) {
  return textf("playerid=%i and level=%i and leveltype=%i", playerId, level, levelType);
}

// Attempts left today on a level record, at most `cap` (0: no cap).  No
// record, or an allowance already used up, leaves none: never fewer than 0,
// so a sweep can never turn into a refund.
int attemptsLeft(int playerId, int level, int levelType, int cap) {
  const std::string where = recordOf(playerId, level, levelType);
  if (DataBaseHelper::getDataIDByConditionString(GameSchema::kLevels, where) == 0) return 0;
  const int64_t left = DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kLevels, "totalcount", where) -
                       DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kLevels, "todaycount", where);
  if (left <= 0) return 0;
  // With 15 attempts a day and 2 used, 13 are left: a cap of 10 gives 10, a cap of 0 gives 13.
  return cap > 0 && left > cap ? cap : rules::clampToInt(left);
}

// Fills one tally: the method for the sweep's kind runs first, then finish. Tally and dice are
// held by reference and must outlive the object.
class Sweep {
 public:
  Sweep(SweepTally& t, ResultDice& dice, int playerId) : t_(t), dice_(dice), pid_(playerId) {}
  void chessFloors();
  void level(int levelType);
  void dungeonCity();
  void cityDefence();
  // Must come last, since dungeonCity still multiplies the parts it adds up. Chest silver joins
  // only here, so the tally also keeps it apart for its own cell. Silver is clamped to the int
  // range.
  void finish() {
    t_.silver = rules::clampToInt(t_.silverBase + t_.silverBonus + t_.chestSilver);
    t_.exp = t_.expBase + t_.expBonus;
  }

 private:
  // Adds one battle's silver and experience of level `index`.
  void addBase(int index, int levelType) {
    const StrZhanLiPinData s = getYinLiangZhanLiPin(index, levelType, true, pid_);
    const StrZhanLiPinData e = getExpZhanLiPin(index, levelType, true, pid_);
    t_.silverBase += s.baseCount;
    // The cast makes the addition itself 64 bits wide, so two large bonuses can't overflow before
    // they reach the sum.
    t_.silverBonus += static_cast<int64_t>(s.xiakeBonus) + s.menpaiBonus;
    t_.expBase += e.baseCount;
    t_.expBonus += static_cast<int64_t>(e.xiakeBonus) + e.menpaiBonus;
    // The bonus texts are overwritten by each call, so the tally ends with those of the last
    // battle added.
    t_.silverText = s.bonusText;
    t_.expText = e.bonusText;
  }
  void eliteFragments();

  SweepTally& t_;
  ResultDice& dice_;
  int pid_;
};

void Sweep::chessFloors() {
  // The number of records stands for the highest floor already passed, which holds as long as
  // floors are recorded without gaps.
  const int passed =
      DataBaseHelper::getRowCountByConditionString(GameSchema::kLevels, textf("playerid=%i and leveltype=4", pid_));
  const int best = playerValue(pid_, "qijubest");
  t_.count = best;
  // Only floors above those recorded pay: with 12 recorded and a best of 20, floors 13 to 20 are
  // added. If the best isn't above the recorded count, nothing is.
  for (int f = passed + 1; f <= std::min(best, kHighestSweptFloor); ++f) addBase(f, LevelType::ChessFloor);
  const int claimed = DataBaseHelper::getRowCountByConditionString(GameSchema::kLevels,
                                                                   textf("playerid=%i and leveltype=%i", pid_, kTowerChest));
  // Every third floor has a chest, and only unclaimed ones are drawn: a best of 20 gives 20 / 3 =
  // 6 chests, so with 4 claimed, chests 5 and 6 are rolled.
  for (int k = claimed + 1; k <= best / 3; ++k) {
    const int r = dice_.roll(1, 100);
    // The bounds are cumulative: of 100 values, 14 give yuanbao, 10 a hero fragment with an id
    // from 14 to 22, 20 give pills and the remaining 56 silver.
    if (r <= 14)
      t_.yuanbao += 50;
    else if (r <= 24)
      t_.cardIds.push_back(14 + dice_.pick(9));
    else if (r <= 44)
      t_.gradePills += 20;
    else
      t_.chestSilver += 5000;
  }
}

void Sweep::level(int levelType) {
  const int L = t_.level;
  // With no attempts left both loops below are skipped and the tally pays nothing.
  t_.count = attemptsLeft(pid_, L, levelType, kSweepsAtOnce);
  for (int i = 0; i < t_.count; ++i) addBase(L, levelType);
  for (int i = 0; i < t_.count; ++i) {
    t_.pills1 += getJingYanDanZhanLiPin(L, levelType, true, 1, dice_).baseCount;
    t_.pills2 += getJingYanDanZhanLiPin(L, levelType, true, 2, dice_).baseCount;
    // Both level types give experience pills. Grade pills, yuanbao and gems come from the main
    // line only, scrolls and hero fragments from elite levels only.
    if (levelType == LevelType::MainLine) {
      t_.gradePills += getShengJieDanZhanLiPin(L, levelType, true, dice_).baseCount;
      t_.yuanbao += getYuanBaoZhanLiPin(L, levelType, true, dice_).baseCount;
      const int g = getShengJieBaoShiZhanLiPin(L, levelType, true, dice_).baseCount;
      if (g > 0) {
        t_.gemLevel = g;
        // A gem result above 0 is the gem's level, and it gives one gem of each of the three
        // kinds.
        for (int& n : t_.gems) ++n;
      }
    } else {
      const int s = getShengJieJuanZhouZhanLiPin(L, levelType, true, dice_).baseCount;
      if (s > 0) {
        const int k = g_shengjiejuanzhoucsvhelper->getIntDataByIDandTitle(s, "JuanLeibieID");
        // The scroll's kind becomes an index: 1 goes to 0, 2 to 1 and anything else to 2. The
        // index is later added to AttackScroll, so the order here must match the order of those
        // resource kinds.
        ++t_.scrolls[k == 1 ? 0 : k == 2 ? 1 : 2];
        t_.scrollLevel = g_shengjiejuanzhoucsvhelper->getIntDataByIDandTitle(s, "BaoColor");
      }
      eliteFragments();
    }
  }
}

void Sweep::eliteFragments() {
  CSVHelper fragments;
  fragments.openAndResolveFile("JingYingFuBenSuiPian.csv");
  // The two fragments are rolled independently, so one run can give none, one or both.
  for (const char* n : {"1", "2"}) {
    if (dice_.roll(1, 100) < fragments.getIntDataByIDandTitle(t_.chapter, std::string("DiaoGai") + n))
      t_.cardIds.push_back(fragments.getIntDataByIDandTitle(t_.chapter, std::string("CardID") + n));
  }
}

void Sweep::dungeonCity() {
  const int city = t_.chapter;
  t_.count = attemptsLeft(pid_, city, LevelType::Dungeon, 0);
  // One run's battles: each floor's enemies and its boss.
  for (int f = 1; f <= 5; ++f) {
    // Each floor has 10 to 16 encounters, which makes 6 to 9 battles: n / 2 enemies and the boss.
    const int n = dice_.roll(10, 16);
    for (int i = 0; i < n / 2 + 1; ++i) addBase(rules::dungeonLevelIndex(city, f), LevelType::Dungeon);
  }
  // The sums so far cover one run and are multiplied by the attempts left; with none left they
  // become 0.
  t_.silverBase *= t_.count;
  t_.silverBonus *= t_.count;
  t_.expBase *= t_.count;
  t_.expBonus *= t_.count;
  // One run's loot, drawn apart from the battles counted above.
  g_dixiachengenemybonus.clear();
  for (int f = 1; f <= 5; ++f) {
    const int n = dice_.roll(10, 16);
    bool merchant = false;
    for (int i = 0; i < n; ++i) {
      // The first half and the last encounter are battles. With n = 10 these are 0 to 4 and 9,
      // which leaves 5 to 8 for the other finds.
      if (i < n / 2 || i == n - 1) {
        getDiXiaChengLevelBonus(city, f, pid_);
        continue;
      }
      const int r = dice_.roll(0, 9);
      // At most one merchant is met on a floor, and he adds nothing to the loot. After him a
      // further 0 or 1 fails both tests and ends in the last branch, together with 5 to 9.
      if (r <= 1 && !merchant)
        merchant = true;
      else if (r >= 2 && r <= 4)
        getDiXiaChengBaoXiangBonus(city, f, pid_);
      else
        getDiXiaChengQianDaiBonus(city, f, pid_);
    }
  }
  // Silver and experience are the battles' above; the rest, every run alike.
  for (const BonusEntry& e : g_dixiachengenemybonus) {
    // An entry with count 2 over 3 runs gives 6: added to the yuanbao, or stored as 6 copies of
    // the id, which countIds later folds back into one count.
    const int times = valueOf(e, "count") * t_.count;
    std::vector<int>* ids = nullptr;
    switch (valueOf(e, "type")) {
      case kLootYuanbao: t_.yuanbao += times; break;
      case kLootArtifact: ids = &t_.artifactIds; break;
      case kLootManual: ids = &t_.manualIds; break;
      case kLootHeroFragment: ids = &t_.cardIds; break;
      default: break;
    }
    // A negative count would turn into a huge length when cast to size_t, so it is raised to 0
    // first.
    if (ids) ids->insert(ids->end(), static_cast<size_t>(std::max(times, 0)), valueOf(e, "id"));
  }
}

void Sweep::cityDefence() {
  const int best = playerValue(pid_, "xiangyangbest");
  // These counters are globals and the loop only adds to them, so they have to start at 0.
  g_zhanxygetyuanbao = g_zhanxygetexp = g_zhanxygetyinliang = 0;
  for (int w = 1; w <= std::min(best, kHighestSweptWave); ++w) {
    for (int kill = 0; kill < 6; ++kill) {
      // Each kill in wave w adds 100 * w + 2000 silver, so the six kills of wave 1 come to 6 *
      // 2100 = 12600.
      g_zhanxygetyinliang += 100 * w + 2000;
      g_zhanxygetexp += w + 10;
      // The second roll is drawn only when the first gives 1, so a kill has a chance of 1/4 *
      // 4/100, or 1 in 100, for 10 yuanbao.
      if (dice_.roll(1, 4) == 1 && dice_.roll(1, 100) <= 4) g_zhanxygetyuanbao += 10;
    }
  }
  // Called once for the whole run, not per wave; the tally's silver and experience come from this
  // call, its yuanbao straight from the counter.
  addBase(best, LevelType::CityDefence);
  t_.yuanbao = g_zhanxygetyuanbao;
}

// The three kinds from `kind` on (attack, defence, life), all at one level.
void grantEach(int kind, int level, const int (&counts)[3], int playerId) {
  // Relies on the three resource kinds having consecutive values in the order of the counts.
  for (int i = 0; i < 3; ++i)
    if (counts[i] > 0) playerGetResource(kind + i, level, counts[i], playerId);
}

}  // namespace

// Only computes; claimSweep does the granting. An unknown kind is logged and gives a tally that
// sweepCells shows as no cells and applyClaim refuses.
SweepTally computeSweep(int kind, int level, int chapter, int lineup, ResultDice& dice, int playerId) {
  {
    // Reading the line-up's sums stores the heroes' power: one unit of its own.
    DataBaseHelper::ScopedTransaction tx;
    g_teamdatamap = getTeamDataMap(lineup, playerId);
    tx.commit();
  }
  SweepTally t;
  t.kind = kind;
  t.level = level;
  t.chapter = chapter;
  Sweep s(t, dice, playerId);
  switch (kind) {
    case ResultKind::ChessSweep: s.chessFloors(); break;
    case ResultKind::MainLineSweep: s.level(LevelType::MainLine); break;
    case ResultKind::EliteSweep: s.level(LevelType::Elite); break;
    case ResultKind::DungeonSweep: s.dungeonCity(); break;
    case ResultKind::CityDefenceSweep: s.cityDefence(); break;
    default: eng::logAt(eng::LogLevel::Error, "no sweep of result kind %i", kind); break;
  }
  s.finish();
  return t;
}

// Cells stand in the order of the add calls, and counts below 1 make no cell. The silver and
// experience of the battles get none; the chess sweep shows its chest silver alone.
std::vector<ResultDrop> sweepCells(const SweepTally& t) {
  std::vector<ResultDrop> cells;
  auto add = [&](int kind, int level, int count, int id = 0) {
    if (count >= 1) cells.push_back({kind, level, count, id});
  };
  auto addIds = [&](int kind, const std::vector<int>& ids) {
    // Repeated ids share a cell: 15, 20, 15 become one cell for 15 with count 2 and one for 20
    // with count 1.
    for (const IdCount& c : countIds(ids)) add(kind, 0, c.count, c.id);
  };
  switch (t.kind) {
    case ResultKind::ChessSweep:
      add(ResourceKind::Yuanbao, 0, t.yuanbao);
      add(ResourceKind::GradePill, 0, t.gradePills);
      add(ResourceKind::Silver, 0, t.chestSilver);
      addIds(ResourceKind::HeroFragments, t.cardIds);
      break;
    case ResultKind::MainLineSweep:
      add(ResourceKind::ExpPill, 1, t.pills1);
      add(ResourceKind::ExpPill, 2, t.pills2);
      add(ResourceKind::GradePill, 0, t.gradePills);
      for (int i = 0; i < 3; ++i) add(ResourceKind::AttackGem + i, t.gemLevel, t.gems[i]);
      add(ResourceKind::Yuanbao, 0, t.yuanbao);
      break;
    case ResultKind::EliteSweep:
      add(ResourceKind::ExpPill, 1, t.pills1);
      add(ResourceKind::ExpPill, 2, t.pills2);
      for (int i = 0; i < 3; ++i) add(ResourceKind::AttackScroll + i, t.scrollLevel, t.scrolls[i]);
      addIds(ResourceKind::HeroFragments, t.cardIds);
      break;
    case ResultKind::DungeonSweep:
      add(ResourceKind::Yuanbao, 0, t.yuanbao);
      addIds(ResourceKind::Artifact, t.artifactIds);
      addIds(ResourceKind::Manual, t.manualIds);
      addIds(ResourceKind::HeroFragments, t.cardIds);
      break;
    case ResultKind::CityDefenceSweep:
      add(ResourceKind::Yuanbao, 0, t.yuanbao);
      break;
    default:
      break;
  }
  return cells;
}

namespace {

// The tally's yuanbao; the claim says when the cap kept part of them.
void grantYuanbao(int yuanbao, int pid, SweepClaim& out) {
  if (grantCounted(ResourceKind::Yuanbao, 0, yuanbao, pid).capped) out.capped = true;
}

// The claim's records and grants by kind; false when it is refused.
bool applyClaim(const SweepTally& t, int pid, SweepClaim& out) {
  switch (t.kind) {
    case ResultKind::MainLineSweep:
    case ResultKind::EliteSweep: {
      const bool main = t.kind == ResultKind::MainLineSweep;
      const int type = main ? LevelType::MainLine : LevelType::Elite;
      // Stamina is priced per attempt: 10 attempts cost 60 on the main line and 120 on elite
      // levels. The check stands before the first write of the case.
      const int need = t.count * (main ? 6 : 12);
      if (currentTiLi(pid) < need) {
        out.outcome = SweepClaim::Outcome::ShortOfStamina;
        return false;
      }
      playerGetTiLi(-need, pid);
      const std::string where = recordOf(pid, t.level, type);
      const int64_t today = DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kLevels, "todaycount", where);
      DataBaseHelper::updateCellDataByCondistionString(GameSchema::kLevels, "todaycount",
                                                       textf("%i", rules::clampToInt(today + t.count)), where);
      playerGetResource(ResourceKind::ExpPill, 1, t.pills1, pid);
      playerGetResource(ResourceKind::ExpPill, 2, t.pills2, pid);
      if (main) {
        playerGetResource(ResourceKind::GradePill, 0, t.gradePills, pid);
        grantEach(ResourceKind::AttackGem, t.gemLevel, t.gems, pid);
        grantYuanbao(t.yuanbao, pid, out);
      } else {
        grantEach(ResourceKind::AttackScroll, t.scrollLevel, t.scrolls, pid);
        grantHeroFragments(t.cardIds, pid);
      }
      break;
    }
    case ResultKind::ChessSweep: {
      const int best = playerValue(pid, "qijubest");
      // Goes over the floors from 1 up, including those already recorded, while the tally pays
      // only for the ones above the recorded count.
      for (int f = 1; f <= best; ++f) fubenWinOneBattle(f, 3, LevelType::ChessFloor, pid);
      for (int k = 1; k <= best / 3; ++k) fubenWinOneBattle(k, 3, kTowerChest, pid);
      grantYuanbao(t.yuanbao, pid, out);
      playerGetResource(ResourceKind::GradePill, 0, t.gradePills, pid);
      grantHeroFragments(t.cardIds, pid);
      break;
    }
    case ResultKind::DungeonSweep:
      for (int i = 0; i < t.count; ++i) {
        fubenWinOneBattle(t.chapter, 0, LevelType::Dungeon, pid);
        addOneTimeForMeiRiRenWu(6, pid);
      }
      grantYuanbao(t.yuanbao, pid, out);
      grantHeroFragments(t.cardIds, pid);
      for (int id : t.artifactIds) playerGetShenQiMiji(id, ResourceKind::Artifact, 1, 1, pid);
      for (int id : t.manualIds) playerGetShenQiMiji(id, ResourceKind::Manual, 1, 1, pid);
      break;
    case ResultKind::CityDefenceSweep: {
      // One attempt, however many waves the sweep covered.
      const std::string where = textf("playerid=%i and type=29", pid);
      const int64_t today =
          DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kDailyCounters, "todaycount", where);
      DataBaseHelper::updateCellDataByCondistionString(GameSchema::kDailyCounters, "todaycount",
                                                       textf("%i", rules::clampToInt(today + 1)), where);
      grantYuanbao(t.yuanbao, pid, out);
      break;
    }
    default:
      return false;
  }
  playerGetResource(ResourceKind::Silver, 0, t.silver, pid);
  // Experience comes after the charge, so the stamina of a level gained by this sweep can't help
  // to pay for it.
  out.level = grantPlayerExpWithStamina(t.exp, pid);
  return true;
}

}  // namespace

SweepClaim claimSweep(const SweepTally& t, int playerId) {
  SweepClaim out;
  const bool counted = t.kind == ResultKind::MainLineSweep || t.kind == ResultKind::EliteSweep ||
                       t.kind == ResultKind::DungeonSweep;
  // Only these three kinds depend on attempts; the chess and city defence sweeps go on whatever
  // their count.
  if (counted && t.count <= 0) return out;  // NothingLeft
  DataBaseHelper::ScopedTransaction tx;
  // The outcome was set by applyClaim or is still the initial one, so it is returned as it stands.
  if (!applyClaim(t, playerId, out)) {
    tx.rollback();
    return out;
  }
  if (!tx.commit()) {
    eng::logAt(eng::LogLevel::Error, "the claim of a sweep (kind %i) was not saved; nothing of it was kept", t.kind);
    // Built anew, so that a level rise or a cap noted during the lost grants doesn't reach the
    // caller.
    out = SweepClaim{SweepClaim::Outcome::NotSaved, {}};
    return out;
  }
  out.outcome = SweepClaim::Outcome::Claimed;
  return out;
}

}  // namespace GameDataHelper
