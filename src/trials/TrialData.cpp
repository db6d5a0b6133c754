/*
 * Gives the trial modes small typed reads and writes over the player's stored rows and the
 * configuration tables. Daily counters and achievements are both found by player and type, though
 * the type numbers belong to separate tables. Nothing is cached here, so each call reads the
 * current state.
 */
#include "src/trials/TrialData.h"

#include "engine/base/Log.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"

using core::textf;

namespace trials {

namespace {

constexpr int kHighestVip = 10;

std::string typeCondition(int type, int playerId) { return textf("playerid=%i and type=%i", playerId, type); }

}  // namespace

std::unique_ptr<CSVHelper> openTable(const std::string& file) {
  auto table = std::make_unique<CSVHelper>();
  // Callers number the data rows from 1 to getRowLength() - 1, so a length below 2 means there is
  // no data row. The null result lets them fall back to their own defaults.
  if (!table->openAndResolveFile(file) || table->getRowLength() < 2) {
    eng::logTagged(eng::LogLevel::Error, "trials", "%s is missing or empty; nothing is read from it", file.c_str());
    return nullptr;
  }
  return table;
}

int playerInt(const char* column, int playerId) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, column);
}

DailyTries dailyTries(int activityType, int playerId) {
  const std::string c = typeCondition(activityType, playerId);
  return {DataBaseHelper::getCellIntDataByConditionString(GameSchema::kDailyCounters, "todaycount", c),
          DataBaseHelper::getCellIntDataByConditionString(GameSchema::kDailyCounters, "totalcount", c)};
}

void setTriesUsed(int activityType, int used, int playerId) {
  // `used` replaces the stored count and is not added to it, so the caller passes the new total.
  // The allowance in totalcount is left alone.
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kDailyCounters, "todaycount", textf("%i", used),
                                                   typeCondition(activityType, playerId));
}

BestSteps bestSteps(int taskType, int playerId) {
  const std::string c = typeCondition(taskType, playerId);
  return {DataBaseHelper::getCellIntDataByConditionString(GameSchema::kTasks, "finishnumber", c),
          DataBaseHelper::getCellIntDataByConditionString(GameSchema::kTasks, "bonusnumber", c)};
}

void setClaimedStep(int taskType, int step, int playerId) {
  const std::string c = typeCondition(taskType, playerId);
  // bestSteps() reads the claimed step back from bonusnumber. No transaction is opened here, so a
  // caller that needs both columns to change together must hold one.
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kTasks, "targetnumber", textf("%i", step), c);
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kTasks, "bonusnumber", textf("%i", step), c);
}

// VIP level v sits in row v + 1, so levels 0 to 10 are rows 1 to 11. g_vipcsvhelper must be loaded
// before the call.
int minimumSweepVip(const char* column) {
  // The scan stops at the table's last row as well as after VIP 10.
  for (int v = 0; v <= kHighestVip && v + 1 < g_vipcsvhelper->getRowLength(); ++v)
    if (g_vipcsvhelper->getIntDataByIDandTitle(v + 1, column) != 0) return v;
  // 11 lies above every level scanned, so a player of VIP 0 to 10 never reaches it.
  return kNoSweepVip;
}

}  // namespace trials
