#include "src/core/FirstRun.h"

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/SettingsKeys.h"
#include "src/core/TSystem.h"
#include "src/core/TimeHelper.h"

namespace {

template <typename Step>
bool withAttempts(const char* what, Step step) {
  for (int attempt = 1; attempt <= FirstRun::kAttempts; ++attempt) {
    if (step()) return true;
    eng::log("%s失败 (第%d次)", what, attempt);
  }
  return false;
}

}  // namespace

bool FirstRun::createTables() { return DataBaseHelper::operateDataBaseByTransition(GameSchema::createTableStatements()); }

int FirstRun::existingPlayer() {
  auto* settings = eng::UserDefault::getInstance();
  if (settings->hasKey(SettingsKeys::kPlayerId)) {
    const int stored = settings->getIntegerForKey(SettingsKeys::kPlayerId, 1);
    if (DataBaseHelper::getRowCountByConditionString(GameSchema::kPlayer, "id=" + std::to_string(stored)) > 0) {
      return stored;
    }
  }
  // Rows committed by a run killed before it could store the key.
  const int newest = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kPlayer, "max(id)", "1=1");
  if (newest > 0) {
    settings->setIntegerForKey(SettingsKeys::kPlayerId, newest);
    settings->flush();
  }
  return newest;
}

int FirstRun::createPlayer(const PlayerHook& afterRows) {
  const std::string now = TimeHelper::getnowtimeToStringEX();
  const int playerId = DataBaseHelper::getRowCountByConditionString(GameSchema::kPlayer, "1=1") + 1;
  bool written = false;
  {
    // The rows and the rules' first refresh are one unit: a player row exists
    // only together with everything a new player starts with.
    DataBaseHelper::ScopedTransaction unit;
    if (unit.ok() &&
        DataBaseHelper::operateDataBaseByTransition(GameSchema::firstPlayerStatements(playerId, now, TSystem::getIDFA()))) {
      if (afterRows) afterRows(playerId, now);
      written = unit.commit();
    }
  }
  if (!written) {
    eng::log("创建角色数据失败");
    return 0;
  }
  eng::log("创建角色数据成功");
  auto* settings = eng::UserDefault::getInstance();
  settings->setIntegerForKey(SettingsKeys::kPlayerId, playerId);
  settings->flush();
  return playerId;
}

FirstScene FirstRun::chooseScene() {
  auto* settings = eng::UserDefault::getInstance();
  if (!settings->getBoolForKey(SettingsKeys::kShowedStory, false)) return FirstScene::Story;
  const int playerId = settings->getIntegerForKey(SettingsKeys::kPlayerId, 1);
  const int chosen = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "menpaiselected");
  return chosen == 1 ? FirstScene::Home : FirstScene::SectChoice;
}

FirstScene FirstRun::prepare(const PlayerHook& afterRows, std::string* message) {
  auto* settings = eng::UserDefault::getInstance();
  const auto fail = [&] {
    if (message) *message = kFailureMessage;
    return FirstScene::Failed;
  };
  if (!settings->getBoolForKey(SettingsKeys::kNewDatabaseInit, false)) {
    if (!withAttempts("创建数据表", createTables)) return fail();
    settings->setBoolForKey(SettingsKeys::kNewDatabaseInit, true);
    settings->flush();
  }
  if (existingPlayer() == 0 && !withAttempts("创建角色", [&] { return createPlayer(afterRows) != 0; })) {
    return fail();
  }
  return chooseScene();
}
