#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "src/battle/BalanceCheck.h"
#include "src/battle/BattleSetup.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"

namespace battle {
namespace {

// A new player on the shipped tables, in a scratch directory.
class ShippedTables : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("battle-balance-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    auto* files = eng::FileUtils::getInstance();
    files->setWritablePath(dir_.string() + "/");
    files->addSearchPath(std::string(WUXIA_ASSETS_DIR) + "/configdata");
    eng::UserDefault::destroyInstance();
    ASSERT_TRUE(DataBaseHelper::openDataBase((dir_ / "gamedata.db").string(), "abcdefg12345678"));
    ASSERT_TRUE(FirstRun::createTables());
    playerId_ = FirstRun::createPlayer([](int, const std::string&) {});
    ASSERT_GT(playerId_, 0);
    ASSERT_GT(loadLongLivedTables(), 20);
    resetSharedSkillBook();
  }
  void TearDown() override {
    DataBaseHelper::closeDB();
    eng::UserDefault::destroyInstance();
    resetLongLivedTables();
    resetSharedSkillBook();
    eng::FileUtils::getInstance()->resetForTests();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  int playerId_ = 0;
};

TEST_F(ShippedTables, EnemySidesOfTheMainLineFollowTheFormations) {
  BattleParams p;
  p.playerId = playerId_;
  for (int level : {1, 10, 21, 45}) {
    const SideSetup s = enemySideFor(p, level);
    int n = 0;
    for (const auto& u : s.units) {
      if (!u) continue;
      ++n;
      EXPECT_GT(u->record[UnitKey::hp], 0) << level;
      EXPECT_EQ(u->record[UnitKey::starlevel], 7);
      EXPECT_GT(u->record[UnitKey::jineng1], 0) << "every enemy card has a rage skill";
    }
    EXPECT_EQ(n, 6) << "every formation holds six enemies, level " << level;
  }
}

TEST_F(ShippedTables, TheFirstChaptersAreWonWithoutDevelopmentEarlyAndNeedItLater) {
  const BalanceReport r = runBalanceCheck(playerId_, 1, 45, 8);
  std::printf("%s", r.text().c_str());
  ASSERT_EQ(r.rows.size(), 45u);
  // The first levels fall to the two starting heroes as they are given.
  EXPECT_EQ(r.levelsAtLeast(1, 3, false, 0.75), 3);
  // By the third chapter a player who never develops is stopped...
  EXPECT_GE(r.levelsBelow(31, 45, false, 0.5), 12);
  // ...while one who develops at a steady pace wins most of the way.
  EXPECT_GE(r.levelsAtLeast(1, 45, true, 0.75), 30);
}

}  // namespace
}  // namespace battle
