/*
 * Turns a finished fight into stored records and grants, and collects what the result panel shows
 * of them. The globals are first copied into a FoughtBattle; settleFoughtBattle then opens the
 * transaction, fills the team data and runs one Settlement. Daily fights take a path of their own
 * with a single reward scaled by the damage, while the other types go through records, rating,
 * base rewards and drops in that order. The steps share one result object, and later steps read
 * what earlier ones put there.
 */
#include "src/battleflow/FoughtResult.h"

#include "engine/base/Log.h"
#include "src/battleflow/DropRolls.h"
#include "src/battleflow/ResultDice.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/RuleArithmetic.h"

namespace GameDataHelper {

namespace {

using core::textf;

int playerValue(int playerId, const char* column) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, column);
}

// Raises a best-so-far column of the player to the level; true when it rose.
bool raiseBest(int playerId, const char* column, int level) {
  // Reaching the stored best again is no rise: with 12 stored, level 12 returns false without a
  // write, and level 13 is written and returns true.
  if (playerValue(playerId, column) >= level) return false;
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, column, textf("%i", level));
  return true;
}

// Opens and parses the table on each call, which suits single values; code that reads several
// columns keeps a CSVHelper of its own.
int tableInt(const char* fileName, int row, const char* column) {
  CSVHelper table;
  table.openAndResolveFile(fileName);
  return table.getIntDataByIDandTitle(row, column);
}

// The cast cuts the fraction off: 75 at 50 percent gives 37, not 38.
int64_t scaled(int64_t value, int percent) {
  return static_cast<int64_t>(static_cast<double>(value) * percent * 0.01);
}

// Serves one fight and one call of run(): a second call would grant everything again and append to
// the same out_. It keeps references to the fight and the dice, so both must outlive it.
class Settlement {
 public:
  Settlement(const FoughtBattle& f, ResultDice& dice, int playerId) : f_(f), dice_(dice), pid_(playerId) {}
  FoughtResult run();

 private:
  void beast();
  void records();
  int bookPieces();
  void rating();
  void baseRewards();
  void drops();
  void mainLineDrops();
  void eliteDrops();
  void dungeonDrops();
  void sectDrops();
  // Grants a count of a kind and shows it as a drop; nothing for 0.
  void drop(int kind, int level, int count, int id = 0);

  const FoughtBattle& f_;
  ResultDice& dice_;
  int pid_;
  FoughtResult out_;
};

// Fragments, artifacts, manuals and fortunes are granted by id at the count asked for. Other kinds
// go through grantCounted, which may store less, and the stored count is then the one shown.
void Settlement::drop(int kind, int level, int count, int id) {
  if (count <= 0) return;
  switch (kind) {
    case ResourceKind::HeroFragments: playerGetCardSuiPian(id, count, pid_); break;
    case ResourceKind::Artifact:
    case ResourceKind::Manual: playerGetShenQiMiji(id, kind, count, level, pid_); break;
    case ResourceKind::Fortune: playerGetQiYuan(id, count, level, pid_); break;
    default: {
      const StoredGrant stored = grantCounted(kind, level, count, pid_);
      // The flag is only ever raised here, so a later grant that fits does not clear it.
      if (stored.capped) out_.capped = true;
      if (stored.count <= 0) return;  // the cap kept it whole: no slot shows it
      count = stored.count;
      break;
    }
  }
  out_.drops.push_back({kind, level, count, id});
}

// Base rewards must come before drops, because the dungeon's loot list takes its silver and
// experience amounts from out_.silver and out_.exp. Rating runs after a loss too, since the city
// defence records its best wave there.
FoughtResult Settlement::run() {
  if (f_.levelType == LevelType::Daily) {
    beast();
  } else {
    out_.defeat = !f_.win;
    if (f_.win) records();
    rating();
    baseRewards();
    drops();
    out_.hints = !f_.win;
  }
  return out_;
}

// Does not look at f_.win: the share of life taken scales the reward, and anything below 100
// brings up the hints.
void Settlement::beast() {
  const int p = f_.value;
  out_.beast = true;
  out_.beastPercent = p;
  fubenWinOneBattle(f_.level, p, LevelType::Daily, pid_);
  // Seven difficulties per beast, one reward row per difficulty.
  const int row = (f_.level - 1) % 7 + 1;
  const char* table = "RiChangFuBenJiangLi.csv";
  // Levels 1..7 pay silver, 8..14 experience pills, 15..21 player experience and higher ones
  // yuanbao. Level 10, for example, pays pills from row (10 - 1) % 7 + 1 = 3. Silver is looked up
  // by the level itself and does not use the row.
  if (f_.level <= 7) {
    out_.silver = getYinLiangZhanLiPin(f_.level, LevelType::Daily, true, pid_);
    const int64_t n = scaled(out_.silver.baseCount, p);
    // Base and bonus are scaled apart because the panel gets them as two numbers, and what is paid
    // is their sum. At 50 percent a base of 101 and a bonus of 51 pay 50 + 25 = 75. The cast
    // widens the addition to 64 bits. out_.silver itself keeps the unscaled values.
    out_.beastSilverBonus = scaled(static_cast<int64_t>(out_.silver.xiakeBonus) + out_.silver.menpaiBonus, p);
    playerGetResource(ResourceKind::Silver, 0, rules::clampToInt(n + out_.beastSilverBonus), pid_);
    out_.beastReward = {ResourceKind::Silver, 0, rules::clampToInt(n), 0};
  } else if (f_.level <= 14) {
    const int n = rules::clampToInt(scaled(tableInt(table, row, "Jingyandan"), p));
    playerGetResource(ResourceKind::ExpPill, 3, n, pid_);
    out_.beastReward = {ResourceKind::ExpPill, 3, n, 0};
  } else if (f_.level <= 21) {
    const int n = rules::clampToInt(scaled(tableInt(table, row, "PlayerExp"), p));
    out_.level = grantPlayerExpWithStamina(n, pid_);
    out_.beastReward = {ResultDrop::kPlayerExp, 0, n, 0};
  } else {
    const int n = rules::clampToInt(scaled(tableInt(table, row, "Yuanbao"), p));
    const StoredGrant stored = grantCounted(ResourceKind::Yuanbao, 0, n, pid_);
    out_.capped = stored.capped;
    // Shows the stored count instead of n, so the panel does not promise yuanbao that the cap held
    // back.
    out_.beastReward = {ResourceKind::Yuanbao, 0, stored.count, 0};
  }
  out_.hints = p < 100;
}

// Called for wins only. The achievement advances only when the best level rises, while the daily
// quest of the main line and elite levels counts each win, replays included.
void Settlement::records() {
  switch (f_.levelType) {
    case LevelType::MainLine:
      if (raiseBest(pid_, "lastpastlevel", f_.level)) addOneTimeForChengJiuRenWu(12, 0, pid_);
      addOneTimeForMeiRiRenWu(1, pid_);
      out_.bookPieces = bookPieces();
      // Unlike the best level, this is passed on after each win, so a replay hands over its star
      // value as well.
      fubenWinOneBattle(f_.level, f_.value, LevelType::MainLine, pid_);
      break;
    case LevelType::Elite:
      if (raiseBest(pid_, "lastpassleveljingying", f_.level)) addOneTimeForChengJiuRenWu(13, 0, pid_);
      addOneTimeForMeiRiRenWu(2, pid_);
      fubenWinOneBattle(f_.level, f_.value, LevelType::Elite, pid_);
      break;
    case LevelType::ChessFloor:
      // This achievement is given the floor reached, where the main line and elite ones above pass
      // 0.
      if (raiseBest(pid_, "qijubest", f_.level)) addOneTimeForChengJiuRenWu(TaskType::BestChessFloor, f_.level, pid_);
      fubenWinOneBattle(f_.level, f_.value, LevelType::ChessFloor, pid_);
      break;
    case LevelType::SectConquest:
      YiTongJiangHuLevelRecordStatusUpdate(f_.level, 1, f_.now, pid_);
      break;
    // Dungeon floors and the city defence end up here and record nothing at this step.
    default:
      break;
  }
}

int Settlement::bookPieces() {
  // The last level of a chapter pays once per chapter, on its first clear in
  // chapter order.
  if (f_.level % 15 != 0 || playerValue(pid_, "tsgotcharpter") >= f_.chapter) return 0;
  // With chapter 2 and a stored 1, level 30 gets this far, since 30 % 15 is 0. The column then
  // becomes 2, so winning level 30 again returns 0. Pieces and column are written in the same
  // transaction, so neither is kept without the other.
  const int n = tableInt("TianShuChanChu.csv", f_.chapter, "TianGet");
  playerGetResource(ResourceKind::BookPieces, 0, n, pid_);
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, pid_, "tsgotcharpter", textf("%i", f_.chapter));
  return n;
}

void Settlement::rating() {
  if (f_.levelType == LevelType::CityDefence) {
    // The best wave counts whether the run ended by a fall or a quit.
    if (raiseBest(pid_, "xiangyangbest", f_.level))
      addOneTimeForChengJiuRenWu(TaskType::BestDefenceWave, f_.level, pid_);
    out_.rating = FoughtResult::Rating::Wave;
    out_.wave = f_.level;
    return;
  }
  if (f_.levelType == LevelType::SectConquest) {
    // A lost sect fight leaves the rating at None and grants no points.
    if (!f_.win) return;
    out_.fortunePoints = tableInt("YiTongJiangHuMenPai.csv", f_.level, "QiYuan");
    playerGetResource(ResourceKind::FortunePoints, 0, out_.fortunePoints, pid_);
    out_.rating = FoughtResult::Rating::FortunePoints;
    return;
  }
  // Main line, elite, chess and dungeon fights arrive here, won or lost, and show f_.value as
  // stars.
  out_.rating = FoughtResult::Rating::Stars;
  out_.stars = f_.value;
}

void Settlement::baseRewards() {
  // A dungeon floor pays by the index of the city and floor: 5 x city + floor.
  const int index = f_.levelType == LevelType::Dungeon ? rules::dungeonLevelIndex(f_.chapter, f_.level) : f_.level;
  out_.baseRewards = true;
  // The win flag goes into both amounts, so this step also runs for a lost fight. Floor 3 of
  // dungeon city 2 is looked up as 5 x 2 + 3 = 13.
  out_.silver = getYinLiangZhanLiPin(index, f_.levelType, f_.win, pid_);
  playerGetResource(ResourceKind::Silver, 0, rules::clampToInt(out_.silver.total()), pid_);
  out_.exp = getExpZhanLiPin(index, f_.levelType, f_.win, pid_);
  out_.level = grantPlayerExpWithStamina(out_.exp.total(), pid_);
  // Read after the experience has been granted, so the bar shows the new state.
  out_.bar = getPlayerLevelBar(pid_);
}

void Settlement::drops() {
  switch (f_.levelType) {
    case LevelType::MainLine: mainLineDrops(); break;
    case LevelType::Elite: eliteDrops(); break;
    case LevelType::Dungeon: dungeonDrops(); break;
    case LevelType::CityDefence:
      out_.dropSection = true;
      drop(ResourceKind::Yuanbao, 0, f_.cityYuanbao);
      break;
    case LevelType::SectConquest: sectDrops(); break;
    default: break;
  }
}

// All five draws are made before the first grant. The order of the draws fixes which random number
// each reward gets, and the order of the drop calls fixes the slots: yuanbao is drawn fourth but
// shown last. Moving a line in either group changes one of the two.
void Settlement::mainLineDrops() {
  out_.dropSection = true;
  const int L = f_.level;
  const bool w = f_.win;
  const int a = getJingYanDanZhanLiPin(L, LevelType::MainLine, w, 1, dice_).baseCount;
  const int b = getJingYanDanZhanLiPin(L, LevelType::MainLine, w, 2, dice_).baseCount;
  const int c = getShengJieDanZhanLiPin(L, LevelType::MainLine, w, dice_).baseCount;
  const int d = getYuanBaoZhanLiPin(L, LevelType::MainLine, w, dice_).baseCount;
  const int g = getShengJieBaoShiZhanLiPin(L, LevelType::MainLine, w, dice_).baseCount;
  drop(ResourceKind::ExpPill, 1, a);
  drop(ResourceKind::ExpPill, 2, b);
  // Here g is the gems' item level and not a count, so it is passed as the level with a count of
  // 1.
  drop(ResourceKind::GradePill, 0, c);
  // One gem of each kind, all of the drawn grade.
  if (g > 0) {
    drop(ResourceKind::AttackGem, g, 1);
    drop(ResourceKind::DefenceGem, g, 1);
    drop(ResourceKind::LifeGem, g, 1);
  }
  drop(ResourceKind::Yuanbao, 0, d);
}

void Settlement::eliteDrops() {
  out_.dropSection = true;
  const int L = f_.level;
  const bool w = f_.win;
  drop(ResourceKind::ExpPill, 1, getJingYanDanZhanLiPin(L, LevelType::Elite, w, 1, dice_).baseCount);
  drop(ResourceKind::ExpPill, 2, getJingYanDanZhanLiPin(L, LevelType::Elite, w, 2, dice_).baseCount);
  const int s = getShengJieJuanZhouZhanLiPin(L, LevelType::Elite, w, dice_).baseCount;
  // s is a row of the scroll table, 0 when nothing dropped. The row supplies the scroll's kind and
  // its level; a kind number other than 1 or 2 is taken as a life scroll.
  if (s > 0) {
    const int k = g_shengjiejuanzhoucsvhelper->getIntDataByIDandTitle(s, "JuanLeibieID");
    const int kind = k == 1 ? ResourceKind::AttackScroll : k == 2 ? ResourceKind::DefenceScroll : ResourceKind::LifeScroll;
    drop(kind, g_shengjiejuanzhoucsvhelper->getIntDataByIDandTitle(s, "BaoColor"), 1);
  }
  CSVHelper fragments;
  fragments.openAndResolveFile("JingYingFuBenSuiPian.csv");
  // Two separate chances for the chapter's two fragment cards, so a win can give both, one or
  // none.
  for (const char* n : {"1", "2"}) {
    const int card = fragments.getIntDataByIDandTitle(f_.chapter, std::string("CardID") + n);
    // A drop number of D gives (D - 1) in 100.
    const int r = dice_.roll(1, 100);
    // The roll is made before the win is tested, so a lost fight uses up the same two draws. A
    // drop number of 1 or less never pays, because the lowest roll is 1.
    if (w && r < fragments.getIntDataByIDandTitle(f_.chapter, std::string("DiaoGai") + n))
      drop(ResourceKind::HeroFragments, 0, 1, card);
  }
}

void Settlement::dungeonDrops() {
  out_.dropSection = true;
  out_.dropsInOneRow = true;
  if (!f_.win) return;
  for (const BonusEntry& e : f_.dungeonLoot) {
    const int count = valueOf(e, "count"), id = valueOf(e, "id");
    // Remembering the size shows afterwards whether drop() added a slot. If grantCounted stores 4
    // of 10 yuanbao, the new slot holds 4 and that count goes into the loot list; if it stores
    // none, no slot appears and stored stays 0.
    const size_t dropped = out_.drops.size();
    int stored = 0;
    switch (valueOf(e, "type")) {
      // Silver and experience are the base rewards, paid as they stand.
      case kLootSilver: stored = rules::clampToInt(out_.silver.total()); break;
      case kLootPlayerExp: stored = rules::clampToInt(out_.exp.total()); break;
      case kLootYuanbao: drop(ResourceKind::Yuanbao, 0, count); break;
      case kLootArtifact: drop(ResourceKind::Artifact, 1, count, id); break;
      case kLootManual: drop(ResourceKind::Manual, 1, count, id); break;
      case kLootHeroFragment: drop(ResourceKind::HeroFragments, 0, count, id); break;
      default: break;
    }
    if (out_.drops.size() > dropped) stored = out_.drops.back().count;
    // Leaves out entries that stored nothing, which includes loot of a type not handled above.
    if (stored <= 0) continue;
    // Works on a copy because the fight is held const; the other fields of the entry stay as they
    // were.
    BonusEntry shown = e;
    shown["count"] = stored;
    out_.dungeonLoot.push_back(shown);
  }
}

void Settlement::sectDrops() {
  out_.dropSection = true;
  if (!f_.win) return;
  CSVHelper sects;
  sects.openAndResolveFile("YiTongJiangHuMenPai.csv");
  const int L = f_.level;
  // The four fixed rewards come straight from the sect's row, and a column holding 0 gives no
  // slot.
  drop(ResourceKind::ExpPill, 3, sects.getIntDataByIDandTitle(L, "SanjijingyandanNum"));
  drop(ResourceKind::Yuanbao, 0, sects.getIntDataByIDandTitle(L, "YuanBao"));
  drop(ResourceKind::GradePill, 0, sects.getIntDataByIDandTitle(L, "ShengjiedanNum"));
  drop(ResourceKind::UniversalFragment, 0, sects.getIntDataByIDandTitle(L, "WanNengSuiPian"));
  // The fortune: ten sects share a set; 45 % none, then one, two or three.
  const int r = dice_.roll(1, 100);
  // Rolls 46..75 give one (30 %), 76..90 two (15 %) and 91..100 three (10 %).
  const int count = r <= 45 ? 0 : r <= 75 ? 1 : r <= 90 ? 2 : 3;
  CSVHelper set;
  // Sects 1..10 read set 1 and 11..20 set 2; sect 23 gives (23 - 1) / 10 + 1 = 3.
  set.openAndResolveFile(textf("QiYuanSet%i.csv", (L - 1) / 10 + 1));
  // A set without a data row has no fortune to give.
  if (set.getRowLength() < 2) return;
  // The row length includes the title row, so 8 rows allow rolls of 1..7. The row is drawn even
  // when count is 0, and drop() then grants nothing.
  const int id = set.getIntDataByIDandTitle(dice_.roll(1, set.getRowLength() - 1), "QiID");
  drop(ResourceKind::Fortune, 1, count, id);
}

}  // namespace

// Takes a snapshot, so later changes to these globals do not alter the fight being settled. The
// holding time of a sect is also fixed here, not when it is written.
FoughtBattle foughtBattleFromGlobals(bool win, int value) {
  FoughtBattle f;
  f.levelType = g_currentfubentype;
  f.level = g_currentlevel;
  f.chapter = g_currentchapter;
  f.lineup = g_currentzhenrong;
  f.win = win;
  f.value = value;
  f.cityYuanbao = g_zhanxygetyuanbao;
  f.dungeonLoot = g_dixiachengenemybonus;
  f.now = TimeHelper::getnowtimeToStringEX();
  return f;
}

FoughtResult settleFoughtBattle(const FoughtBattle& fight, ResultDice& dice, int playerId) {
  // One unit: a kill or a failed write at any point keeps none of it, and the
  // bars and pop-ups hear of it only once it is kept.  The line-up's sums
  // store the heroes' power as they are read, so they are part of it too.
  DataBaseHelper::ScopedTransaction tx;
  // Must be filled before run(), which rolls the drops.
  g_teamdatamap = getTeamDataMap(fight.lineup, playerId);
  FoughtResult out = Settlement(fight, dice, playerId).run();
  out.committed = tx.commit();
  if (!out.committed) {
    // Only the loot list is emptied. Stars, drops and amounts stay in the result after a failed
    // commit, so committed tells the caller whether they were really earned.
    out.dungeonLoot.clear();
    eng::logAt(eng::LogLevel::Error, "the result of level %i (type %i) was not saved; nothing of it was kept",
               fight.level, fight.levelType);
  }
  return out;
}

}  // namespace GameDataHelper
