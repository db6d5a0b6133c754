#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "src/battle/BalanceCheck.h"
#include "src/battle/BattleSetup.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "tests/battle/GameFixture.h"

namespace battle {
namespace {

using ShippedTables = test::GameFixture;

TEST_F(ShippedTables, EnemySidesOfTheMainLineFollowTheFormations) {
  BattleParams p;
  p.playerId = playerId;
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
  // WUXIA_BALANCE_LAST and WUXIA_BALANCE_SEEDS widen the report for a
  // closer look at the tables; the verdict reads the first 45 levels.
  const char* last = std::getenv("WUXIA_BALANCE_LAST");
  const char* seeds = std::getenv("WUXIA_BALANCE_SEEDS");
  const int lastLevel = std::max(45, last ? std::atoi(last) : 45);
  const BalanceReport r = runBalanceCheck(playerId, 1, lastLevel, std::max(1, seeds ? std::atoi(seeds) : 8));
  std::printf("%s", r.text().c_str());
  ASSERT_GE(r.rows.size(), 45u);
  // The first levels fall to the two starting heroes as they are given.
  EXPECT_EQ(r.levelsAtLeast(1, 3, false, 0.75), 3);
  // By the third chapter a player who never develops is stopped...
  EXPECT_GE(r.levelsBelow(31, 45, false, 0.5), 12);
  // ...while one who develops at a steady pace wins most of the way.
  EXPECT_GE(r.levelsAtLeast(1, 45, true, 0.75), 30);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

// An enemy table that is missing, empty or holds only its title row gives a
// battle without enemies instead of a set-up that never ends.
TEST_F(ShippedTables, AnEnemyTableWithoutRowsGivesNoEnemies) {
  const std::string dir = host->writableDir() + "/tables";
  std::filesystem::create_directories(dir);
  eng::FileUtils::getInstance()->addSearchPath(dir, true);
  BattleParams p;
  p.playerId = playerId;
  for (const char* content : {"", "Index,ID\n"}) {
    FILE* f = std::fopen((dir + "/LevelEnemyIDConfig.csv").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(content, f);
    std::fclose(f);
    const SideSetup s = enemySideFor(p, 7);
    for (const auto& u : s.units) EXPECT_FALSE(u.has_value()) << "table \"" << content << "\"";
  }
  // A table of one data row serves every enemy from that row.
  FILE* f = std::fopen((dir + "/LevelEnemyIDConfig.csv").c_str(), "w");
  std::fputs("Index,ID\n1,30\n", f);
  std::fclose(f);
  const SideSetup s = enemySideFor(p, 126);
  int n = 0;
  for (const auto& u : s.units) {
    if (!u) continue;
    ++n;
    EXPECT_EQ(u->record[UnitKey::cardid], 30);
  }
  EXPECT_GT(n, 0);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

TEST_F(ShippedTables, HeroesCarryTheirStarSkillLevelAndManual) {
  field(17, 2, 10, 5);
  exec("insert into TShenQiMiJi(playerid,itemid,type,level) values(" + std::to_string(playerId) + ",3,2,4)");
  const int manualRow = DataBaseHelper::getDataIDByConditionString("TShenQiMiJi", "playerid=" + std::to_string(playerId));
  exec("update TBbbB set star5level=6, mijiid=" + std::to_string(manualRow) + " where playerid=" +
       std::to_string(playerId) + " and cardid=17");
  BattleParams p;
  p.playerId = playerId;
  const SideSetup s = playerSideFor(p);
  ASSERT_TRUE(s.units[1].has_value());
  const BattleUnitRecord& r = s.units[1]->record;
  EXPECT_EQ(r[UnitKey::cardid], 17);
  EXPECT_EQ(r[UnitKey::star5level], 6);
  EXPECT_EQ(r[UnitKey::mijiitemid], 3);
  EXPECT_EQ(r[UnitKey::mijilevel], 4);
  EXPECT_EQ(r[UnitKey::starlevel], 5);
  EXPECT_EQ(r[UnitKey::nuqi], 0);
  EXPECT_EQ(r[UnitKey::hp], r[UnitKey::hpmax]);
  EXPECT_GT(r[UnitKey::jineng1], 0);
  for (int i : {0, 2, 3, 4, 5, 6, 7, 8}) EXPECT_FALSE(s.units[static_cast<size_t>(i)].has_value()) << i;
}

}  // namespace
}  // namespace battle
