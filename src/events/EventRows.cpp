/*
 * Turns database rows of one player into small structs of numbers, writes single columns back, and
 * hands rewards to the rule functions that stock them. Nothing here opens a transaction: a caller
 * whose writes belong together opens one around them, as claimFund does.
 */
#include "src/events/EventRows.h"

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"

using core::textf;

namespace events {

namespace {

std::string typeCondition(int type, int playerId) { return textf("playerid=%i and type=%i", playerId, type); }

// Where several rows match, the one with the lowest id is read. No match gives an empty vector,
// which the callers pass on to cellInt.
std::vector<std::string> firstRow(const char* table, int type, int playerId) {
  QueryRows rows = DataBaseHelper::getTableDataInfo(table, typeCondition(type, playerId) + " order by id asc");
  return rows.empty() ? std::vector<std::string>{} : std::move(rows.front());
}

}  // namespace

TaskRow taskRow(int taskType, int playerId) {
  // id, playerid, type, finishnumber, targetnumber, bonusnumber
  const auto row = firstRow(GameSchema::kTasks, taskType, playerId);
  // Cells are counted from 0, so 3 is finishnumber; a column put in before it would shift all
  // three.
  return {rules::sql::cellInt(row, 3), rules::sql::cellInt(row, 4), rules::sql::cellInt(row, 5)};
}

void setTaskColumn(int taskType, const char* column, int64_t value, int playerId) {
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kTasks, column,
                                                   textf("%lli", static_cast<long long>(value)),
                                                   typeCondition(taskType, playerId));
}

CounterRow counterRow(int activityType, int playerId) {
  // id, playerid, type, todaycount, totalcount, lastgettime
  const auto row = firstRow(GameSchema::kDailyCounters, activityType, playerId);
  return {rules::sql::cellInt(row, 3), rules::sql::cellInt(row, 4)};
}

void setCounterUsed(int activityType, int used, int playerId) {
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kDailyCounters, "todaycount", textf("%i", used),
                                                   typeCondition(activityType, playerId));
}

int64_t held(int resourceKind, int playerId) {
  return DataBaseHelper::getCellInt64DataByConditionString(
      GameSchema::kInventory, "count", textf("playerid=%i and itemid=%i order by id asc", playerId, resourceKind));
}

// The meaning of level and count depends on the kind: a hero card carries its id in count, hero
// fragments carry it in level, hence the swapped arguments. Just the default branch replaces the
// count by what was stored; cards, fragments and stamina come back as asked.
GameDataHelper::EventReward grant(const GameDataHelper::EventReward& reward, int playerId) {
  GameDataHelper::EventReward stored = reward;
  switch (reward.itemId) {
    case ResourceKind::HeroCard: GameDataHelper::playerGetCard(reward.count, reward.level, playerId); break;
    case ResourceKind::HeroFragments: GameDataHelper::playerGetCardSuiPian(reward.level, reward.count, playerId); break;
    case ResourceKind::Stamina: GameDataHelper::playerGetTiLi(reward.count, playerId); break;
    default:
      stored.count = static_cast<int>(GameDataHelper::playerGetResource(reward.itemId, reward.level, reward.count, playerId));
      break;
  }
  return stored;
}

// Asked for 100 yuanbao with 30 stored, this is true. Other kinds give false even when less was
// stored.
bool cutByCap(const GameDataHelper::EventReward& asked, const GameDataHelper::EventReward& stored) {
  return asked.itemId == ResourceKind::Yuanbao && stored.count < asked.count;
}

Granted grantAll(const std::vector<GameDataHelper::EventReward>& rewards, int playerId) {
  Granted g;
  for (const GameDataHelper::EventReward& r : rewards) {
    const GameDataHelper::EventReward stored = grant(r, playerId);
    // Tested before the zero counts are dropped: 100 yuanbao stored as 0 leaves no reward in the
    // list but must still raise the flag.
    if (cutByCap(r, stored)) g.capped = true;
    if (stored.count > 0) g.rewards.push_back(stored);
  }
  return g;
}

}  // namespace events
