#include "src/dungeon/FloorMapRules.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/platform/FileUtils.h"
#include "tests/dungeon/FloorTestGrids.h"

using namespace dungeon;

namespace {

bool contains(const std::vector<Tile>& tiles, Tile t) { return std::find(tiles.begin(), tiles.end(), t) != tiles.end(); }

int countOf(const FloorMap& m, int kind) {
  return static_cast<int>(std::count_if(m.objects.begin(), m.objects.end(), [&](const PlacedObject& o) { return o.kind == kind; }));
}

}  // namespace

TEST(FloorMapRulesTest, TheCorridorIsASelfAvoidingWalkOfThirtyNineToFiftyNineTiles) {
  std::set<int> lengths;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const FloorMap m = dungeontest::floorForSeed(seed);
    ASSERT_GE(m.corridorLength, 39);
    ASSERT_LE(m.corridorLength, 59);
    lengths.insert(m.corridorLength);
    const std::vector<Tile> corridor(m.pathTiles.begin(), m.pathTiles.begin() + m.corridorLength);
    std::set<std::string> seen;
    for (size_t i = 0; i < corridor.size(); ++i) {
      ASSERT_GE(corridor[i].row, 1);
      ASSERT_GE(corridor[i].col, 1);
      ASSERT_TRUE(seen.insert(tileKey(corridor[i])).second) << "visited twice: " << tileKey(corridor[i]);
      if (i > 0) { ASSERT_EQ(manhattan(corridor[i - 1], corridor[i]), 1); }
    }
    EXPECT_GE(corridor[0].row, 3);
    EXPECT_LE(corridor[0].row, 7);
    EXPECT_GE(corridor[0].col, 3);
    EXPECT_LE(corridor[0].col, 7);
  }
  // Both ends of the range turn up over the seeds.
  EXPECT_TRUE(lengths.count(39) && lengths.count(59));
}

TEST(FloorMapRulesTest, ObjectsStandOnTheCorridorHalfEnemiesTheBossLastAtMostOneMerchant) {
  std::set<int> counts;
  int floorsWithMerchant = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const FloorMap m = dungeontest::floorForSeed(seed);
    const int n = static_cast<int>(m.objects.size());
    ASSERT_GE(n, 10);
    ASSERT_LE(n, 16);
    counts.insert(n);
    EXPECT_EQ(countOf(m, kEnemy), n / 2);
    EXPECT_EQ(countOf(m, kBoss), 1);
    EXPECT_EQ(m.objects.back().kind, kBoss);
    EXPECT_LE(countOf(m, kMerchant), 1);
    floorsWithMerchant += countOf(m, kMerchant);
    EXPECT_EQ(countOf(m, kChest) + countOf(m, kMoneyBag) + countOf(m, kMerchant), n - n / 2 - 1);
    EXPECT_EQ(countOf(m, kEntrance), 0);
    const std::vector<Tile> corridor(m.pathTiles.begin(), m.pathTiles.begin() + m.corridorLength);
    std::set<std::string> taken;
    for (const PlacedObject& o : m.objects) {
      EXPECT_TRUE(contains(corridor, o.tile)) << tileKey(o.tile);
      EXPECT_TRUE(taken.insert(tileKey(o.tile)).second) << "two objects on " << tileKey(o.tile);
      if (o.kind == kEnemy) { EXPECT_TRUE(o.portrait >= 29 && o.portrait <= 49); }
    }
    EXPECT_GE(m.bossLineupId, 1);
    EXPECT_LE(m.bossLineupId, 750);
    EXPECT_EQ(m.objects.back().portrait, m.bossLineupId % 28 + 1);
  }
  EXPECT_TRUE(counts.count(10) && counts.count(16));
  EXPECT_GT(floorsWithMerchant, 0);
  EXPECT_LT(floorsWithMerchant, 400);
}

TEST(FloorMapRulesTest, TheBossRoomIsOpenedAroundTheBossAndTheFigureStartsOnAFreeCorridorTile) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const FloorMap m = dungeontest::floorForSeed(seed);
    const Tile boss = m.objects.back().tile;
    for (int row = boss.row - 1; row <= boss.row + 1; ++row)
      for (int col = boss.col - 1; col <= boss.col + 1; ++col)
        if (row >= 1 && col >= 1) { EXPECT_TRUE(contains(m.pathTiles, {row, col})) << row << "-" << col; }
    const std::vector<Tile> corridor(m.pathTiles.begin(), m.pathTiles.begin() + m.corridorLength);
    for (size_t i = static_cast<size_t>(m.corridorLength); i < m.pathTiles.size(); ++i) {
      EXPECT_FALSE(contains(corridor, m.pathTiles[i]));
      EXPECT_LE(manhattan(boss, m.pathTiles[i]), 2);
    }
    EXPECT_LE(m.pathTiles.size(), 67u);
    EXPECT_TRUE(contains(corridor, m.player));
    const Floor f = m.floor();
    EXPECT_EQ(f.objectAt(m.player), kNoObject);
    EXPECT_EQ(m.pathTurns.size(), m.pathTiles.size());
  }
}

TEST(FloorMapRulesTest, WallsRingTheRectangleAndDecorationFillsTheRestOfIt) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const FloorMap m = dungeontest::floorForSeed(seed);
    const Floor f = m.floor();
    for (Tile t : m.pathTiles) {
      EXPECT_FALSE(m.onBorder(t));
      EXPECT_EQ(f.ground.at(tileKey(t)), Ground::Walkable);
    }
    const size_t area = static_cast<size_t>((m.maxRow - m.minRow + 1) * (m.maxCol - m.minCol + 1));
    EXPECT_EQ(f.ground.size(), area);
    for (const auto& [key, picture] : m.decoration) {
      EXPECT_EQ(f.ground.at(key), Ground::Wall);
      EXPECT_TRUE(picture >= 1 && picture <= 13);
    }
    size_t border = 0;
    for (int row = m.minRow; row <= m.maxRow; ++row)
      for (int col = m.minCol; col <= m.maxCol; ++col) border += m.onBorder({row, col});
    EXPECT_EQ(m.decoration.size() + border + m.pathTiles.size(), area);
    EXPECT_GE(m.minRow, 0);
    EXPECT_GE(m.minCol, 0);
  }
}

TEST(FloorMapRulesTest, ANewTileNeedsOneFreeSideAndADeadEndRestartsTheWalk) {
  // A tile whose four neighbours all belong to the corridor cannot join it.
  const std::vector<Tile> ring = {{4, 5}, {5, 6}, {6, 5}, {5, 4}};
  auto firstOrder = [](int, int) { return 0; };  // the order 1234
  // From 4-5, row + 1 is 5-5, shut in by the ring: the walk turns to row - 1.
  EXPECT_EQ(tileKey(getNextGroundYKey(ring, {4, 5}, firstOrder)), "3-5");
  std::vector<Tile> shut = ring;
  shut.push_back({5, 5});
  // From 5-5 every neighbour is taken: a dead end gives the key back.
  EXPECT_EQ(tileKey(getNextGroundYKey(shut, {5, 5}, firstOrder)), "5-5");
  // Row 0 and column 0 never join.
  EXPECT_EQ(tileKey(getNextGroundYKey({{1, 1}}, {1, 1}, [](int, int) { return 6; })), "2-1");  // 2134: row - 1 is row 0
}

TEST(FloorMapRulesTest, KeysAndPointsConvertBothWays) {
  for (Tile t : {Tile{0, 0}, Tile{1, 1}, Tile{5, 12}, Tile{12, 5}, Tile{70, 3}}) {
    EXPECT_EQ(tileKey(tileAt(tileCentre(t))), tileKey(t));
  }
  EXPECT_EQ(tileKey({5, 12}), "5-12");
  const MapPoint c = tileCentre({5, 12});
  EXPECT_FLOAT_EQ(c.x, 12 * 80 + 40);
  EXPECT_FLOAT_EQ(c.y, 5 * 80 + 40);
}

// A finger's point means the tile whose square holds it, whichever quarter
// of the square it lands in; the square's lower and left edges are its own.
TEST(FloorMapRulesTest, APointMeansTheTileWhoseSquareHoldsIt) {
  struct Case { float x, y; const char* tile; } cases[] = {
      {520, 840, "10-6"},     // 10-6's centre
      {482, 802, "10-6"},     // its lower left
      {558, 802, "10-6"},     // its lower right
      {482, 878, "10-6"},     // its upper left
      {558, 878, "10-6"},     // its upper right
      {480, 800, "10-6"},     // its lower left corner itself
      {560, 880, "11-7"},     // the next square's
      {1, 1, "0-0"},          // the lowest tile's
      {-1, 40, "0--1"},       // left of column 0: no tile of a floor
      {40, -1, "-1-0"},       // below row 0
  };
  for (const Case& c : cases) EXPECT_EQ(tileKey(tileUnder({c.x, c.y})), c.tile) << c.x << "," << c.y;
}

namespace {

// The boss of line-up b is read from records 6b-5..6b of the line-up table:
// the first card of id 28 or less, else the sixth.
TEST(FloorMapRulesTest, TheBossPortraitIsTheFirstLowCardOfItsSixRecords) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("wuxia-portrait-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::vector<std::vector<int>> lineups = {
      {40, 41, 5, 6, 7, 8},        // the third
      {30, 31, 32, 33, 34, 35},    // none low: the sixth
      {28, 1, 2, 3, 4, 9},         // 28 itself is low
      {29, 45, 46, 47, 48, 12},    // the last is the first low one
  };
  {
    std::ofstream out(dir / "LevelEnemyIDConfig.csv", std::ios::binary);
    out << "Index,ID\n";
    int row = 0;
    for (const auto& six : lineups)
      for (int id : six) out << ++row << "," << id << "\n";
  }
  auto* files = eng::FileUtils::getInstance();
  files->setSearchPaths({dir.string()});
  const int want[] = {5, 35, 28, 12};
  for (int b = 1; b <= 4; ++b) EXPECT_EQ(bossPortrait(b), want[b - 1]) << "line-up " << b;
  files->resetForTests();
  fs::remove_all(dir);
}

}  // namespace
