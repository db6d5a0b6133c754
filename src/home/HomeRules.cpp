/*
 * Reads and changes the hub's share of the player database, mostly one cell at a time and keyed by
 * player id. Changes that must stand or fall together, such as a sect choice with its charge, run
 * inside a ScopedTransaction and take their result from commit(). The count of free yuanbao takes
 * and the start-up flags live in UserDefault instead, outside those transactions, so there the
 * order of the steps matters.
 */
#include "src/home/HomeRules.h"

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/SettingsKeys.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"
#include "src/ui/RedDots.h"

using core::textf;

namespace {

constexpr int kQuWenActivity = 27;
constexpr int kFreeYuanbaoTimes = 10;
constexpr const char* kFreeYuanbaoKey = "FREEYUANBAONUMBER";
constexpr int kDropTries = 3;

// Picks the player's fun-facts row among the daily counters. The reads and the update share it, so
// the count that is read is the count that is raised.
std::string quWenCondition(int playerId) { return textf("playerid=%i and type=%i", playerId, kQuWenActivity); }

int quWenUsed(int playerId) {
  return DataBaseHelper::getCellIntDataByConditionString(GameSchema::kDailyCounters, "todaycount",
                                                         quWenCondition(playerId));
}

// `used` is the number of views before this one: the first view pays 55 (used 0), the second 65,
// the fifth 95.
int quWenReward(int used) { return used * 10 + 55; }

}  // namespace

int GameDataHelper::getStoredZhenRong(int playerId) {
  const int stored = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "zhenrong");
  return stored >= 1 && stored <= 4 ? stored : 1;
}

bool GameDataHelper::chooseZhenRong(int zhenrong, int playerId) {
  // Refused before the write, so this path stores no number that getStoredZhenRong() would have to
  // replace with 1.
  if (zhenrong < 1 || zhenrong > 4) return false;
  return DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "zhenrong",
                                                      textf("%i", zhenrong));
}

GameDataHelper::HomeLineup GameDataHelper::getHomeLineup(int zhenrong, int playerId) {
  HomeLineup lineup;
  lineup.allowed = getCanShangZhenShu(playerId);
  const std::vector<int> ids = getZhenRongCardIds(zhenrong, playerId);
  for (size_t i = 0; i < ids.size(); ++i) {
    // An empty position is skipped but still counts: ids {12, 0, 30} give heroes at positions 1
    // and 3, because the position comes from the index and not from the size of the list.
    if (ids[i] <= 0) continue;
    HomeHero hero;
    hero.cardId = ids[i];
    hero.position = static_cast<int>(i) + 1;
    hero.grade = DataBaseHelper::getCellIntDataByConditionString(
        GameSchema::kCards, "pinjie", textf("playerid=%i and cardid=%i", playerId, hero.cardId));
    // The grade above belongs to the player's own copy of the card; class and name come from the
    // card table, looked up by card id alone.
    hero.zhiye = g_cardfactorcsvhelper->getIntDataByIDandTitle(hero.cardId, "ZhiYe");
    hero.name = g_cardfactorcsvhelper->getDataByIDandTitle(hero.cardId, "CardName");
    lineup.heroes.push_back(std::move(hero));
  }
  return lineup;
}

int GameDataHelper::getFirstLineupCard(int zhenrong, int playerId) {
  for (int id : getZhenRongCardIds(zhenrong, playerId))
    if (id > 0) return id;
  return 0;
}

GameDataHelper::HomeDots GameDataHelper::getHomeDots(int playerId) {
  // Each button tries its predicates left to right until one holds.
  HomeDots d;
  d.events = richanghuodongShouldHasHongDian(playerId);
  d.newbieGift = xinshoulibaoShouldHasHongDian(playerId);
  d.bag = cardshenqihechengShouldHasHongDian(playerId) || cardmijihechengShouldHasHongDian(playerId);
  d.powerUp = freeqiyuShouldHasHongDian(playerId) || playerheadShouldHasHongDian(playerId) ||
              zhenrongShouldHasHongDian(playerId);
  d.meridians = tianshuShouldHasHongDian(playerId);
  return d;
}

GameDataHelper::PowerUpDots GameDataHelper::getPowerUpDots(int playerId) {
  // Unlike the powerUp dot of getHomeDots(), which stops at the first hit, this needs all three
  // answers. They fill PowerUpDots by position, so their order must stay that of its fields.
  return {freeqiyuShouldHasHongDian(playerId), playerheadShouldHasHongDian(playerId),
          zhenrongShouldHasHongDian(playerId)};
}

bool GameDataHelper::choosePlayerSect(int sect, int playerId) {
  if (sect < PlayerSect::First || sect > PlayerSect::Last) return false;
  DataBaseHelper::ScopedTransaction choice;
  const auto set = [playerId](const char* column, const std::string& value) {
    DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, column, value);
  };
  set("menpai", textf("%i", sect));
  set("menpaiselected", "1");
  // Every sect skill point earned so far is free to spend in the new sect.
  set("skillpoint",
      textf("%i", DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "skillpointsum")));
  // The points were handed back just above, so the levels bought with them must fall to 0 in the
  // same unit, or the player would hold both.
  for (int skill = 1; skill <= 5; ++skill) set(textf("skill%ilevel", skill).c_str(), "0");
  return choice.commit();
}

GameDataHelper::SectChoice GameDataHelper::choosePlayerSect(int sect, int charge, int playerId) {
  // A charge of 0 passes here even with no yuanbao held, as 0 < 0 is false.
  const int64_t have = DataBaseHelper::getCellInt64DataByConditionString(
      GameSchema::kInventory, "count", textf("playerid=%i and itemid=%i", playerId, ResourceKind::Yuanbao));
  if (have < charge) return SectChoice::NotEnoughYuanbao;
  // The outer unit. The two-argument overload opens its own inside it, and leaving before the
  // commit() below keeps neither the charge nor the sect.
  DataBaseHelper::ScopedTransaction change;
  if (charge > 0) playerGetResource(ResourceKind::Yuanbao, 0, -charge, playerId);
  // A sect outside 1..4 is also reported as NotSaved, since the overload answers false for both
  // cases.
  if (!choosePlayerSect(sect, playerId)) return SectChoice::NotSaved;
  return change.commit() ? SectChoice::Chosen : SectChoice::NotSaved;
}

GameDataHelper::QuWenFigures GameDataHelper::getQuWenFigures(int playerId) {
  QuWenFigures f;
  f.used = quWenUsed(playerId);
  f.allowance = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kDailyCounters, "totalcount",
                                                               quWenCondition(playerId));
  f.points = DataBaseHelper::getCellIntDataByConditionString(
      GameSchema::kInventory, "count", textf("playerid=%i and itemid=%i", playerId, ResourceKind::Points));
  // Same formula and same count as rewardQuWenView(), so the panel announces what the next view
  // will pay.
  f.nextReward = quWenReward(f.used);
  return f;
}

int GameDataHelper::rewardQuWenView(int playerId) {
  // Read before the count goes up: with 2 views used the player gets 75 points and the stored
  // count becomes 3.
  const int used = quWenUsed(playerId);
  const int points = quWenReward(used);
  DataBaseHelper::ScopedTransaction view;
  playerGetResource(ResourceKind::Points, 0, points, playerId);
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kDailyCounters, "todaycount", textf("%i", used + 1),
                                                   quWenCondition(playerId));
  return view.commit() ? points : 0;
}

bool GameDataHelper::takeFreeYuanbao(int playerId) {
  eng::UserDefault* settings = eng::UserDefault::getInstance();
  const int taken = settings->getIntegerForKey(kFreeYuanbaoKey, 0);
  if (taken >= kFreeYuanbaoTimes) return false;
  // Counted and flushed before the grant, so a quit between the two loses one grant instead of
  // allowing it twice. With 9 taken the tenth still passes and stores 10; from then on the test
  // above refuses.
  settings->setIntegerForKey(kFreeYuanbaoKey, taken + 1);
  settings->flush();
  playerGetResource(ResourceKind::Yuanbao, 0, kFreeYuanbaoCount, playerId);
  return true;
}

bool GameDataHelper::dropTablesAndResetSettings() {
  std::vector<std::string> drops;
  // "if exists" lets the list run through even where a table was never created.
  for (const std::string& table : GameSchema::tableNames())
    drops.push_back(textf("drop table if exists %s;", table.c_str()));
  bool dropped = false;
  for (int attempt = 1; attempt <= kDropTries && !dropped; ++attempt)
    dropped = DataBaseHelper::operateDataBaseByTransition(drops);
  // Leaves before any setting is touched, so the flags below change only once the tables are gone.
  if (!dropped) {
    eng::logAt(eng::LogLevel::Error, "清除游戏数据失败（已尝试%i次），数据与设置保持原样", kDropTries);
    return false;
  }
  eng::UserDefault* settings = eng::UserDefault::getInstance();
  settings->setBoolForKey("DATABASEINITKEY", false);
  settings->setIntegerForKey("XINSHOUSTEPKEY", 1);
  settings->setBoolForKey("DATACLEAREDKEY", true);
  for (const char* key : {SettingsKeys::kNewDatabaseInit, "V11NEWKEY", "V13NEWKEY", "V131NEWKEY", "V133NEWKEY",
                          "V14NEWKEY", "V142NEWKEY"})
    settings->setBoolForKey(key, false);
  // The tables are already dropped, so the flags that go with that must not wait in memory for a
  // later flush.
  settings->flush();
  return true;
}
