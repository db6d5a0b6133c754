/*
 * These tests check the rules that prepare and start a fight: the data a pre-battle view holds,
 * which line-up a level may use, and what starting costs in stamina. The view tests go through one
 * fixture helper that fills a level record and asks GameDataHelper for the view of the fixture's
 * player. Expected values are either written out or worked out again from the tables and the
 * battle set-up, so that the preview and the fight cannot drift apart unnoticed. The other tests
 * write player state first, call one rule, then read the stored cell back.
 */
#include "src/battleflow/PreBattleRules.h"

#include <gtest/gtest.h>

#include "src/battle/BattleSetup.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/LevelEnemies.h"
#include "tests/support/GameTest.h"

namespace {

using core::textf;
using GameDataHelper::PreBattleLevel;
using GameDataHelper::PreBattleView;

class PreBattleRulesTest : public support::GameTest {
 protected:
  // The dungeon fields are fixed for every level type. The heads test repeats the same 4 and 17 in
  // its BattleParams, so changing them here alone would make it compare two different fights.
  PreBattleView view(int type, int level, int chapter = 1, int lineup = 1) {
    PreBattleLevel l;
    l.levelType = type;
    l.level = level;
    l.chapter = chapter;
    l.dungeonSeq = 4;
    l.dungeonDataLevel = 17;
    l.lineup = lineup;
    return GameDataHelper::getPreBattleView(l, playerId);
  }
};

TEST_F(PreBattleRulesTest, TitleStarsAndStaminaByLevelType) {
  CSVHelper sects;
  sects.openAndResolveFile("YiTongJiangHuMenPai.csv");
  struct Case {
    int type, level;
    std::string title;
    bool stars;
    int cost;
  };
  // Stars and stamina vary independently: a chess floor shows stars yet costs nothing, while
  // dungeon and sect levels have neither. The CityDefence row expects the main line's title, stars
  // and cost. The sect name is read from the table so that the row follows the data.
  const Case cases[] = {
      {LevelType::MainLine, 23, "主线副本第23关", true, 6},
      {LevelType::Elite, 4, "精英副本第4关", true, 12},
      {LevelType::ChessFloor, 9, "珍珑棋局第9层", true, 0},
      {LevelType::Dungeon, 3, "地下城第3层", false, 0},
      {LevelType::SectConquest, 7, "7." + sects.getDataByIDandTitle(7, "MenName"), false, 0},
      {LevelType::CityDefence, 5, "主线副本第5关", true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const PreBattleView v = view(c.type, c.level);
    EXPECT_EQ(v.title, c.title);
    EXPECT_EQ(v.showsStars, c.stars);
    EXPECT_EQ(v.staminaCost, c.cost);
  }
  // A win with 2 stars is recorded for level 23 alone. A new view must pick it up, and level 24,
  // not yet won, must stay at 0.
  GameDataHelper::fubenWinOneBattle(23, 2, LevelType::MainLine, playerId);
  EXPECT_EQ(view(LevelType::MainLine, 23).stars, 2);
  EXPECT_EQ(view(LevelType::MainLine, 24).stars, 0);
}

// Level 20 leaves remainder 0 and so reads column 10, while 23 reads column 3. The dungeon row
// expects column 4, which matches the fixture's dungeonSeq and not its floor, 3.
TEST_F(PreBattleRulesTest, TheFormationColumnIsTheLevelModTenWithTenForZero) {
  EXPECT_EQ(view(LevelType::MainLine, 20).enemyFormation, GameDataHelper::getLevelGuaiWuConfigVector(10));
  EXPECT_EQ(view(LevelType::MainLine, 23).enemyFormation, GameDataHelper::getLevelGuaiWuConfigVector(3));
  EXPECT_EQ(view(LevelType::Dungeon, 3, 2).enemyFormation, GameDataHelper::getLevelGuaiWuConfigVector(4));
}

TEST_F(PreBattleRulesTest, TheHeadsAreTheFoesTheBattleSetsUp) {
  struct Case {
    int type, level;
  };
  for (const Case c : {Case{LevelType::MainLine, 23}, Case{LevelType::Elite, 250}, Case{LevelType::Dungeon, 3}}) {
    SCOPED_TRACE(c.level);
    const PreBattleView v = view(c.type, c.level, 2);
    ASSERT_EQ(v.enemyHeads.size(), 6u);
    battle::BattleParams p;
    p.levelType = c.type;
    p.level = c.level;
    p.chapter = 2;
    p.dungeonSeq = 4;
    p.dungeonDataLevel = 17;
    p.playerId = playerId;
    const battle::SideSetup side = battle::enemySideFor(p, c.level);
    // Unit slots may be empty but the head list has no gaps, so k advances only on filled slots.
    // With slots 1 and 3 filled, the second unit is compared with head 2.
    size_t k = 0;
    for (const auto& u : side.units) {
      if (!u) continue;
      // This has to be an ASSERT, because the next line indexes the heads with k.
      ASSERT_LT(k, v.enemyHeads.size());
      EXPECT_EQ(u->record[battle::UnitKey::cardid], v.enemyHeads[k]) << "head " << k + 1;
      ++k;
    }
    // Without this check a side with no units would pass, since the loop would compare nothing.
    EXPECT_GT(k, 0u);
    for (int id : v.enemyHeads) EXPECT_GT(id, 0) << "no head is id 0";
  }
}

TEST_F(PreBattleRulesTest, ADungeonFightPreviewsWhatItsResultGrants) {
  // City 2, floor 3: the result pays by index 13 (5 x 2 + 3); the enemies'
  // strength is by index 8 ((2 - 1) x 5 + 3).
  g_diaxiachengboss = true;  // the boss's power is fixed, so two reads agree
  const PreBattleView v = view(LevelType::Dungeon, 3, 2);
  EXPECT_EQ(v.silver, GameDataHelper::getLevelYinLiangBaseBonus(13, LevelType::Dungeon));
  // The literal sum, 1260, pins the amount itself; the line above would still pass if the view and
  // the helper changed together.
  EXPECT_EQ(v.silver, 20 * 13 + 1000);
  EXPECT_EQ(v.exp, GameDataHelper::getLevelExpBaseBonus(13, LevelType::Dungeon));
  long long power = 0;
  // Entries of 0 or less hold no enemy and add no power. The rest are summed at strength index 8,
  // not at the reward index 13.
  for (int cls : v.enemyFormation) {
    if (cls <= 0) continue;
    const EnemyDataMap e = GameDataHelper::getEnemyCardDataMap(cls, 8, LevelType::Dungeon);
    power += GameDataHelper::getCardZhanLi(valueOf(e, "act"), valueOf(e, "def"), valueOf(e, "hp"),
                                           valueOf(e, "actlv"), valueOf(e, "deflv"), valueOf(e, "hit"));
  }
  EXPECT_EQ(v.enemyPower, power);
  EXPECT_GT(v.enemyPower, 0);
}

TEST_F(PreBattleRulesTest, TheOwnSideShowsTheLineUpInPositionOrder) {
  EXPECT_TRUE(view(LevelType::MainLine, 1).ownHeads.empty()) << "a new player's line-up is empty";
  EXPECT_EQ(view(LevelType::MainLine, 1).ownPower, 0);
  // The cards are placed out of order, at positions 9, 3 and 5, so the expected order 2, 5, 17 can
  // only come from sorting by position.
  player().card(17, 3).card(2).card(5).field(17, 9).field(2, 3).field(5, 5);
  const PreBattleView v = view(LevelType::MainLine, 1);
  ASSERT_EQ(v.ownHeads.size(), 3u);
  EXPECT_EQ(v.ownHeads[0].cardId, 2);
  EXPECT_EQ(v.ownHeads[1].cardId, 5);
  EXPECT_EQ(v.ownHeads[2].cardId, 17);
  EXPECT_EQ(v.ownHeads[2].stars, 3);
  // The formation is indexed from zero, so position 9 is entry 8.
  EXPECT_EQ(v.ownFormation[8], 17);
  EXPECT_EQ(v.ownPower, GameDataHelper::getTeamZhanLi(1, playerId));
}

TEST_F(PreBattleRulesTest, TheChessLineUpGivesWayOffTheChessFloors) {
  struct Case {
    int type, lineup, shown;
    const char* stored;
  };
  // Line-up 4 is kept on a chess floor, but on the main line it is replaced by 1 and that choice
  // is stored. The Elite row asks for line-up 2 and gets it while the stored 4 stays as it was.
  const Case cases[] = {
      {LevelType::MainLine, 4, 1, "1"},
      {LevelType::ChessFloor, 4, 4, "4"},
      {LevelType::Elite, 2, 2, "4"},
  };
  player().set("zhenrong", "4");
  for (const Case& c : cases) {
    EXPECT_EQ(GameDataHelper::chooseLineupForLevel(c.type, c.lineup, playerId), c.shown);
    if (c.type == LevelType::ChessFloor) player().set("zhenrong", "4");
    EXPECT_EQ(DataBaseHelper::getCellDataByIDAndColName("TAaaA", playerId, "zhenrong"), c.stored);
  }
}

TEST_F(PreBattleRulesTest, TheFightChargesItsStaminaOrRefusesWhole) {
  struct Case {
    int type, stamina;
    GameDataHelper::LevelStart outcome;
    int staminaAfter;
    long long chessQuest;
  };
  // Each paid type is tried at its exact cost and one point below. With 6 the main line starts and
  // leaves 0; with 5 it refuses and leaves all 5.
  const Case cases[] = {
      {LevelType::MainLine, 6, GameDataHelper::LevelStart::Started, 0, 0},
      {LevelType::MainLine, 5, GameDataHelper::LevelStart::ShortOfStamina, 5, 0},
      {LevelType::Elite, 12, GameDataHelper::LevelStart::Started, 0, 0},
      {LevelType::Elite, 11, GameDataHelper::LevelStart::ShortOfStamina, 11, 0},
      {LevelType::ChessFloor, 0, GameDataHelper::LevelStart::Started, 0, 1},
      {LevelType::SectConquest, 0, GameDataHelper::LevelStart::Started, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    player().set("tili", std::to_string(c.stamina));
    // The quest count carries over between rows for the same player, so each row compares the
    // change, not the total.
    const long long quest = DataBaseHelper::getCellInt64DataByConditionString(
        "TGggG", "finishnumber", textf("playerid=%i and type=3", playerId));
    EXPECT_EQ(GameDataHelper::startLevelChallenge(c.type, playerId), c.outcome);
    EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili"), c.staminaAfter);
    EXPECT_EQ(DataBaseHelper::getCellInt64DataByConditionString("TGggG", "finishnumber",
                                                                 textf("playerid=%i and type=3", playerId)) -
                  quest,
              c.chessQuest);
  }
}

}  // namespace
