/*
 * Checks enemy attribute maps, enemy formations, equipment prices, artifact texts, level bands and
 * a new player's first rows against fixed numbers from GameDataHelper. The enemy tests share one
 * path: a class, a level and a level type go in, a power Z is found for them, and expectAttrs
 * compares the attributes split from it. Globals and table rows feed some of these results, so a
 * test sets the boss flag, the random seed or the sect row before it asks. The last test runs the
 * first-run statements and then the rules that build on their rows.
 */
#include <climits>

#include "RulesTestSupport.h"
#include "engine/base/Random.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"

namespace {

using rulestest::expectValues;
using rulestest::RulesTest;

struct Attrs {
  int act, def, hp, actlv;
};

// One actlv figure stands for both the attack and the defence level, and hit 10 and hitdouble 150
// are expected whatever the level or type. A case therefore spells out four numbers where seven or
// fewer keys are compared.
void expectAttrs(const EnemyDataMap& m, const Attrs& a, const std::string& what) {
  expectValues(m,
               {{"act", a.act}, {"def", a.def}, {"hp", a.hp}, {"actlv", a.actlv}, {"deflv", a.actlv}, {"hit", 10},
                {"hitdouble", 150}},
               what);
}

TEST_F(RulesTest, EnemyPowerByLevelType) {
  struct Case {
    int level, type;
    Attrs attrs;  // class 4 splits Z into Z/10, Z/10, Z/2.6
  };
  // Each case gives level, type, then act, def, hp and actlv. Quotients are truncated: Z 300000
  // gives hp 300000 / 2.6 = 115384.6, stored as 115384. A power of 0 still yields a full map with
  // zero attributes, not an empty one.
  const Case cases[] = {
      {300, 4, {30000, 30000, 115384, 65}},       // last chess row read: 300000
      {301, 4, {7200000, 7200000, 27692307, 65}},  // past the table: 72000000
      {2, 2, {200, 200, 769, 5}},                  // main line 2000.7 truncated to 2000
      {1, 1, {300, 300, 1153, 5}},                 // elite
      {203, 10, {13, 13, 51, 45}},                 // waves past 200: 100 -> 110 -> 121 -> 133
      {9, 2, {0, 0, 0, 6}},                        // a row the table lacks: power 0
      {1, 3, {0, 0, 0, 5}},                        // daily dungeon is not built here
      {1, 8, {0, 0, 0, 5}},
  };
  for (const auto& c : cases)
    expectAttrs(GameDataHelper::getEnemyCardDataMap(4, c.level, c.type), c.attrs,
                "level " + std::to_string(c.level) + " type " + std::to_string(c.type));
}

// A class without a split leaves act and hp out of the map altogether, so a reader must tell a
// missing key from a stored 0. The level fields are still filled in.
TEST_F(RulesTest, EnemyClassesOutsideTheTableSetNoSplit) {
  const EnemyDataMap m = GameDataHelper::getEnemyCardDataMap(7, 1, 2);
  EXPECT_EQ(m.count("act"), 0u);
  EXPECT_EQ(m.count("hp"), 0u);
  EXPECT_EQ(valueOf(m, "actlv"), 5);
}

TEST_F(RulesTest, SectConquestPowerGrowsWithRevolts) {
  exec("insert into TYiTongJiangHu(playerid,level,status,starttime,fankangtimes) values(1,1,2,'2017-01-01',2)");
  // "MenZhan" 500 x 1.4 = 700; the player comes from the settings (1 when unset).
  expectAttrs(GameDataHelper::getEnemyCardDataMap(4, 1, 11), {70, 70, 269, 5}, "sect 1");
  // Sect 2 has no row in TYiTongJiangHu, so its power stays at the base: 800 / 10 = 80 and 800 /
  // 2.6 = 307.
  expectAttrs(GameDataHelper::getEnemyCardDataMap(4, 2, 11), {80, 80, 307, 5}, "sect 2, no revolt");
}

// The boss flag is a global read during the call, so it has to be set before each request. With it
// on, Z is a fixed 5000 (500, 500, 1923); with it off, Z is rolled.
TEST_F(RulesTest, DungeonEnemiesDrawTheirPowerUnlessBoss) {
  g_diaxiachengboss = true;
  expectAttrs(GameDataHelper::getEnemyCardDataMap(4, 1, 9), {500, 500, 1923, 5}, "boss");
  g_diaxiachengboss = false;
  eng::Random::seedAll(7);
  for (int i = 0; i < 20; ++i) {
    const int act = valueOf(GameDataHelper::getEnemyCardDataMap(4, 1, 9), "act");
    EXPECT_GE(act, 100);  // Z from 1000 ...
    EXPECT_LE(act, 100);  // ... to 1009: a tenth truncates to 100 either way
  }
  // Class 1 is used because its hp shows the roll: Z from 1000 to 1009 spreads over 461 to 465,
  // where the act of class 4 is 100 for every roll. Seeding again with 7 must replay the same
  // value.
  eng::Random::seedAll(7);
  const int first = valueOf(GameDataHelper::getEnemyCardDataMap(1, 1, 9), "hp");
  eng::Random::seedAll(7);
  EXPECT_EQ(valueOf(GameDataHelper::getEnemyCardDataMap(1, 1, 9), "hp"), first);  // the roll is the facade's
  EXPECT_GE(first, 461);
  EXPECT_LE(first, 465);
}

TEST_F(RulesTest, DailyBeastsAndStoryCards) {
  // In these three rows actlv is the beast's number plus 10: 1 gives 11, 22 gives 32 and 8 gives
  // 18.
  expectAttrs(GameDataHelper::getRiChangEnemyCardDataMap(1), {10, 12, 675, 11}, "XuanWu 1");
  expectAttrs(GameDataHelper::getRiChangEnemyCardDataMap(22), {12, 12, 495, 32}, "QingLong 22");
  expectAttrs(GameDataHelper::getRiChangEnemyCardDataMap(8), {24, 30, 900, 18}, "BaiHu 8");

  // Card 3 is of class 6: 1000 -> 125, 75, 288.
  const EnemyDataMap story = GameDataHelper::getStoryCardAndEnemyDataMap(3, 1000);
  expectValues(story, {{"act", 125}, {"def", 75}, {"hp", 288}, {"actlv", 10}, {"jineng1", 1}, {"jineng2", 2},
                       {"starlevel", 7}});
}

TEST_F(RulesTest, EnemyFormations) {
  EXPECT_EQ(GameDataHelper::getLevelGuaiWuConfigVector(1), (std::vector<int>{1, 0, 3, 0, 4, 0, 6, 0, 5}));
  EXPECT_EQ(GameDataHelper::getLevelGuaiWuConfigVector(2), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // A level without enemies still returns nine positions, each 0, so callers can index the result
  // by position.
  EXPECT_EQ(GameDataHelper::getLevelGuaiWuConfigVector(3), std::vector<int>(9, 0));
}

TEST_F(RulesTest, EquipmentCosts) {
  // The price is a rate for the first argument times the level: 100 x 4 = 400 here, 70 x 2 = 140
  // below. Arguments outside the table cost 0 instead of failing.
  EXPECT_EQ(GameDataHelper::getZhuangBeiQiangHuaCost(1, 4), 400);
  EXPECT_EQ(GameDataHelper::getZhuangBeiQiangHuaCost(4, 2), 140);
  EXPECT_EQ(GameDataHelper::getZhuangBeiQiangHuaCost(5, 2), 0);
  EXPECT_EQ(GameDataHelper::getZhuangBeiQiangHuaCost(0, 2), 0);
  EXPECT_EQ(GameDataHelper::getZhuangBeiQiangHuaCost(1, 11), 0);  // past the table
  // The range includes both ends, 90 x 15 = 1350. A start above the end, as in the next call,
  // costs 0.
  EXPECT_EQ(GameDataHelper::getZhuangBeiYiJianQiangHuaCost(2, 4, 6), 90 * (4 + 5 + 6));
  EXPECT_EQ(GameDataHelper::getZhuangBeiYiJianQiangHuaCost(2, 7, 6), 0);
  // Both results come back through reference parameters; starting them at -1 shows that the call
  // writes each one.
  int colour = -1, gem = -1;
  GameDataHelper::getPinJieIconBaoShiConfig(14, colour, gem);
  EXPECT_EQ(colour, 4);
  EXPECT_EQ(gem, 4);
}

TEST_F(RulesTest, ArtifactDescriptionLines) {
  // Artifact 2: Act 10 and HpBaiFen 2 at factor 1.5.
  EXPECT_EQ(GameDataHelper::getZhuangBeiDescription(2, 2), (std::vector<std::string>{"攻击+15.0", "生命+3.0%"}));
  // Artifact 3: ActLv 12.6 shown without decimals.
  EXPECT_EQ(GameDataHelper::getZhuangBeiDescription(3, 1), (std::vector<std::string>{"穿透+13"}));
  // An artifact id without a row gives no lines at all.
  EXPECT_TRUE(GameDataHelper::getZhuangBeiDescription(9, 1).empty());
}

// The argument may be 0, which already has a band of its own, and values above 20 stay on the last
// band instead of running off the table.
TEST_F(RulesTest, LevelScopesKeepTheLastBandPastTwenty) {
  EXPECT_EQ(GameDataHelper::getShengJieBaoShiLevelScope(0), (std::vector<int>{1, 15}));
  EXPECT_EQ(GameDataHelper::getShengJieBaoShiLevelScope(21), (std::vector<int>{701, 750}));
  EXPECT_EQ(GameDataHelper::getShengJieJuanZhouLevelScope(11), (std::vector<int>{70, 83}));
  EXPECT_EQ(GameDataHelper::getShengJieJuanZhouLevelScope(25), (std::vector<int>{227, 250}));
}

TEST_F(RulesTest, NewPlayersPowerAndFirstDay) {
  // The first run's own rows, then what it asks of the rules.
  ASSERT_TRUE(DataBaseHelper::operateDataBaseByTransition(
      GameSchema::firstPlayerStatements(1, "2026-12-26 07:00:00", "")));
  // The -1 is a marker: if one is left after the update, a hero of player 1 was skipped.
  exec("update TBbbB set zhanli=-1");
  GameDataHelper::updateAllCardsZhanLiValue(1);
  GameDataHelper::resetDataRecordToNewDay(1, "2026-12-26 07:00:00");
  EXPECT_EQ(rowCount("TBbbB", "playerid=1 and zhanli=-1"), 0);
  for (int id : {1, 2, 3, 4, 28, 50, 74})
    EXPECT_EQ(cell("TBbbB", "zhanli", "cardid=" + std::to_string(id)), GameDataHelper::getCardZhanLi(id, 1)) << id;
  // The loop above would also pass if the stored and the computed power were both 0, so one hero
  // is checked to be above it.
  EXPECT_GT(cell("TBbbB", "zhanli", "cardid=1"), 0);
  EXPECT_EQ(DataBaseHelper::getCellDataByIDAndColName("TAaaA", 1, "lastdenglutimelocal"), "2026-12-26 07:00:00");
  EXPECT_EQ(cell("TEeeE", "totalcount", "playerid=1 and type=1"), 5);
  EXPECT_EQ(cell("TGggG", "finishnumber", "playerid=1 and type=19"), 1);
  EXPECT_EQ(cell("TCccC", "totalcount", "playerid=1 and leveltype=2 and level=750"), 999);
}

}  // namespace
