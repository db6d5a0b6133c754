#include "src/ui/RedDotReads.h"

#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/RuleSql.h"

using core::textf;

namespace reddots {

Counter counter(int activityType, int playerId) {
  const QueryRows rows = DataBaseHelper::getTableDataInfo(
      GameSchema::kDailyCounters, textf("playerid=%i and type=%i order by id asc", playerId, activityType));
  Counter c;
  if (rows.empty()) return c;
  // id, playerid, type, todaycount, totalcount, lastgettime
  const auto& row = rows.front();
  c.present = true;
  c.today = rules::sql::cellInt(row, 3);
  c.total = rules::sql::cellInt(row, 4);
  c.lastUse = row.size() > 5 ? row[5] : "";
  return c;
}

Task task(int taskType, int playerId) {
  const QueryRows rows = DataBaseHelper::getTableDataInfo(
      GameSchema::kTasks, textf("playerid=%i and type=%i order by id asc", playerId, taskType));
  Task t;
  if (rows.empty()) return t;
  // id, playerid, type, finishnumber, targetnumber, bonusnumber
  const auto& row = rows.front();
  t.present = true;
  t.finish = rules::sql::cellInt(row, 3);
  t.target = rules::sql::cellInt(row, 4);
  t.bonus = rules::sql::cellInt(row, 5);
  return t;
}

int playerInt(const char* column, int playerId) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, column);
}

int held(int resourceKind, int playerId, int level) {
  const std::string cond = level >= 0 ? textf("playerid=%i and itemid=%i and level=%i order by id asc", playerId,
                                              resourceKind, level)
                                      : textf("playerid=%i and itemid=%i order by id asc", playerId, resourceKind);
  return DataBaseHelper::getCellIntDataByConditionString(GameSchema::kInventory, "count", cond);
}

}  // namespace reddots
