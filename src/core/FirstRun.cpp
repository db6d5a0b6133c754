#include "src/core/FirstRun.h"

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/SettingsKeys.h"
#include "src/core/TSystem.h"
#include "src/core/TimeHelper.h"

bool FirstRun::createTables() {
  std::vector<std::string> statements = GameSchema::createTableStatements();
  const auto& indexes = GameSchema::createIndexStatements();
  statements.insert(statements.end(), indexes.begin(), indexes.end());
  return DataBaseHelper::operateDataBaseByTransition(statements);
}

void FirstRun::createMissingIndexes() {
  // Only speed hangs on them: a database that refuses them still plays.
  if (!DataBaseHelper::operateDataBaseByTransition(GameSchema::createIndexStatements())) {
    eng::log("创建索引失败");
  }
}

bool FirstRun::tablesExist() {
  std::string names;
  for (const std::string& table : GameSchema::tableNames()) {
    names += (names.empty() ? "" : ",") + DataBaseHelper::quoted(table);
  }
  const int found =
      DataBaseHelper::getRowCountByConditionString("sqlite_master", "type='table' and name in (" + names + ")");
  return found == static_cast<int>(GameSchema::tableNames().size());
}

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

bool FirstRun::restoreMarksFromSave() {
  const int newest = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kPlayer, "max(id)", "1=1");
  if (newest <= 0) return false;  // no player yet: a new install, nothing to restore
  auto* settings = eng::UserDefault::getInstance();
  const int playerId = existingPlayer();
  // A player who has chosen a sect has been through the opening story; one
  // who has not goes through it again, which writes nothing to the save.
  const bool sectChosen =
      DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "menpaiselected") == 1;
  const bool storyShown = sectChosen || settings->getBoolForKey(SettingsKeys::kShowedStory, false);
  settings->setIntegerForKey(SettingsKeys::kPlayerId, playerId);
  settings->setBoolForKey(SettingsKeys::kNewDatabaseInit, true);
  settings->setBoolForKey(SettingsKeys::kShowedStory, storyShown);
  settings->flush();
  eng::log("设置缺失或损坏，已按存档恢复: 玩家%d，剧情%s，门派%s", playerId, storyShown ? "已看过" : "未看过",
           sectChosen ? "已选择" : "未选择");
  return true;
}

FirstScene FirstRun::chooseScene() {
  auto* settings = eng::UserDefault::getInstance();
  if (!settings->getBoolForKey(SettingsKeys::kShowedStory, false)) return FirstScene::Story;
  const int playerId = settings->getIntegerForKey(SettingsKeys::kPlayerId, 1);
  const int chosen = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "menpaiselected");
  return chosen == 1 ? FirstScene::Home : FirstScene::SectChoice;
}

FirstScene FirstRun::prepare(const PlayerHook& afterRows, Problem* problem, bool* madeOverLostSave) {
  if (madeOverLostSave) *madeOverLostSave = false;
  const auto fail = [&](const char* message, bool retryable) {
    if (problem) *problem = Problem{message, retryable};
    return FirstScene::Failed;
  };
  if (!DataBaseHelper::isOpen()) {
    // Nothing to create on: a save that is there but unreadable stays as it
    // is, and a file that could not be opened at all will not open by trying.
    const bool unreadable = DataBaseHelper::lastOpenFailure() == DataBaseHelper::OpenFailure::Unreadable;
    return fail(unreadable ? kUnreadableMessage : kFailureMessage, false);
  }
  auto* settings = eng::UserDefault::getInstance();
  const bool settingsKnowTheSave = settings->getBoolForKey(SettingsKeys::kNewDatabaseInit, false);
  // The player key is stored only once a player's rows are committed.
  const bool settingsKnewAPlayer = settings->hasKey(SettingsKeys::kPlayerId);
  // A lost or emptied save file, or one a killed first run left without
  // tables: what is missing is made, whatever the settings say.
  const bool hadTables = tablesExist();
  if (!hadTables && !createTables()) {
    eng::log("创建数据表失败");
    return fail(kFailureMessage, true);
  }
  // A save made before the indexes existed gets them now.
  if (hadTables) createMissingIndexes();
  if (!settingsKnowTheSave && !restoreMarksFromSave()) {
    settings->setBoolForKey(SettingsKeys::kNewDatabaseInit, true);
    settings->flush();
  }
  if (existingPlayer() == 0) {
    if (createPlayer(afterRows) == 0) {
      eng::log("创建角色失败");
      return fail(kFailureMessage, true);
    }
    if (settingsKnewAPlayer) {
      eng::log("存档中没有角色，已新建角色");
      if (madeOverLostSave) *madeOverLostSave = true;
    }
  }
  return chooseScene();
}
