/*
 * Supplies openDataBase() with the game's own save path and key.
 */
#include "engine/platform/FileUtils.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/SystemSettings.h"

bool DataBaseHelper::openMyGameDB() {
  // The writable path must already end in a separator; none is added.
  const std::string path = eng::FileUtils::getInstance()->getWritablePath() + "gamedata.db";
  return openDataBase(path, SystemSettings::getInstance().databaseKey());
}
