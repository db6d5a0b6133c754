/*
 * Turns a player's stored day over: counters go back to zero, and allowances, quests, login stamps
 * and stamina are written anew. startNewDayIfDue compares calendar dates and hands over to
 * resetDataRecordToNewDay, which runs the partial resets inside one transaction that theirs join.
 * Allowances come largely from the row of the VIP table that matches the player's VIP level. The
 * login stamp has to be committed before the draw counts are restarted, because those read their
 * day back from the player's row.
 */
#include <cmath>

#include "engine/base/Log.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"
#include "src/rules/TiLiRegeneration.h"

using core::textf;

namespace {

constexpr int kStaminaTopUp = 240;


// Writes the limit and leaves todaycount alone, so refreshing the allowances by themselves does
// not give back what was already used today.
void setActivityAllowance(int playerId, int type, int allowance) {
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kDailyCounters, "totalcount", textf("%i", allowance),
                                                   textf("playerid=%i and type=%i", playerId, type));
}

void setLevelAllowance(int playerId, int levelType, int allowance) {
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kLevels, "totalcount", textf("%i", allowance),
                                                   textf("playerid=%i and leveltype=%i", playerId, levelType));
}

// Takes 64 bits and clamps before the %i formatting, so a stored count that is raised by one in
// resetAllMeiRiRenWu cannot wrap to a negative number.
void setTask(int playerId, int type, const char* column, int64_t value) {
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kTasks, column, textf("%i", rules::clampToInt(value)),
                                                   textf("playerid=%i and type=%i", playerId, type));
}

int64_t taskValue(int playerId, int type, const char* column) {
  return DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kTasks, column,
                                                           textf("playerid=%i and type=%i", playerId, type));
}

}  // namespace

void GameDataHelper::resetDataRecordToNewDay(int playerId, const std::string& now) {
  // One unit: a kill or a failed write anywhere in the turnover leaves the
  // old day whole, and the next new-day test runs it again from the start.
  DataBaseHelper::ScopedTransaction tx;
  // The condition names no type, so one statement clears the counters of all the player's
  // activities.
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kDailyCounters, "todaycount", "0", textf("playerid=%i", playerId));
  resetAllActivityToNewDay(playerId);
  resetAllMeiRiRenWu(playerId);
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "lastdenglutime", DataBaseHelper::quoted(now));
  // startNewDayIfDue compares against this column; without the new stamp the turnover would run
  // again on the next test of the same day.
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "lastdenglutimelocal", DataBaseHelper::quoted(now));
  resetQiJu(playerId);
  resetAllLevelCiShuToNewDay(playerId);
  int tili = applyTiLiRegeneration(playerId);
  // A floor, not a bonus: 100 after regeneration is stored as 240, while 300 stays 300.
  if (tili < kStaminaTopUp) tili = kStaminaTopUp;
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "tili", textf("%i", tili));
  if (!tx.commit()) {
    eng::logAt(eng::LogLevel::Error, "daily reset of player %i rolled back; the day stays as it was", playerId);
    return;
  }
  // The draw counts live outside the database: cleared only once the day has
  // really turned, so a rolled-back reset cannot zero them twice for one day.
  // Should a kill come first, their day no longer matches the player's row
  // and they read as 0 all the same.
  startTodayDrawCounts(playerId);
}

void GameDataHelper::resetAllActivityToNewDay(int playerId) {
  // Table rows start at 1 and VIP levels at 0, so VIP 0 reads row 1 and VIP 3 reads row 4.
  const int row = rules::sql::vipLevel(playerId) + 1;
  auto vip = [row](const char* column) { return g_vipcsvhelper->getIntDataByIDandTitle(row, column); };
  DataBaseHelper::ScopedTransaction tx;
  for (int type = 1; type <= 30; ++type) {
    int allowance = 1;  // 9 to 26: one claim a day
    switch (type) {
      case 1: allowance = 5; break;
      case 2: allowance = vip("Tili"); break;
      case 3: allowance = vip("Yinliang"); break;
      case 4: allowance = vip("BuyJingying"); break;
      // Types 5, 7 and 28 also copy their limit to level types 4, 3 and 9, so that the activity
      // row and the level rows agree even when this method runs without
      // resetAllLevelCiShuToNewDay.
      case 5:
        allowance = vip("ZhanQiju");
        setLevelAllowance(playerId, 4, allowance);
        break;
      case 6: allowance = vip("BuyJinengdian"); break;
      case 7:
        allowance = vip("ZhanRichang");
        setLevelAllowance(playerId, 3, allowance);
        break;
      case 8:
        resetAllActivityAccordingtoYongJiuHuiYuan(playerId);
        // The call above has already written the limit of type 8; going on to the common write
        // below would replace it with the default of 1.
        continue;
      case 27: allowance = 20; break;
      case 28:
        allowance = vip("ZhanDixiacheng");
        setLevelAllowance(playerId, 9, allowance);
        break;
      case 29: allowance = vip("ZhanXiangYang"); break;
      case 30: allowance = vip("YaoQianShu"); break;
      default: break;
    }
    setActivityAllowance(playerId, type, allowance);
  }
  tx.commit();
}

// The limits do not add up, the first item found decides: holding 14 and 16 gives 8, holding just
// 16 gives 2, holding none of the three gives 0.
void GameDataHelper::resetAllActivityAccordingtoYongJiuHuiYuan(int playerId) {
  auto held = [playerId](int item) {
    return DataBaseHelper::getCellIntDataByConditionString(GameSchema::kInventory, "count",
                                                           textf("playerid=%i and itemid=%i", playerId, item)) >= 1;
  };
  int allowance = 0;
  if (held(14)) allowance = 8;
  else if (held(15)) allowance = 4;
  else if (held(16)) allowance = 2;
  setActivityAllowance(playerId, 8, allowance);
}

void GameDataHelper::resetAllMeiRiRenWu(int playerId) {
  CSVHelper quests;
  quests.openAndResolveFile("MeiRiRenWuConfig.csv");
  DataBaseHelper::ScopedTransaction tx;
  // The quest type doubles as the row number in the table, so a row must exist there for each type
  // from 1 to 10.
  for (int type = 1; type <= 10; ++type) {
    setTask(playerId, type, "targetnumber", quests.getIntDataByIDandTitle(type, "Targetnumber"));
    setTask(playerId, type, "finishnumber", 0);
    setTask(playerId, type, "bonusnumber", 0);
  }
  setTask(playerId, 11, "targetnumber", 400);
  setTask(playerId, 11, "finishnumber", 0);
  setTask(playerId, 11, "bonusnumber", 0);

  // Type 19 is carried on instead of restarted: a finishnumber of 6 becomes 7 with each turnover.
  // Running this method twice for one day would count that day twice, which is one reason the
  // turnover commits as a whole.
  setTask(playerId, 19, "finishnumber", taskValue(playerId, 19, "finishnumber") + 1);
  // Fills in a target that still reads 0; one already set is kept.
  if (taskValue(playerId, 19, "targetnumber") == 0) setTask(playerId, 19, "targetnumber", 1);

  // The order matters: the target is raised from 0 to 1 first, then copied to finishnumber. A
  // target of 3 thus gives 3 of 3, and an unset one gives 1 of 1 rather than 0 of 1.
  if (taskValue(playerId, 21, "targetnumber") == 0) setTask(playerId, 21, "targetnumber", 1);
  setTask(playerId, 21, "finishnumber", taskValue(playerId, 21, "targetnumber"));
  tx.commit();
}

// Unlike resetAllActivityToNewDay, this clears the used counts as well as writing the limits, so
// calling it in the middle of a day gives the player all attempts back.
void GameDataHelper::resetAllLevelCiShuToNewDay(int playerId) {
  const int row = rules::sql::vipLevel(playerId) + 1;
  DataBaseHelper::ScopedTransaction tx;
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kLevels, "todaycount", "0", textf("playerid=%i", playerId));
  setLevelAllowance(playerId, 2, 999);
  setLevelAllowance(playerId, 1, 99);
  setLevelAllowance(playerId, 3, g_vipcsvhelper->getIntDataByIDandTitle(row, "ZhanRichang"));
  setLevelAllowance(playerId, 4, g_vipcsvhelper->getIntDataByIDandTitle(row, "ZhanQiju"));
  setLevelAllowance(playerId, 9, g_vipcsvhelper->getIntDataByIDandTitle(row, "ZhanDixiacheng"));
  tx.commit();
}

bool GameDataHelper::startNewDayIfDue(int playerId, const std::string& serverNow) {
  // Where clocks change for summer time two midnights lie 23 or 25 hours
  // apart, so the distance is counted in whole days rather than compared
  // with 86400 seconds.
  const std::string stored =
      DataBaseHelper::getCellDataByIDAndColName(GameSchema::kPlayer, playerId, "lastdenglutimelocal");
  // The first ten characters are the date. Without the time of day, a login at 23:59 followed by
  // one at 00:01 counts as a full day apart.
  const int storedDay = TimeHelper::getstringToTimeEX(stored.substr(0, 10));
  const int serverDay = TimeHelper::getstringToTimeEX(serverNow.substr(0, 10));
  // Rounding absorbs the clock change: 82800 seconds give 0.96 and 90000 give 1.04, both one day.
  // Equal dates give 0 and a server date before the stored one gives a negative number, so neither
  // starts a reset. Subtracting as double also keeps the difference from overflowing int.
  if (std::llround((static_cast<double>(serverDay) - storedDay) / 86400.0) < 1) return false;
  resetDataRecordToNewDay(playerId, serverNow);
  return true;
}

int GameDataHelper::getPlayerSect(int playerId) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "menpai");
}

int GameDataHelper::getPlayerRebirths(int playerId) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "zhuansheng");
}
