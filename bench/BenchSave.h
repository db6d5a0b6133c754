#pragma once

// The save a rules benchmark runs against: a fresh encrypted database of the
// first player in a temporary folder, with the shipped tables read, removed
// again when it goes.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"

class BenchSave {
 public:
  // `key` is the save's key, 15 characters.
  explicit BenchSave(const char* key) {
    std::string pattern = (std::filesystem::temp_directory_path() / "wuxia-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    _dir = pattern + "/";
    auto* files = eng::FileUtils::getInstance();
    files->setWritablePath(_dir);
    files->setSearchPaths({std::string(WUXIA_ASSETS_DIR) + "/configdata"});
    loadLongLivedTables();
    if (!DataBaseHelper::openDataBase(_dir + "gamedata.db", key)) std::abort();
    DataBaseHelper::operateDataBaseByTransition(GameSchema::createTableStatements());
    DataBaseHelper::operateDataBaseByTransition(GameSchema::createIndexStatements());
    DataBaseHelper::operateDataBaseByTransition(GameSchema::firstPlayerStatements(1, "2026-12-26 08:00:00", ""));
  }
  ~BenchSave() {
    DataBaseHelper::closeDB();
    eng::UserDefault::destroyInstance();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }
  BenchSave(const BenchSave&) = delete;
  BenchSave& operator=(const BenchSave&) = delete;

 private:
  std::string _dir;
};
