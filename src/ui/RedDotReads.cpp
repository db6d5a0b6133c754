/*
 * Turns single database rows and cells into plain values for the dot predicates. The counter and
 * task reads share one query helper and pick cells by position, so they depend on the tables'
 * column order; the other two ask for a column by name.
 */
#include "src/ui/RedDotReads.h"

#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/RuleSql.h"

using core::textf;

namespace reddots {

namespace {

// The player's first row of a kind in a table keyed by "type"; empty without one.
std::vector<std::string> firstOfType(const char* table, int type, int playerId) {
  // With duplicate rows the lowest id wins, since only the front row is used.
  QueryRows rows =
      DataBaseHelper::getTableDataInfo(table, textf("playerid=%i and type=%i order by id asc", playerId, type));
  return rows.empty() ? std::vector<std::string>{} : std::move(rows.front());
}

}  // namespace

Counter counter(int activityType, int playerId) {
  // id, playerid, type, todaycount, totalcount, lastgettime
  const auto row = firstOfType(GameSchema::kDailyCounters, activityType, playerId);
  if (row.empty()) return {};
  // A row of five cells or fewer has no sixth to read, so the last use stays empty.
  return {true, rules::sql::cellInt(row, 3), rules::sql::cellInt(row, 4), row.size() > 5 ? row[5] : ""};
}

Task task(int taskType, int playerId) {
  // id, playerid, type, finishnumber, targetnumber, bonusnumber
  const auto row = firstOfType(GameSchema::kTasks, taskType, playerId);
  if (row.empty()) return {};
  return {true, rules::sql::cellInt(row, 3), rules::sql::cellInt(row, 4), rules::sql::cellInt(row, 5)};
}

int playerInt(const char* column, int playerId) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, column);
}

int held(int resourceKind, int playerId, int level) {
  // Level 0 is a real filter; only a negative level drops the condition and matches the kind's
  // rows at whatever level.
  const std::string cond = level >= 0 ? textf("playerid=%i and itemid=%i and level=%i order by id asc", playerId,
                                              resourceKind, level)
                                      : textf("playerid=%i and itemid=%i order by id asc", playerId, resourceKind);
  return DataBaseHelper::getCellIntDataByConditionString(GameSchema::kInventory, "count", cond);
}

}  // namespace reddots
