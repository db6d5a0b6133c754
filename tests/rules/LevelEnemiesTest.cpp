#include <gtest/gtest.h>

#include <fstream>

#include "RulesTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "src/core/GameKinds.h"
#include "src/rules/LevelEnemies.h"

namespace {

using namespace GameDataHelper;

TEST(LevelEnemies, FormationLineupAndStrengthByLevelType) {
  struct Case {
    int levelType, level, chapter, seq, dataLevel;
    int formation, lineup, strength;
  };
  const Case cases[] = {
      {LevelType::MainLine, 20, 2, 0, 0, 10, 20, 20},
      {LevelType::MainLine, 30, 2, 0, 0, 10, 30, 30},
      {LevelType::MainLine, 21, 2, 0, 0, 1, 21, 21},
      {LevelType::Elite, 7, 2, 0, 99, 7, 7, 7},
      {LevelType::CityDefence, 11, 2, 0, 0, 1, 11, 11},
      // The dungeon: the encounter's formation and data level, and the
      // previous cities' floors for strength (city 2, floor 3: index 8).
      {LevelType::Dungeon, 3, 2, 4, 99, 4, 99, 8},
      {LevelType::Dungeon, 1, 1, 10, 5, 10, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.levelType << " level " << c.level);
    EXPECT_EQ(getEnemyFormationNumber(c.levelType, c.level, c.seq), c.formation);
    EXPECT_EQ(getEnemyLineupNumber(c.levelType, c.level, c.dataLevel), c.lineup);
    EXPECT_EQ(getEnemyStrengthLevel(c.levelType, c.level, c.chapter), c.strength);
  }
}

TEST(LevelEnemies, RowIdsWrapIntoTheDataRowsForAnyTableSize) {
  // 750 data rows: line-up 126 would need rows 751..756 and takes 1..6.
  EXPECT_EQ(getEnemyIdRow(126, 1, 751), 1);
  EXPECT_EQ(getEnemyIdRow(126, 6, 751), 6);
  EXPECT_EQ(getEnemyIdRow(125, 6, 751), 750);
  // Far past the end, and a table of one data row, still end.
  EXPECT_EQ(getEnemyIdRow(100000, 3, 751), ((100000 - 1) * 6 + 3 - 1) % 750 + 1);
  EXPECT_EQ(getEnemyIdRow(5, 2, 2), 1);
  // No data row at all (title only, or no table): no enemy.
  EXPECT_EQ(getEnemyIdRow(1, 1, 1), 0);
  EXPECT_EQ(getEnemyIdRow(1, 1, 0), 0);
}

class LevelEnemyIds : public rulestest::RulesTest {
 protected:
  // A table of the test's own, found before the fixtures'.
  void writeIds(const std::string& text) {
    std::ofstream(_dir + "LevelEnemyIDConfig.csv") << text;
    eng::FileUtils::getInstance()->setSearchPaths({_dir, WUXIA_FIXTURES_DIR});
    eng::FileUtils::getInstance()->purgeCachedEntries();
  }
};

TEST_F(LevelEnemyIds, AShortTableWrapsAndNeverYieldsRowZero) {
  // Three data rows: line-up 1 asks for rows 1..6 and gets 1, 2, 3, 1, 2, 3.
  writeIds("Index,ID\n1,30\n2,31\n3,32\n");
  EXPECT_EQ(getLevelEnemyCardIds(1, 6), (std::vector<int>{30, 31, 32, 30, 31, 32}));
  // Line-up 2 starts at row 7, wrapped to row 1.
  EXPECT_EQ(getLevelEnemyCardIds(2, 2), (std::vector<int>{30, 31}));
  writeIds("Index,ID\n");
  EXPECT_TRUE(getLevelEnemyCardIds(1, 6).empty());
}

}  // namespace
