/*
 * Writes down what a player has got done: task counters, level records and the YiTongJiangHu
 * records. Both kinds of record are looked up first, inserted when the id comes back as 0 and
 * updated otherwise, with lookup and write in one transaction. Task rows are only updated here, so
 * they have to exist before a counter can rise.
 */
#include "src/core/CSVHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/DataBaseHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"

using core::textf;

namespace {

void addOneToTask(int taskType, int playerId) {
  const std::string cond = textf("playerid=%i and type=%i", playerId, taskType);
  // The sum is made in 64 bits and clamped on writing, so a counter at the int maximum stays there
  // instead of wrapping to a negative number.
  const int64_t done = DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kTasks, "finishnumber", cond) + 1;
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kTasks, "finishnumber", textf("%i", rules::clampToInt(done)),
                                                   cond);
}

// Today's attempts allowed on a level record created by its first win.
int firstRecordAllowance(int levelType, int playerId) {
  // The table row is the VIP level plus one: level 0 reads row 1 and level 3 reads row 4.
  const int row = rules::sql::vipLevel(playerId) + 1;
  switch (levelType) {
    case 2: return 999;
    case 1: return 99;
    case 3: return g_vipcsvhelper->getIntDataByIDandTitle(row, "ZhanRichang");
    case 4: return g_vipcsvhelper->getIntDataByIDandTitle(row, "ZhanQiju");
    case 9: return g_vipcsvhelper->getIntDataByIDandTitle(row, "ZhanDixiacheng");
    default: return 100;
  }
}


}  // namespace

void GameDataHelper::addOneTimeForMeiRiRenWu(int taskType, int playerId) { addOneToTask(taskType, playerId); }

// The value counts for types 14, 18 and 24 alone; for other types it is ignored and the counter
// rises by one.
void GameDataHelper::addOneTimeForChengJiuRenWu(int taskType, int value, int playerId) {
  if (taskType == 14 || taskType == 18 || taskType == 24) {
    // Bests and the power step are set outright; callers compare first.
    DataBaseHelper::updateCellDataByCondistionString(GameSchema::kTasks, "finishnumber", textf("%i", value),
                                                     textf("playerid=%i and type=%i", playerId, taskType));
    return;
  }
  addOneToTask(taskType, playerId);
}

// A first win inserts the row with one attempt used today. A later win raises todaycount and keeps
// the better star count: with 2 stars stored, a win with 3 writes 3 and a win with 1 changes
// nothing. It leaves totalcount as the first win set it, even if the VIP level has changed since.
void GameDataHelper::fubenWinOneBattle(int level, int stars, int levelType, int playerId) {
  DataBaseHelper::ScopedTransaction tx;
  const int id = DataBaseHelper::getDataIDByConditionString(
      GameSchema::kLevels, textf("playerid=%i and level=%i and leveltype=%i order by id asc", playerId, level, levelType));
  if (id == 0) {
    DataBaseHelper::insertData(
        GameSchema::kLevels, "playerid,level,stargot,leveltype,todaycount,totalcount",
        textf("%i,%i,%i,%i,1,%i", playerId, level, stars, levelType, firstRecordAllowance(levelType, playerId)));
  } else {
    const int64_t today = DataBaseHelper::getCellInt64DataByIDAndColName(GameSchema::kLevels, id, "todaycount") + 1;
    DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kLevels, id, "todaycount", textf("%i", rules::clampToInt(today)));
    if (stars > DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kLevels, id, "stargot"))
      DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kLevels, id, "stargot", textf("%i", stars));
  }
  tx.commit();
}

// Clears the heroes' qijudead marks and the level records of types 4 and 5 as one unit. The next
// win of either type then takes the insert path of fubenWinOneBattle, which reads the VIP
// allowance anew for type 4.
void GameDataHelper::resetQiJu(int playerId) {
  DataBaseHelper::ScopedTransaction tx;
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, "qijudead", "0", textf("playerid=%i", playerId));
  DataBaseHelper::deleteDataByConditionString(GameSchema::kLevels, textf("playerid=%i and leveltype=4", playerId));
  DataBaseHelper::deleteDataByConditionString(GameSchema::kLevels, textf("playerid=%i and leveltype=5", playerId));
  tx.commit();
}

void GameDataHelper::YiTongJiangHuLevelRecordStatusUpdate(int level, int status, const std::string& startTime,
                                                          int playerId) {
  DataBaseHelper::ScopedTransaction tx;
  const int id =
      DataBaseHelper::getDataIDByConditionString(GameSchema::kYiTongJiangHu, textf("playerid=%i and level=%i", playerId, level));
  if (id == 0) {
    // A new row starts with fankangtimes at 0, while an update leaves that count alone, so it
    // survives a change of status.
    DataBaseHelper::insertData(GameSchema::kYiTongJiangHu, "playerid,level,status,starttime,fankangtimes",
                               textf("%i,%i,%i,", playerId, level, status) + DataBaseHelper::quoted(startTime) + ",0");
  } else {
    DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kYiTongJiangHu, id, "status", textf("%i", status));
    DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kYiTongJiangHu, id, "starttime", DataBaseHelper::quoted(startTime));
  }
  tx.commit();
}
