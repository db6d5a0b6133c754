#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"

using core::textf;

namespace {

void addOneToTask(int taskType, int playerId) {
  const std::string cond = textf("playerid=%i and type=%i", playerId, taskType);
  const int64_t done = DataBaseHelper::getCellInt64DataByConditionString("TGggG", "finishnumber", cond) + 1;
  DataBaseHelper::updateCellDataByCondistionString("TGggG", "finishnumber", textf("%i", rules::clampToInt(done)),
                                                   cond);
}

// Today's attempts allowed on a level record created by its first win.
int firstRecordAllowance(int levelType, int playerId) {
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

void GameDataHelper::addOneTimeForChengJiuRenWu(int taskType, int value, int playerId) {
  if (taskType == 14 || taskType == 18 || taskType == 24) {
    // Bests and the power step are set outright; callers compare first.
    DataBaseHelper::updateCellDataByCondistionString("TGggG", "finishnumber", textf("%i", value),
                                                     textf("playerid=%i and type=%i", playerId, taskType));
    return;
  }
  addOneToTask(taskType, playerId);
}

void GameDataHelper::fubenWinOneBattle(int level, int stars, int levelType, int playerId) {
  DataBaseHelper::ScopedTransaction tx;
  const int id = DataBaseHelper::getDataIDByConditionString(
      "TCccC", textf("playerid=%i and level=%i and leveltype=%i order by id asc", playerId, level, levelType));
  if (id == 0) {
    DataBaseHelper::insertData(
        "TCccC", "playerid,level,stargot,leveltype,todaycount,totalcount",
        textf("%i,%i,%i,%i,1,%i", playerId, level, stars, levelType, firstRecordAllowance(levelType, playerId)));
  } else {
    const int64_t today = DataBaseHelper::getCellInt64DataByIDAndColName("TCccC", id, "todaycount") + 1;
    DataBaseHelper::updateCellDataByIDAndColName("TCccC", id, "todaycount", textf("%i", rules::clampToInt(today)));
    if (stars > DataBaseHelper::getCellIntDataByIDAndColName("TCccC", id, "stargot"))
      DataBaseHelper::updateCellDataByIDAndColName("TCccC", id, "stargot", textf("%i", stars));
  }
  tx.commit();
}

void GameDataHelper::resetQiJu(int playerId) {
  DataBaseHelper::ScopedTransaction tx;
  DataBaseHelper::updateCellDataByCondistionString("TBbbB", "qijudead", "0", textf("playerid=%i", playerId));
  DataBaseHelper::deleteDataByConditionString("TCccC", textf("playerid=%i and leveltype=4", playerId));
  DataBaseHelper::deleteDataByConditionString("TCccC", textf("playerid=%i and leveltype=5", playerId));
  tx.commit();
}

void GameDataHelper::YiTongJiangHuLevelRecordStatusUpdate(int level, int status, const std::string& startTime,
                                                          int playerId) {
  DataBaseHelper::ScopedTransaction tx;
  const int id =
      DataBaseHelper::getDataIDByConditionString("TYiTongJiangHu", textf("playerid=%i and level=%i", playerId, level));
  if (id == 0) {
    DataBaseHelper::insertData("TYiTongJiangHu", "playerid,level,status,starttime,fankangtimes",
                               textf("%i,%i,%i,", playerId, level, status) + DataBaseHelper::quoted(startTime) + ",0");
  } else {
    DataBaseHelper::updateCellDataByIDAndColName("TYiTongJiangHu", id, "status", textf("%i", status));
    DataBaseHelper::updateCellDataByIDAndColName("TYiTongJiangHu", id, "starttime", DataBaseHelper::quoted(startTime));
  }
  tx.commit();
}
