#include "engine/platform/UserDefault.h"
#include "src/core/GameSchema.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/SettingsKeys.h"
#include "src/rules/GameDataHelper.h"

namespace {

// The day the database stands at for the player: the date part of the last
// daily reset's stamp.
std::string playerDay(int playerId) {
  return DataBaseHelper::getCellDataByIDAndColName(GameSchema::kPlayer, playerId, "lastdenglutimelocal").substr(0, 10);
}

bool countsAreOf(const std::string& day) {
  return !day.empty() && eng::UserDefault::getInstance()->getStringForKey(SettingsKeys::kDrawCountsDay) == day;
}

void zeroCountsFor(const std::string& day) {
  auto* settings = eng::UserDefault::getInstance();
  settings->setIntegerForKey(SettingsKeys::kSingleDrawsToday, 0);
  settings->setIntegerForKey(SettingsKeys::kTenfoldDrawsToday, 0);
  settings->setStringForKey(SettingsKeys::kDrawCountsDay, day);
}

}  // namespace

int GameDataHelper::getTodayDrawCount(const char* key, int playerId) {
  if (!countsAreOf(playerDay(playerId))) return 0;
  return eng::UserDefault::getInstance()->getIntegerForKey(key, 0);
}

void GameDataHelper::addTodayDrawCount(const char* key, int playerId) {
  const std::string day = playerDay(playerId);
  auto* settings = eng::UserDefault::getInstance();
  // Both counts move to the new day together, in one write of the file.
  if (!countsAreOf(day)) zeroCountsFor(day);
  settings->setIntegerForKey(key, settings->getIntegerForKey(key, 0) + 1);
  settings->flush();
}

void GameDataHelper::startTodayDrawCounts(int playerId) {
  zeroCountsFor(playerDay(playerId));
  eng::UserDefault::getInstance()->flush();
}
