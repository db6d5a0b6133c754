/*
 * Exercises the records a player gathers (quest counts, level results, sect states) and the spoils
 * of battle. Records are checked by calling a rule and reading its table row back. Spoils are
 * returned as numbers or appended to the global loot list g_dixiachengenemybonus, and their
 * line-up bonus is read from the global g_teamdatamap, so tests fill the one and clear the other
 * around the calls. Loot is random; the tests seed the generator for each run and check ranges,
 * order and repeatability over many seeds.
 */
#include <set>

#include "RulesTestSupport.h"
#include "engine/base/Random.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"

namespace {

using rulestest::RulesTest;

class RecordsTest : public RulesTest {
 protected:
  // Quest counters are updated, never created, by the rules under test, so the daily rows must be
  // in place before a test counts anything.
  void SetUp() override {
    RulesTest::SetUp();
    addPlayer(1);
    addDailyRows(1);
  }
  long long task(int type) { return cell("TGggG", "finishnumber", "playerid=1 and type=" + std::to_string(type)); }
  long long record(int level, int type, const char* column) {
    return cell("TCccC", column,
                "playerid=1 and level=" + std::to_string(level) + " and leveltype=" + std::to_string(type));
  }
};

TEST_F(RecordsTest, QuestAndAchievementCounters) {
  // A target of 3 against five calls shows that the counter does not stop at its target.
  exec("update TGggG set targetnumber=3 where playerid=1 and type=2");
  for (int i = 0; i < 5; ++i) GameDataHelper::addOneTimeForMeiRiRenWu(2, 1);
  EXPECT_EQ(task(2), 5);  // progress may pass the target

  // Type 16 adds one per call and takes no notice of the 0 passed, while types 18 and 14 below
  // store the number they are given.
  for (int i = 0; i < 3; ++i) GameDataHelper::addOneTimeForChengJiuRenWu(16, 0, 1);
  EXPECT_EQ(task(16), 3);
  exec("update TGggG set finishnumber=20 where playerid=1 and type=18");
  GameDataHelper::addOneTimeForChengJiuRenWu(18, 12, 1);  // bests are set, not compared
  EXPECT_EQ(task(18), 12);
  GameDataHelper::addOneTimeForChengJiuRenWu(14, 4, 1);
  EXPECT_EQ(task(14), 4);

  GameDataHelper::addOneTimeForMeiRiRenWu(2, 9);  // no row: nothing happens
  EXPECT_EQ(rowCount("TGggG", "playerid=9"), 0);
}

TEST_F(RecordsTest, WinsCountAttemptsAndKeepTheBest) {
  // The arguments are level, stars, level type and player. The three wins bring 2, 3 and 1 stars:
  // the best goes 2, 3, 3 while the attempts go 1, 2, 3, all in one row.
  GameDataHelper::fubenWinOneBattle(7, 2, 2, 1);
  EXPECT_EQ(record(7, 2, "stargot"), 2);
  EXPECT_EQ(record(7, 2, "todaycount"), 1);
  EXPECT_EQ(record(7, 2, "totalcount"), 999);
  GameDataHelper::fubenWinOneBattle(7, 3, 2, 1);
  EXPECT_EQ(record(7, 2, "stargot"), 3);
  EXPECT_EQ(record(7, 2, "todaycount"), 2);
  GameDataHelper::fubenWinOneBattle(7, 1, 2, 1);
  EXPECT_EQ(record(7, 2, "stargot"), 3);
  EXPECT_EQ(record(7, 2, "todaycount"), 3);
  EXPECT_EQ(rowCount("TCccC", "level=7"), 1);

  // First records take their type's allowance; VIP 0 reads row 1.
  const std::pair<int, int> allowances[] = {{1, 99}, {3, 7}, {4, 6}, {9, 8}, {10, 100}, {11, 100}, {6, 100}};
  for (auto [type, allowance] : allowances) {
    GameDataHelper::fubenWinOneBattle(1, 0, type, 1);
    EXPECT_EQ(record(1, type, "totalcount"), allowance) << type;
  }
  // A dungeon city entered with 0 stars counts an attempt, never lowers the best.
  exec("update TCccC set stargot=2 where level=1 and leveltype=9");
  GameDataHelper::fubenWinOneBattle(1, 0, 9, 1);
  EXPECT_EQ(record(1, 9, "stargot"), 2);
  // The loop above already entered this city once, so this is its second attempt.
  EXPECT_EQ(record(1, 9, "todaycount"), 2);
}

TEST_F(RecordsTest, TowerRestartAndSectStates) {
  addCard(1, 1, {{"qijudead", "1"}});
  addCard(2, 1, {{"qijudead", "1"}});
  for (int floor = 1; floor <= 3; ++floor) GameDataHelper::fubenWinOneBattle(floor, 3, 4, 1);
  GameDataHelper::fubenWinOneBattle(1, 3, 5, 1);
  GameDataHelper::fubenWinOneBattle(1, 3, 2, 1);
  // Rows of player 2, here and among the heroes, guard against a restart that clears more than the
  // player asked for.
  addLevelRecord(2, 1, 4, 3, 1, 6);
  GameDataHelper::resetQiJu(1);
  // The restart removes records of types 4 and 5 together and revives the player's heroes;
  // main-line records stay.
  EXPECT_EQ(rowCount("TCccC", "playerid=1 and leveltype in (4,5)"), 0);
  EXPECT_EQ(rowCount("TCccC", "playerid=1 and leveltype=2"), 1);
  EXPECT_EQ(rowCount("TCccC", "playerid=2 and leveltype=4"), 1);
  EXPECT_EQ(cell("TBbbB", "qijudead", "playerid=1"), 0);
  EXPECT_EQ(cell("TBbbB", "qijudead", "playerid=2"), 1);

  GameDataHelper::YiTongJiangHuLevelRecordStatusUpdate(3, 1, "2026-12-26 08:00:00", 1);
  // The revolt count is set between the two status changes to show that the second one updates the
  // existing row and keeps the count. Replacing the row would lose it.
  exec("update TYiTongJiangHu set fankangtimes=2");
  GameDataHelper::YiTongJiangHuLevelRecordStatusUpdate(3, 2, "2026-12-26 09:30:00", 1);
  EXPECT_EQ(rowCount("TYiTongJiangHu", "playerid=1 and level=3"), 1);
  EXPECT_EQ(cell("TYiTongJiangHu", "status", "level=3"), 2);
  EXPECT_EQ(cell("TYiTongJiangHu", "fankangtimes", "level=3"), 2);
  EXPECT_EQ(rowCount("TYiTongJiangHu", "starttime='2026-12-26 09:30:00'"), 1);
}

TEST_F(RulesTest, BaseSpoilsByLevelType) {
  // Type 10 pays the amounts left in these two globals whatever the level, which is why its case
  // expects 777 and 888.
  g_zhanxygetyinliang = 777;
  g_zhanxygetexp = 888;
  struct Case {
    int level, type, silver, exp;
  };
  const Case cases[] = {{2, 1, 438, 112}, {100, 2, 400, 150}, {1, 3, 1500, 120}, {3, 4, 650, 110},
                        {6, 9, 1120, 60}, {5, 10, 777, 888}, {2, 11, 654, 0},   {1, 8, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(GameDataHelper::getLevelYinLiangBaseBonus(c.level, c.type), c.silver) << c.type;
    EXPECT_EQ(GameDataHelper::getLevelExpBaseBonus(c.level, c.type), c.exp) << c.type;
  }
}

TEST_F(RulesTest, SpoilsWithLineupAndSectBonuses) {
  addPlayer(1, {{"menpai", "4"}, {"skill5level", "10"}});
  addPlayer(2, {{"menpai", "2"}, {"skill5level", "10"}});
  g_teamdatamap = {{"caiyun", 25}, {"menpaijingyan", 8}};

  // Both bonuses are taken from the base, not from each other: 25% of 400 is 100, and skill level
  // 10 at 2% a level gives 20%, or 80. The total is 400 + 100 + 80 = 580.
  StrZhanLiPinData s = GameDataHelper::getYinLiangZhanLiPin(100, 2, true, 1);
  EXPECT_EQ(s.baseCount, 400);
  EXPECT_EQ(s.xiakeBonus, 100);
  EXPECT_EQ(s.menpaiBonus, 80);
  EXPECT_EQ(s.bonusText, "侠客加成25%，门派加成20%");
  EXPECT_EQ(s.total(), 580);

  // Experience uses its own line-up key and the other sect: 8% of 150 is 12, and the skill gives
  // 1% a level here, so 10% is 15.
  StrZhanLiPinData e = GameDataHelper::getExpZhanLiPin(100, 2, true, 2);
  EXPECT_EQ(e.baseCount, 150);
  EXPECT_EQ(e.xiakeBonus, 12);
  EXPECT_EQ(e.menpaiBonus, 15);
  EXPECT_EQ(e.bonusText, "侠客加成8%，门派加成10%");

  // The other sect's skill gives no bonus of this kind.
  EXPECT_EQ(GameDataHelper::getYinLiangZhanLiPin(100, 2, true, 2).menpaiBonus, 0);
  EXPECT_EQ(GameDataHelper::getExpZhanLiPin(100, 2, true, 1).bonusText, "侠客加成8%，门派加成0%");

  // Not due: nothing paid, the line-up's percentage still shown.
  StrZhanLiPinData none = GameDataHelper::getYinLiangZhanLiPin(100, 2, false, 1);
  EXPECT_EQ(none.total(), 0);
  EXPECT_EQ(none.bonusText, "侠客加成25%，门派加成0%");

  g_teamdatamap = {{"caiyun", 7}};
  EXPECT_EQ(GameDataHelper::getYinLiangZhanLiPin(10, 2, true, 2).xiakeBonus, 9);  // 910 / 100
}

class DungeonLootTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    addPlayer(1, {{"menpai", "4"}, {"skill5level", "5"}});
  }
};

TEST_F(DungeonLootTest, MoneyBagsPayTheFloorsBaseSilver) {
  // The floor index is 5 x city + floor: city 1, floor 1 is 6 and pays 1120, city 3, floor 5 is 20
  // and pays 1400. The player's sect skill, worth 10% on silver elsewhere, adds nothing to a bag.
  GameDataHelper::getDiXiaChengQianDaiBonus(1, 1, 1);
  GameDataHelper::getDiXiaChengQianDaiBonus(3, 5, 1);
  ASSERT_EQ(g_dixiachengenemybonus.size(), 2u);
  EXPECT_EQ(g_dixiachengenemybonus[0], (BonusEntry{{"type", 5}, {"id", 0}, {"count", 1120}}));
  EXPECT_EQ(valueOf(g_dixiachengenemybonus[1], "count"), 1400);
}

TEST_F(DungeonLootTest, EnemiesAlwaysPaySilverAndExperienceFirst) {
  g_teamdatamap = {{"caiyun", 10}};
  std::set<int> kinds, heroes;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    eng::Random::seedAll(seed);
    // The rule appends to the global list, so without this the entries of earlier seeds would pile
    // up and break the size and position checks.
    g_dixiachengenemybonus.clear();
    GameDataHelper::getDiXiaChengLevelBonus(2, 1, 1);  // level index 11
    const auto& loot = g_dixiachengenemybonus;
    ASSERT_GE(loot.size(), 2u);
    // Two fixed entries plus at most one from each of three draws.
    ASSERT_LE(loot.size(), 5u);
    // 1220 base, +122 line-up, +2 x 1220 x 5 / 100 = 122 sect
    EXPECT_EQ(loot[0], (BonusEntry{{"type", 5}, {"id", 0}, {"count", 1464}}));
    // Experience stays at its base of 110, since the map holds no experience percentage and this
    // player's sect raises silver.
    EXPECT_EQ(loot[1], (BonusEntry{{"type", 6}, {"id", 0}, {"count", 110}}));
    for (size_t i = 2; i < loot.size(); ++i) {
      kinds.insert(valueOf(loot[i], "type"));
      if (valueOf(loot[i], "type") == kLootHeroFragment) heroes.insert(valueOf(loot[i], "id"));
      // The three draws run in order: yuanbao, then an item, then a hero fragment.
      auto draw = [](const BonusEntry& e) {
        const int type = valueOf(e, "type");
        return type == kLootYuanbao ? 0 : type == kLootHeroFragment ? 2 : 1;
      };
      // Entry 2 is the first drawn one and has no drawn neighbour before it. The strict comparison
      // also rules out two entries from the same draw, such as an artifact and a manual together.
      if (i > 2) {
        EXPECT_LT(draw(loot[i - 1]), draw(loot[i]));
      }
    }
  }
  // Over many rolls every kind turns up, and only rows open to city 2.
  EXPECT_EQ(kinds, (std::set<int>{kLootYuanbao, kLootArtifact, kLootManual, kLootHeroFragment}));
  EXPECT_EQ(heroes, (std::set<int>{11, 12, 13}));
}

TEST_F(DungeonLootTest, ChestsYieldOneEntryWhenTheirTableHasOpenRows) {
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    eng::Random::seedAll(seed);
    g_dixiachengenemybonus.clear();
    // City 3 has open rows for every kind a chest can roll here, so no seed may come up empty.
    GameDataHelper::getDiXiaChengBaoXiangBonus(3, 2, 1);
    EXPECT_EQ(g_dixiachengenemybonus.size(), 1u) << seed;
  }
  // City 1 opens no artifact row: an artifact roll yields nothing.
  std::set<size_t> sizes;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    eng::Random::seedAll(seed);
    g_dixiachengenemybonus.clear();
    GameDataHelper::getDiXiaChengBaoXiangBonus(1, 2, 1);
    for (const auto& e : g_dixiachengenemybonus) EXPECT_NE(valueOf(e, "type"), kLootArtifact);
    sizes.insert(g_dixiachengenemybonus.size());
  }
  // Both sizes must occur: 0 when the roll falls on the closed artifact table, 1 otherwise. The
  // roll is not repeated for another kind.
  EXPECT_EQ(sizes, (std::set<size_t>{0, 1}));
}

TEST_F(DungeonLootTest, TheSameSeedGivesTheSameLoot) {
  auto run = [](uint32_t seed) {
    eng::Random::seedAll(seed);
    // Clearing is part of the comparison, as the second run would otherwise return the first run's
    // loot followed by its own.
    g_dixiachengenemybonus.clear();
    // Enemies and chests take turns on one random sequence, so a single extra or missing draw on
    // an early floor would shift the loot of the later ones.
    for (int floor = 1; floor <= 5; ++floor) {
      GameDataHelper::getDiXiaChengLevelBonus(4, floor, 1);
      GameDataHelper::getDiXiaChengBaoXiangBonus(4, floor, 1);
    }
    return g_dixiachengenemybonus;
  };
  EXPECT_EQ(run(42), run(42));
}

}  // namespace
