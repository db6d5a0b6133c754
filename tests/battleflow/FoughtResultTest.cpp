/*
 * Settles whole fights against a real save and checks both the returned FoughtResult and the rows
 * it wrote. settle() builds the fight from its arguments and the fixture's loot and cityYuanbao,
 * then runs settleFoughtBattle with scripted dice; small readers fetch stock, quests, records and
 * fragments for comparison. Many expected numbers come from the same CSV tables the rules use. The
 * last tests interrupt the work with triggers or a killed child process, because a result has to
 * be stored completely or not at all.
 */
#include "src/battleflow/FoughtResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include <unistd.h>

#include "FlowTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/NotificationCenter.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/ChildRun.h"
#include "tests/support/GameTest.h"

namespace {

using core::textf;
using flowtest::ScriptedDice;
using GameDataHelper::FoughtBattle;
using GameDataHelper::FoughtResult;
using GameDataHelper::ResultDrop;

class FoughtResultTest : public support::GameTest {
 protected:
  // Without dice, rolls give the low end of their range, so chance drops tend to fall; a test that
  // wants none passes rolls of 100. The time is fixed, so a result does not depend on the clock.
  // The dice are copied into lastDice because the rules take them by reference.
  FoughtResult settle(int type, int level, bool win, int value, int chapter = 1, ScriptedDice dice = {}) {
    FoughtBattle f;
    f.levelType = type;
    f.level = level;
    f.chapter = chapter;
    f.win = win;
    f.value = value;
    f.cityYuanbao = cityYuanbao;
    f.dungeonLoot = loot;
    f.now = "2025-03-04 05:06:07";
    lastDice = dice;
    return GameDataHelper::settleFoughtBattle(f, lastDice, playerId);
  }
  long long playerCell(const char* column) {
    return DataBaseHelper::getCellInt64DataByIDAndColName("TAaaA", playerId, column);
  }
  // The level is part of the key: experience pills are stored by their level and gems by their
  // grade, while silver and yuanbao use 0.
  long long stock(int kind, int level = 0) {
    return DataBaseHelper::getCellInt64DataByConditionString(
        "TDddD", "count", textf("playerid=%i and itemid=%i and level=%i", playerId, kind, level));
  }
  // Daily quests and achievements share this table and differ only by type number, so one reader
  // serves both.
  long long task(int type) {
    return DataBaseHelper::getCellInt64DataByConditionString("TGggG", "finishnumber",
                                                             textf("playerid=%i and type=%i", playerId, type));
  }
  long long record(int level, int type, const char* column) {
    return DataBaseHelper::getCellInt64DataByConditionString(
        "TCccC", column, textf("playerid=%i and level=%i and leveltype=%i", playerId, level, type));
  }
  // A hero's fragments are a column on the card's row, not an entry in the item stock, so stock()
  // would not find them.
  long long fragments(int card) {
    return DataBaseHelper::getCellInt64DataByConditionString("TBbbB", "suipian",
                                                             textf("playerid=%i and cardid=%i", playerId, card));
  }
  static int tableInt(const char* file, int row, const char* column) {
    CSVHelper t;
    t.openAndResolveFile(file);
    return t.getIntDataByIDandTitle(row, column);
  }

  // Both feed each later settle() call until changed, so a test that fills them clears them before
  // settling a fight that should have none.
  int cityYuanbao = 0;
  std::vector<BonusEntry> loot;
  ScriptedDice lastDice;
};

TEST_F(FoughtResultTest, AWinRaisesItsRecordsAndALossWritesNone) {
  struct Case {
    const char* what;
    int type, level;
    bool win;
    int stars;
    int bestBefore;        // the best-so-far column before the fight
    const char* best;      // that column
    int achievement;       // its achievement type (0 none)
    int dailyQuest;        // the daily quest counted (0 none)
    long long bestAfter, achievementAfter, questAfter, todayAfter, starsAfter;
  };
  // The replay of level 3 with a best of 5 keeps the 5 and earns no achievement, but still counts
  // for the quest and the day. The elite win goes straight from 0 to 4 and adds one to its
  // achievement, whereas the chess achievement takes the floor number itself, 7.
  const Case cases[] = {
      {"first main-line win", LevelType::MainLine, 3, true, 2, 2, "lastpastlevel", 12, 1, 3, 1, 1, 1, 2},
      {"main-line replay", LevelType::MainLine, 3, true, 3, 5, "lastpastlevel", 12, 1, 5, 0, 1, 1, 3},
      {"elite win", LevelType::Elite, 4, true, 1, 0, "lastpassleveljingying", 13, 2, 4, 1, 1, 1, 1},
      {"lost elite", LevelType::Elite, 4, false, 0, 0, "lastpassleveljingying", 13, 2, 0, 0, 0, 0, 0},
      {"lost main line", LevelType::MainLine, 3, false, 0, 2, "lastpastlevel", 12, 1, 2, 0, 0, 0, 0},
      {"chess floor win", LevelType::ChessFloor, 7, true, 3, 6, "qijubest", 18, 0, 7, 7, 0, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshState();
    player().set(c.best, std::to_string(c.bestBefore));
    // The day's count is compared as a difference, so the check does not depend on the count a
    // fresh save starts with.
    const long long todayBefore = record(c.level, c.type, "todaycount");
    const FoughtResult r = settle(c.type, c.level, c.win, c.stars);
    ASSERT_TRUE(r.committed);
    EXPECT_EQ(r.defeat, !c.win);
    EXPECT_EQ(r.rating, FoughtResult::Rating::Stars);
    EXPECT_EQ(r.stars, c.stars);
    EXPECT_EQ(playerCell(c.best), c.bestAfter);
    EXPECT_EQ(task(c.achievement), c.achievementAfter);
    if (c.dailyQuest) {
      EXPECT_EQ(task(c.dailyQuest), c.questAfter);
    }
    EXPECT_EQ(record(c.level, c.type, "todaycount") - todayBefore, c.todayAfter);
    EXPECT_EQ(record(c.level, c.type, "stargot"), c.starsAfter);
    EXPECT_EQ(r.hints, !c.win);
  }
}

TEST_F(FoughtResultTest, BaseRewardsByLevelTypeAndNoneAfterALoss) {
  struct Case {
    const char* what;
    int type, level, chapter;
    bool win;
    long long silver, exp;
  };
  // The formulas are written out with the level in place: elite 4 pays 19 x 4 + 400 = 476 silver
  // and 124 experience, and chess floor 7 pays 850 and 190. The dungeon uses the combined index
  // 23, so its silver is 20 x 23 + 1000 = 1460 and its experience comes from row 23.
  const Case cases[] = {
      {"main line 10", LevelType::MainLine, 10, 1, true, 3 * 10 + 100, 10 + 50},
      {"elite 4", LevelType::Elite, 4, 1, true, 19 * 4 + 400, 6 * 4 + 100},
      {"chess floor 7", LevelType::ChessFloor, 7, 1, true, 50 * 7 + 500, 20 * 7 + 50},
      // City 4, floor 3: index 5 x 4 + 3.
      {"dungeon city 4 floor 3", LevelType::Dungeon, 3, 4, true, 20 * 23 + 1000,
       tableInt("DiXiaChengExpBonus.csv", 23, "Exp")},
      {"lost main line", LevelType::MainLine, 10, 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshState();
    const FoughtResult r = settle(c.type, c.level, c.win, c.win ? 3 : 0, c.chapter);
    // Holds for the lost fight as well: the rows are shown with zero counts instead of being left
    // out.
    ASSERT_TRUE(r.baseRewards);
    EXPECT_EQ(r.silver.baseCount, c.silver);
    EXPECT_EQ(r.exp.baseCount, c.exp);
    EXPECT_EQ(stock(ResourceKind::Silver), c.silver);
    EXPECT_EQ(playerCell("expsum"), c.exp);
  }
}

// A chapter has 15 levels, so 30 closes chapter 2. The stored chapter number records how far
// pieces have been paid: at 1 the win pays row 2 and raises it to 2, and the same win again then
// pays nothing.
TEST_F(FoughtResultTest, TheLastLevelOfAChapterGrantsItsBookPiecesOnce) {
  player().set("tsgotcharpter", "1");
  const int pieces = tableInt("TianShuChanChu.csv", 2, "TianGet");
  EXPECT_EQ(settle(LevelType::MainLine, 30, true, 3, 2).bookPieces, pieces);
  EXPECT_EQ(playerCell("tsgotcharpter"), 2);
  EXPECT_EQ(stock(ResourceKind::BookPieces), pieces);
  EXPECT_EQ(settle(LevelType::MainLine, 30, true, 3, 2).bookPieces, 0) << "a replay grants none";
  EXPECT_EQ(settle(LevelType::MainLine, 29, true, 3, 2).bookPieces, 0) << "not a chapter's last level";
  EXPECT_EQ(settle(LevelType::MainLine, 45, false, 0, 3).bookPieces, 0) << "a loss grants none";
  EXPECT_EQ(stock(ResourceKind::BookPieces), pieces);
}

TEST_F(FoughtResultTest, ALevelRisePaysFortyStaminaALevelAndTheBarShowsTheNewLevel) {
  const int sum10 = g_playerlevelupexpcsvhelper->getIntDataByIDandTitle(10, "SumExp");
  // The experience sits one point below the total that completes level 10, while the stored level
  // is still 9. Level 1 pays 1 + 50 = 51, which crosses that total, so the player goes from 9 to
  // 11 and gets 2 x 40 = 80 stamina. The bar then shows the 50 points past it.
  player().set("level", "9").set("expsum", std::to_string(sum10 - 1));
  const long long stamina = playerCell("tili");
  const FoughtResult r = settle(LevelType::MainLine, 1, true, 3);
  EXPECT_TRUE(r.level.rose);
  EXPECT_EQ(r.level.oldLevel, 9);
  EXPECT_EQ(r.level.newLevel, 11);
  EXPECT_EQ(playerCell("tili"), stamina + 80);
  EXPECT_EQ(r.bar.level, 11);
  EXPECT_EQ(r.bar.current, sum10 - 1 + 51 - sum10);
  EXPECT_EQ(r.bar.needed, g_playerlevelupexpcsvhelper->getIntDataByIDandTitle(11, "NextExp"));

  // A reborn player's bar is scaled by 1 + 0.25 per rebirth.
  player().set("zhuansheng", "2");
  // A lost fight pays no experience, so the level stays at 11 and only the scale of the bar
  // changes: 1 + 0.25 x 2 = 1.5, cut to a whole number.
  const FoughtResult reborn = settle(LevelType::MainLine, 1, false, 0);
  EXPECT_FALSE(reborn.level.rose);
  EXPECT_EQ(reborn.bar.needed, static_cast<long long>(g_playerlevelupexpcsvhelper->getIntDataByIDandTitle(11, "NextExp") * 1.5));
}

TEST_F(FoughtResultTest, MainLineAndEliteDropsFollowTheirRolls) {
  // Without a drop bonus no roll yields yuanbao, so the first case needs this hero in the line-up.
  player().card(18).field(18, 1);  // a drop bonus of 5
  struct Case {
    const char* what;
    int type;
    std::initializer_list<int> rolls, picks;
    std::vector<std::pair<int, int>> drops;  // kind, count
  };
  // Main line rolls: pill 1, pill 2, grade pills, yuanbao, gems; elite:
  // pill 1, pill 2, scroll, fragment 1, fragment 2.
  const Case cases[] = {
      {"everything", LevelType::MainLine, {1, 1, 1, 1, 1}, {2, 9},
       {{3, 1}, {3, 1}, {4, 3}, {5, 1}, {6, 1}, {7, 1}, {1, 10}}},
      {"only the gems", LevelType::MainLine, {100, 100, 100, 100, 1}, {}, {{5, 1}, {6, 1}, {7, 1}}},
      {"nothing", LevelType::MainLine, {100, 100, 100, 100, 100}, {}, {}},
      {"elite everything", LevelType::Elite, {1, 1, 1, 1, 1}, {1}, {{3, 2}, {3, 2}, {9, 1}, {25, 1}, {25, 1}}},
      {"elite fragments at their edges", LevelType::Elite, {100, 100, 100, 24, 27}, {}, {{25, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FoughtResult r = settle(c.type, 3, true, 3, 1, ScriptedDice(c.rolls, c.picks));
    EXPECT_TRUE(r.dropSection);
    // Stops the case on a mismatch, because the loop below reads r.drops by the indices of the
    // expected list.
    ASSERT_EQ(r.drops.size(), c.drops.size());
    for (size_t i = 0; i < c.drops.size(); ++i) {
      EXPECT_EQ(r.drops[i].kind, c.drops[i].first) << i;
      EXPECT_EQ(r.drops[i].count, c.drops[i].second) << i;
    }
  }
}

TEST_F(FoughtResultTest, DropsAreGrantedAsShown) {
  player().card(18).field(18, 1);
  // Level 16 uses the second gem tier, whose first row is 4, and the picks 1 and 4 become 2 grade
  // pills and 5 yuanbao. Index 3 in the drops is the first gem, after two experience pills and the
  // grade pills.
  const FoughtResult r = settle(LevelType::MainLine, 16, true, 3, 2, ScriptedDice({1, 1, 1, 1, 1}, {1, 4}));
  const int grade = g_shengjiebaoshicsvhelper->getIntDataByIDandTitle(4, "BaoColor");
  EXPECT_EQ(stock(ResourceKind::ExpPill, 1), 1);
  EXPECT_EQ(stock(ResourceKind::ExpPill, 2), 1);
  EXPECT_EQ(stock(ResourceKind::GradePill), 2);
  EXPECT_EQ(stock(ResourceKind::Yuanbao), 5);
  for (int kind : {5, 6, 7}) EXPECT_EQ(stock(kind, grade), 1) << kind;
  EXPECT_EQ(r.drops[3].level, grade);

  // Elite chapter 1's fragments: cards 1 and 2.
  settle(LevelType::Elite, 4, true, 3, 1, ScriptedDice({100, 100, 100, 1, 1}));
  EXPECT_EQ(fragments(1), 1);
  EXPECT_EQ(fragments(2), 1);
}

TEST_F(FoughtResultTest, EliteFragmentsFallBelowTheirDropNumberAndOnlyAfterAWin) {
  // The fourth roll belongs to the first fragment. The other rolls are 100, which misses, so the
  // number of drops answers for this fragment alone.
  const int d1 = tableInt("JingYingFuBenSuiPian.csv", 1, "DiaoGai1");
  // r < D drops: the roll just under the number drops, the number itself does not.
  EXPECT_EQ(settle(LevelType::Elite, 4, true, 3, 1, ScriptedDice({100, 100, 100, d1 - 1, 100})).drops.size(), 1u);
  EXPECT_EQ(settle(LevelType::Elite, 4, true, 3, 1, ScriptedDice({100, 100, 100, d1, 100})).drops.size(), 0u);
  EXPECT_EQ(settle(LevelType::Elite, 4, false, 0, 1, ScriptedDice({1, 1, 1, 1, 1})).drops.size(), 0u)
      << "a lost elite battle drops nothing";
}

TEST_F(FoughtResultTest, DungeonCityDefenceAndSectDrops) {
  // Five entries give four drops, since the silver entry is not shown as one. Its 999 is not what
  // the player is paid either: silver comes from the base reward formula. The artifact and the
  // manual add one row each to TShenQiMiJi, hence the 2 below.
  loot = {{{"type", kLootYuanbao}, {"id", 0}, {"count", 10}},
          {{"type", kLootSilver}, {"id", 0}, {"count", 999}},
          {{"type", kLootArtifact}, {"id", 3}, {"count", 1}},
          {{"type", kLootManual}, {"id", 4}, {"count", 1}},
          {{"type", kLootHeroFragment}, {"id", 7}, {"count", 2}}};
  FoughtResult r = settle(LevelType::Dungeon, 2, true, 3, 1);
  EXPECT_TRUE(r.dropsInOneRow);
  ASSERT_EQ(r.drops.size(), 4u) << "silver and experience entries are the base rewards";
  EXPECT_EQ(stock(ResourceKind::Yuanbao), 10);
  EXPECT_EQ(fragments(7), 2);
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TShenQiMiJi", textf("playerid=%i", playerId)), 2);
  EXPECT_TRUE(settle(LevelType::Dungeon, 2, false, 0, 1).drops.empty()) << "a lost dungeon fight drops nothing";
  loot.clear();
  EXPECT_TRUE(settle(LevelType::Dungeon, 2, true, 3, 1).drops.empty());

  // The city defence: its run's yuanbao, and its best wave whether or not the run was won.
  player().set("xiangyangbest", "8");
  cityYuanbao = 30;
  // The wave reached is passed as the level, not as the value. Wave 12 lifts the best from 8 to 12
  // and brings achievement 24 to 12. The stock of 40 is the 10 from the dungeon above plus this
  // run's 30.
  r = settle(LevelType::CityDefence, 12, true, 3);
  EXPECT_EQ(r.rating, FoughtResult::Rating::Wave);
  EXPECT_EQ(r.wave, 12);
  EXPECT_EQ(playerCell("xiangyangbest"), 12);
  EXPECT_EQ(task(24), 12);
  ASSERT_EQ(r.drops.size(), 1u);
  EXPECT_EQ(stock(ResourceKind::Yuanbao), 40);
  cityYuanbao = 0;
  EXPECT_TRUE(settle(LevelType::CityDefence, 9, true, 3).drops.empty());
  EXPECT_EQ(playerCell("xiangyangbest"), 12) << "a lower wave keeps the best";
}

// With room for 3, a drop of 10 is shown as 3 and marked capped. With no room its slot disappears
// and just the hero fragments remain, so drops falls from 2 to 1. From 0 the full 10 is stored.
TEST_F(FoughtResultTest, YuanbaoDropsAtTheCapShowWhatWasStored) {
  struct Case {
    int before;
    size_t drops;  // the yuanbao's slot goes when the cap keeps it whole
    int shown;
    bool capped;
  } cases[] = {{ResourceKind::kYuanbaoCap - 3, 2, 3, true}, {ResourceKind::kYuanbaoCap, 1, 0, true}, {0, 2, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    // Grants the difference to the wanted stock, which is negative when the earlier case left
    // more, as from the cap back to 0.
    player().grant(ResourceKind::Yuanbao, c.before - stock(ResourceKind::Yuanbao));
    loot = {{{"type", kLootYuanbao}, {"id", 0}, {"count", 10}}, {{"type", kLootHeroFragment}, {"id", 7}, {"count", 2}}};
    const FoughtResult r = settle(LevelType::Dungeon, 2, true, 3, 1);
    EXPECT_EQ(r.capped, c.capped);
    ASSERT_EQ(r.drops.size(), c.drops);
    if (c.shown) {
      EXPECT_EQ(r.drops[0].kind, ResourceKind::Yuanbao);
      EXPECT_EQ(r.drops[0].count, c.shown);
    }
    EXPECT_EQ(stock(ResourceKind::Yuanbao), std::min(c.before + 10, ResourceKind::kYuanbaoCap));
  }
  loot.clear();
}

// A dungeon win hands back the encounter's loot as it was stored, for the
// floor to show: the base rewards as paid, yuanbao cut or left out by the cap,
// and nothing at all when the save refuses the unit.
TEST_F(FoughtResultTest, ADungeonWinHandsBackItsLootAsStored) {
  auto entry = [](int type, int id, int count) { return BonusEntry{{"type", type}, {"id", id}, {"count", count}}; };
  loot = {entry(kLootSilver, 0, 999), entry(kLootPlayerExp, 0, 888), entry(kLootYuanbao, 0, 10),
          entry(kLootHeroFragment, 7, 2)};
  // The two leading zeros are placeholders. Silver and experience are compared with the totals the
  // result paid, and the lists are then compared from the third entry on. At the cap the yuanbao
  // entry is missing, so the fragments move up to third place.
  struct Case { int before; std::vector<int> types, counts; } cases[] = {
      {ResourceKind::kYuanbaoCap - 3, {kLootSilver, kLootPlayerExp, kLootYuanbao, kLootHeroFragment}, {0, 0, 3, 2}},
      {ResourceKind::kYuanbaoCap, {kLootSilver, kLootPlayerExp, kLootHeroFragment}, {0, 0, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    player().grant(ResourceKind::Yuanbao, c.before - stock(ResourceKind::Yuanbao));
    const FoughtResult r = settle(LevelType::Dungeon, 2, true, 3, 1);
    std::vector<int> types, counts;
    for (const BonusEntry& e : r.dungeonLoot) {
      types.push_back(valueOf(e, "type"));
      counts.push_back(valueOf(e, "count"));
    }
    EXPECT_EQ(types, c.types);
    ASSERT_EQ(counts.size(), c.counts.size());
    EXPECT_EQ(counts[0], r.silver.total()) << "the silver the result paid, not the table's";
    EXPECT_EQ(counts[1], r.exp.total());
    EXPECT_EQ(std::vector<int>(counts.begin() + 2, counts.end()), std::vector<int>(c.counts.begin() + 2, c.counts.end()));
  }
  // Refuses any change to the player's row, which makes the whole settlement fail. The trigger is
  // dropped straight after the call, before the checks.
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger refuse before update on TAaaA begin select raise(abort, 'full'); end"));
  const FoughtResult refused = settle(LevelType::Dungeon, 2, true, 3, 1);
  ASSERT_TRUE(DataBaseHelper::executeStatement("drop trigger refuse"));
  EXPECT_FALSE(refused.committed);
  EXPECT_TRUE(refused.dungeonLoot.empty()) << "nothing was stored";
  loot.clear();
}

TEST_F(FoughtResultTest, ASectWonIsHeldWithItsFortunePointsAndFortunes) {
  // Sect 37 draws from set 4; a roll of 80 gives two fortunes.
  const FoughtResult r = settle(LevelType::SectConquest, 37, true, 3, 1, ScriptedDice({80, 2}));
  EXPECT_EQ(r.rating, FoughtResult::Rating::FortunePoints);
  EXPECT_EQ(r.fortunePoints, tableInt("YiTongJiangHuMenPai.csv", 37, "QiYuan"));
  EXPECT_EQ(stock(ResourceKind::FortunePoints), r.fortunePoints);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TYiTongJiangHu", "status",
                                                             textf("playerid=%i and level=37", playerId)),
            1);
  ASSERT_FALSE(r.drops.empty());
  const ResultDrop fortune = r.drops.back();
  EXPECT_EQ(fortune.kind, ResourceKind::Fortune);
  EXPECT_EQ(fortune.count, 2);
  EXPECT_EQ(fortune.id, tableInt("QiYuanSet4.csv", 2, "QiID"));
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TQiYuan", textf("playerid=%i", playerId)), 2);
  // The sect's table pays each good as its own kind: pills, yuanbao,
  // grade-up pills and universal fragments, in that order before the fortune.
  struct Good { int kind, level; const char* column; } goods[] = {
      {ResourceKind::ExpPill, 3, "SanjijingyandanNum"}, {ResourceKind::Yuanbao, 0, "YuanBao"},
      {ResourceKind::GradePill, 0, "ShengjiedanNum"}, {ResourceKind::UniversalFragment, 0, "WanNengSuiPian"}};
  // Four goods from the sect's table plus the fortune at the end, so the loop below can match
  // goods[i] with drops[i].
  ASSERT_EQ(r.drops.size(), 5u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(goods[i].column);
    EXPECT_EQ(r.drops[i].kind, goods[i].kind);
    EXPECT_EQ(r.drops[i].count, tableInt("YiTongJiangHuMenPai.csv", 37, goods[i].column));
    EXPECT_EQ(stock(goods[i].kind, goods[i].level), r.drops[i].count);
  }

  // Lost: the sect stays as it was, no rating, no drops.
  const FoughtResult lost = settle(LevelType::SectConquest, 12, false, 0);
  EXPECT_EQ(lost.rating, FoughtResult::Rating::None);
  EXPECT_TRUE(lost.drops.empty());
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TYiTongJiangHu", textf("playerid=%i and level=12", playerId)),
            0);
}

TEST_F(FoughtResultTest, AFortuneSetWithoutDataRowsGivesNoFortune) {
  // A set of a title row only: the draw has no row to take.
  const std::string dir = host->writableDir();
  {
    // Closed before the settlement reads it, since buffered text may not have reached the disk
    // until then.
    FILE* f = std::fopen((dir + "/QiYuanSet1.csv").c_str(), "w");
    std::fputs("Index,QiID\n", f);
    std::fclose(f);
  }
  auto* files = eng::FileUtils::getInstance();
  std::vector<std::string> paths = files->getSearchPaths();
  // Put in front, so this file is found before the game's own table of the same name. The cached
  // entries are purged after that, because an earlier lookup could otherwise still lead to the old
  // path.
  paths.insert(paths.begin(), dir + "/");
  files->setSearchPaths(paths);
  files->purgeCachedEntries();
  // A high roll asks for fortunes, so the empty set is really reached. The draw must then end
  // without a drop, without a stored row and without an error line.
  const FoughtResult r = settle(LevelType::SectConquest, 3, true, 3, 1, ScriptedDice({100}));
  for (const ResultDrop& d : r.drops) EXPECT_NE(d.kind, ResourceKind::Fortune);
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TQiYuan", "1=1"), 0);
  EXPECT_TRUE(errorLines().empty());
}

TEST_F(FoughtResultTest, ADivineBeastPaysItsRewardScaledByTheDamage) {
  struct Case {
    const char* what;
    int level, percent;
    int kind, itemLevel;
    long long count;
    bool hints;
  };
  // Daily levels come in bands of seven: 1 to 7 pay silver, 8 to 14 pills, 15 to 21 experience,
  // and yuanbao starts at 22. The table row is the place within the band, so level 10 reads row 3
  // and level 23 row 2.
  const int silver5 = tableInt("RiChangFuBenJiangLi.csv", 5, "Yinliang");
  const int silver3 = tableInt("RiChangFuBenJiangLi.csv", 3, "Yinliang");
  // The expected counts multiply and cut in floating point, in the form percent x 0.01, and drop
  // the fraction. Rounding them differently could put an expectation off by one.
  const Case cases[] = {
      {"full silver", 5, 100, ResourceKind::Silver, 0, silver5, false},
      {"40 % of the silver", 3, 40, ResourceKind::Silver, 0, static_cast<long long>(silver3 * 40 * 0.01), true},
      {"nothing at 0 %", 3, 0, ResourceKind::Silver, 0, 0, true},
      {"half the pills", 10, 50, ResourceKind::ExpPill, 3,
       static_cast<long long>(tableInt("RiChangFuBenJiangLi.csv", 3, "Jingyandan") * 0.5), true},
      {"yuanbao", 23, 99, ResourceKind::Yuanbao, 0,
       static_cast<long long>(tableInt("RiChangFuBenJiangLi.csv", 2, "Yuanbao") * 99 * 0.01), true},
      // Each band's last difficulty pays its own band's reward, from row 7.
      {"level 7 is the last silver", 7, 100, ResourceKind::Silver, 0, tableInt("RiChangFuBenJiangLi.csv", 7, "Yinliang"),
       false},
      {"level 8 the first pills", 8, 100, ResourceKind::ExpPill, 3, tableInt("RiChangFuBenJiangLi.csv", 1, "Jingyandan"),
       false},
      {"level 14 the last pills", 14, 100, ResourceKind::ExpPill, 3,
       tableInt("RiChangFuBenJiangLi.csv", 7, "Jingyandan"), false},
      {"level 21 the last experience", 21, 0, ResultDrop::kPlayerExp, 0, 0, true},
      {"level 22 the first yuanbao", 22, 100, ResourceKind::Yuanbao, 0, tableInt("RiChangFuBenJiangLi.csv", 1, "Yuanbao"),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshState();
    const long long tries = record(c.level, LevelType::Daily, "todaycount");
    const FoughtResult r = settle(LevelType::Daily, c.level, true, c.percent);
    EXPECT_TRUE(r.beast);
    // Even 0 % damage is not a defeat; what shows that the beast survived is the hints, which
    // appear below 100 %.
    EXPECT_FALSE(r.defeat);
    EXPECT_FALSE(r.baseRewards);
    EXPECT_FALSE(r.dropSection);
    EXPECT_EQ(r.beastReward.kind, c.kind);
    EXPECT_EQ(r.beastReward.count, c.count);
    EXPECT_EQ(stock(c.kind, c.itemLevel), c.count);
    EXPECT_EQ(r.hints, c.hints);
    EXPECT_EQ(record(c.level, LevelType::Daily, "todaycount"), tries + 1) << "every fight counts an attempt";
    // For a beast the star column holds the damage share in percent, not 1 to 3 stars.
    EXPECT_EQ(record(c.level, LevelType::Daily, "stargot"), c.percent);
  }
  // A lower share later keeps the best.
  settle(LevelType::Daily, 3, true, 60);
  settle(LevelType::Daily, 3, true, 20);
  EXPECT_EQ(record(3, LevelType::Daily, "stargot"), 60);
}

TEST_F(FoughtResultTest, ABeastPayingExperienceLevelsWithStamina) {
  // Level 16 (beast 3, difficulty 2) pays its row's player experience.
  const int exp = tableInt("RiChangFuBenJiangLi.csv", 2, "PlayerExp");
  const long long stamina = playerCell("tili");
  const FoughtResult r = settle(LevelType::Daily, 16, true, 100);
  EXPECT_EQ(r.beastReward.kind, ResultDrop::kPlayerExp);
  EXPECT_EQ(r.beastReward.count, exp);
  ASSERT_TRUE(r.level.rose);
  // Takes the number of levels gained from the result, because the experience in the table may
  // carry the player up by more than one level.
  EXPECT_EQ(playerCell("tili"), stamina + 40LL * (r.level.newLevel - r.level.oldLevel));
}

TEST_F(FoughtResultTest, NoticesGoOutOnlyAfterTheUnitIsKept) {
  std::vector<std::string> heard;
  auto* centre = eng::NotificationCenter::getInstance();
  // Captures name by value, since the loop variable changes, but heard by reference. The observers
  // must therefore be removed before this test returns and heard goes away.
  for (const char* name : {"MSGNOTUPDATETOPINFO", "MSGNOTPLAYERLEVELUP"})
    centre->addObserver(this, [&heard, name](const eng::Value*) {
      // Each notice finds the unit over and its writes in the save.
      EXPECT_EQ(DataBaseHelper::transactionDepth(), 0);
      heard.push_back(name);
    }, name);
  settle(LevelType::MainLine, 1, true, 3);
  // The fight changes silver, experience and stamina, yet the top bar is told once, after the
  // transaction has ended.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "MSGNOTUPDATETOPINFO"), 1) << "posted once per unit";
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "MSGNOTPLAYERLEVELUP"), 1);
  centre->removeAllObservers(this);
}

TEST_F(FoughtResultTest, AKillAtAnyMomentKeepsTheWholeResultOrNone) {
  // The name must match the suite and test defined below, as that is how the child process is
  // chosen.
  flowtest::expectKillsLeaveWholeOrNothing(host->writableDir() + "/gamedata.db", "FoughtResultChild.SettlesOneFight");
}

// The child of the kill test: the first clear of a chapter's last level,
// which writes records, quests, book pieces, silver, experience with a
// level-up and its stamina, and every drop.
TEST(FoughtResultChild, SettlesOneFight) {
  // In a normal run there is no save to open, so the test skips itself. It uses plain TEST without
  // the fixture, and therefore addresses the player by the fixed id 1.
  if (!flowtest::openChildSave()) GTEST_SKIP() << "runs only as the child of the kill test";
  FoughtBattle f;
  f.levelType = LevelType::MainLine;
  f.level = 15;
  f.chapter = 1;
  f.win = true;
  f.value = 3;
  ScriptedDice dice;
  support::childStarting();
  // The outer transaction is still open when the kill comes, after settling has finished all of
  // its writes. Nothing may survive that, even though the inner unit has already ended.
  if (flowtest::killInsideTheUnit()) {
    DataBaseHelper::ScopedTransaction outer;
    GameDataHelper::settleFoughtBattle(f, dice, 1);
    raise(SIGKILL);
  }
  GameDataHelper::settleFoughtBattle(f, dice, 1);
  // Leaves at once, without destructors, exit handlers or the rest of the test run.
  _exit(0);
}

TEST_F(FoughtResultTest, AResultTheSaveRefusesIsMarkedNotKeptAndChangesNothing) {
  const std::string before = flowtest::wholeSave();
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger refuse before update of finishnumber on TGggG begin select raise(abort, 'full'); end"));
  const FoughtResult r = settle(LevelType::MainLine, 1, true, 3);
  EXPECT_FALSE(r.committed);
  ASSERT_TRUE(DataBaseHelper::executeStatement("drop trigger refuse"));
  EXPECT_EQ(flowtest::wholeSave(), before);
}

}  // namespace
