// The roads that a new install does not reach at once (the guide's later
// steps, and a player past the guides), played from a prepared player by the
// same headless scripts as the game's flows (flows/guides/*.txt).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/headless/HeadlessScript.h"
#include "src/campaign/CampaignRules.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"
#include "tests/support/GameTest.h"

namespace {

using core::textf;

// Each test prepares a player and the guide globals, opens a screen, plays one script on the
// in-process host, and then compares the database and the globals with what the road should have
// left.
class GuideFlowsTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    g_lastreqtime = static_cast<int>(TimeHelper::getMillSecond() / 1000);  // no server request on the hub
  }
  // Runs one script on the fixture's own host, so it carries on from whatever screen the test has
  // opened. A failing command is reported with the script's name and line.
  void play(const std::string& file) {
    // Places open by their navigation names, as in the game's own runs.
    eng::headless::HeadlessScript::setOpenHook(go::openByName);
    std::ifstream in(std::filesystem::path(WUXIA_FIXTURES_DIR).parent_path() / "flows" / "guides" / file);
    ASSERT_TRUE(in) << file;
    const auto r = eng::headless::HeadlessScript(*host).run(in);
    EXPECT_TRUE(r.ok) << file << " line " << r.line << ": " << r.error;
    // The hook belongs to the class and not to one script object, so it is taken back once the run
    // is over.
    eng::headless::HeadlessScript::setOpenHook(nullptr);
  }
  // Read from the table and not from a label, so it is the stored amount. Silver is item 2 here.
  int silver() {
    return DataBaseHelper::getCellIntDataByConditionString("TDddD", "count",
                                                           textf("playerid=%i and itemid=2", playerId));
  }
  int gradeOf(int card) {
    return DataBaseHelper::getCellIntDataByConditionString("TBbbB", "pinjie",
                                                           textf("playerid=%i and cardid=%i", playerId, card));
  }
  // A claimed chest leaves a row of its own type, so the row count tells how often it was paid: 1
  // is once, 2 would be a double claim.
  int chestRecords() {
    return DataBaseHelper::getRowCountByConditionString(
        "TCccC", textf("playerid=%i and level=1 and leveltype=%i", playerId, LevelType::MainLineChest));
  }
  // A player whose last main-line win is level 5, past guides 1, 11 and 2,
  // on the main-line map.
  void atLevelFive() {
    // The progress must be stored before the map opens, since opening it is what selects guide 3.
    // This also creates hero 17, so anything about that hero can be read only after this call.
    player().set("lastpastlevel", "5").finishedGuide(1).finishedGuide(11).finishedGuide(2).card(17).field(17, 1);
    open([] { go::zhuXianFuBenListScene(); });
  }
};

// Follows the guided draw from the map to the start of the next fight, and checks that hero 1 is
// granted, fielded and not turned into fragments.
TEST_F(GuideFlowsTest, GuideElevenDrawsHeroOneFieldsItAndFightsLevelTwo) {
  // As after guide 1: its two heroes fielded, level 1 won, the player at level 2.
  player().set("lastpastlevel", "1").finishedGuide(1).card(17).card(2).field(17, 1).field(2, 2).level(2);
  open([] { go::zhuXianFuBenListScene(); });
  // No guide is started by hand: with guide 1 finished and level 1 won, opening the map has to
  // pick guide 11.
  EXPECT_EQ(g_guideindex, 11);
  const int stamina = DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili");
  play("guide-eleven-draw.txt");
  const std::string hero1 = textf("playerid=%i and cardid=1", playerId);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "osts", hero1), 1);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "starlevel", hero1), 2);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "suipian", hero1), 0) << "granted once";
  EXPECT_GT(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "companyno1", hero1), 0) << "fielded";
  EXPECT_TRUE(GameDataHelper::isGuideFinished(GuideMarker::DrawnHero));
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TDddD", "count",
                                                            textf("playerid=%i and itemid=1", playerId)),
            0)
      << "the guided draw charges nothing";
  EXPECT_EQ(g_currentlevel, 2);
  // Exactly one entry fee of 6 is gone: 100 before the script would be 94 now. A second start of
  // the fight would show as 12.
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili"), stamina - 6);
}

TEST_F(GuideFlowsTest, GuideThreePaysItsChestRaisesTheGradeAndLeadsToTheNextFight) {
  const int stamina = DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili");
  atLevelFive();
  // Taken after atLevelFive(), which creates hero 17; before it there may be no row to read.
  const int grade = gradeOf(17);
  EXPECT_EQ(g_guideindex, 3);
  play("guide-three-chest-once.txt");
  EXPECT_EQ(chestRecords(), 1);
  EXPECT_EQ(gradeOf(17), grade + 1) << "the hero screen raised the grade with the topped-up materials";
  EXPECT_TRUE(GameDataHelper::isGuideFinished(3));
  EXPECT_FALSE(g_guideinprocess);
  EXPECT_EQ(g_currentlevel, 6) << "the next level";
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili"), stamina - 6);
}

TEST_F(GuideFlowsTest, ARestartedGuideThreeDoesNotPayItsChestTwice) {
  // The claim is made through the rules, with guide 3 left unfinished. That is the state of a
  // player who was paid and then restarted the guide.
  ASSERT_EQ(GameDataHelper::claimChapterChest(LevelType::MainLine, 1, playerId, true).result,
            GameDataHelper::StarChestClaim::Claimed);
  // Read after the first payment, so the balance has to stay exactly the same through the replay.
  const int before = silver();
  atLevelFive();
  play("guide-three-restarted.txt");
  EXPECT_EQ(silver(), before);
  EXPECT_EQ(chestRecords(), 1);
  EXPECT_EQ(g_guidedetailindex, 3);
}

TEST_F(GuideFlowsTest, GuideTenOpensTheChessTowerWithLineUpOneAsItsLineUp) {
  // These are the guides that the other tests start at levels 4 to 25. With them finished, level
  // 30 has to start guide 10 and not an earlier one.
  for (int guide : {1, 2, 4, 5, 8, 15, 9}) player().finishedGuide(guide);
  // The condition 1=1 holds for every row, so no card in the table keeps an old chess position.
  // The 2 expected at the end must then come from line-up one, where hero 17 is put at position 2.
  ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TBbbB", "companyqiju", "0", "1=1"));
  player().set("level", "30").card(17).field(17, 2);
  ASSERT_EQ(GameDataHelper::startLevelTriggeredGuide(30), 10);
  open([] { go::homeScene(); });
  play("guide-ten-chess-tower.txt");
  EXPECT_TRUE(GameDataHelper::isGuideFinished(10));
  EXPECT_FALSE(g_guideinprocess);
  EXPECT_EQ(g_currentfubentype, LevelType::ChessFloor);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "companyqiju",
                                                            textf("playerid=%i and cardid=17", playerId)),
            2);
}

// Both cases share one player and run in order. Guide 16 is not among the guides finished
// beforehand; the first turn's script finishes it, and only so can level 60 start guide 17 in the
// second.
TEST_F(GuideFlowsTest, GuidesSixteenAndSeventeenOpenTheCityDefenceAndTheSectMap) {
  const struct {
    int level, guide;
    const char* script;
    int levelType;
    const char* screen;
  } cases[] = {{40, 16, "guide-sixteen.txt", LevelType::CityDefence, "ZhanXiangYangScene"},
               {60, 17, "guide-seventeen.txt", LevelType::SectConquest, "YiTongJiangHuScene"}};
  for (int guide : {1, 2, 4, 5, 8, 15, 9, 10}) player().finishedGuide(guide);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    player().set("level", textf("%i", c.level));
    // Starting the guide also sets the globals that the home screen and the script go by, so it
    // comes before the screen opens.
    ASSERT_EQ(GameDataHelper::startLevelTriggeredGuide(c.level), c.guide);
    open([] { go::homeScene(); });
    play(c.script);
    EXPECT_TRUE(GameDataHelper::isGuideFinished(c.guide));
    EXPECT_FALSE(g_guideinprocess);
    EXPECT_EQ(g_currentfubentype, c.levelType);
    EXPECT_EQ(screenName(), c.screen);
  }
}

TEST_F(GuideFlowsTest, GuideFifteenOpensTheDungeonCityList) {
  // Guide numbers do not follow the levels: 8 starts at level 15, 15 at level 18 and 9 at level
  // 25. So guide 9 can stay unfinished here without getting in the way.
  for (int guide : {1, 2, 4, 5, 8}) player().finishedGuide(guide);
  player().set("level", "18").card(17).field(17, 1);
  ASSERT_EQ(GameDataHelper::startLevelTriggeredGuide(18), 15);
  open([] { go::homeScene(); });
  play("guide-fifteen-dungeon.txt");
  EXPECT_TRUE(GameDataHelper::isGuideFinished(15));
  EXPECT_FALSE(g_guideinprocess);
  EXPECT_EQ(screenName(), "DiXiaChengLevelScene");
  EXPECT_TRUE(errorLines().empty()) << errorLines().front();
}

TEST_F(GuideFlowsTest, AStepTheScriptDoesNotListEndsTheGuideCleanly) {
  player().finishedGuide(1);
  // The position is written straight into the globals, because no normal road leads to a step that
  // the guide's script lacks. All three are set before the screen opens, so it meets a guide
  // already under way.
  g_guideindex = 4;
  g_guidedetailindex = 30;
  g_guideinprocess = true;
  open([] { go::beiBaoScene(); });
  play("unlisted-step.txt");
  EXPECT_FALSE(g_guideinprocess);
  // The unknown step is logged, but not as an error, which is why this line and the empty error
  // list hold together.
  EXPECT_TRUE(host->logContains("guide 4 has no step 30"));
  EXPECT_TRUE(errorLines().empty());
}

// The script carries the checks: the test passes when the menu pages open and every command in it
// succeeds.
TEST_F(GuideFlowsTest, ThePlayerPastTheGuidesWalksEveryPageOfTheBottomMenu) {
  for (int guide : {1, 2, 3, 4, 5, 6, 7, 11}) player().finishedGuide(guide);
  open([] { go::homeScene(); });
  play("menu-pages.txt");
}

TEST_F(GuideFlowsTest, ThePlayerPastTheGuidesLooksThroughTheBagAndItsSynthesis) {
  for (int guide : {1, 2, 3, 4, 5, 6, 7, 11}) player().finishedGuide(guide);
  open([] { go::homeScene(); });
  play("bag-tabs-and-synthesis.txt");
  // A script can reach its end although a screen logged an error on the way, so the log is checked
  // as well.
  EXPECT_TRUE(errorLines().empty());
}

// Covers a level's fight and its ten-fold sweep for a player whose early guides are over. The
// expectations stand in the script itself.
TEST_F(GuideFlowsTest, AMainLineLevelIsFoughtFromItsMapAndSweptTenTimes) {
  for (int guide : {1, 2, 3, 4, 5, 6, 7, 11}) player().finishedGuide(guide);
  open([] { go::homeScene(); });
  play("main-line-level-fight-and-sweep.txt");
}

// The mode guides of the campaign hub, each after the level-up that starts
// it: the hub opens on the mode's tab and the guide is over.
TEST_F(GuideFlowsTest, GuidesEightAndNineOpenTheEliteAndTheDailyTabs) {
  struct Case {
    int guide, level;
    std::vector<int> before;
    const char* flow;
    int levelType;
  } cases[] = {
      {8, 15, {1, 2, 3, 4, 5, 11}, "guide-eight-elite.txt", LevelType::Elite},
      {9, 25, {1, 2, 3, 4, 5, 8, 11, 15}, "guide-nine-daily.txt", LevelType::Daily},
  };
  // The player is not reset between the cases: the second one meets the guides and the hero that
  // the first one left, at a higher level.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    for (int guide : c.before) player().finishedGuide(guide);
    player().set("level", textf("%i", c.level)).card(17).field(17, 1);
    // The flag is a global and does not end with a screen, so each case clears it before its own
    // guide starts.
    g_guideinprocess = false;
    ASSERT_EQ(GameDataHelper::startLevelTriggeredGuide(c.level), c.guide);
    open([] { go::homeScene(); });
    play(c.flow);
    EXPECT_TRUE(GameDataHelper::isGuideFinished(c.guide));
    EXPECT_FALSE(g_guideinprocess);
    EXPECT_EQ(g_currentfubentype, c.levelType);
    EXPECT_EQ(screenName(), "JiangHuScene");
  }
}

TEST_F(GuideFlowsTest, GuideSixTrainsTheMeridiansOnce) {
  for (int guide : {1, 11, 2, 3, 4, 5}) player().finishedGuide(guide);
  player().set("lastpastlevel", "15").set("level", "14").card(17).field(17, 1);
  // Both stocks are filled generously, so that a training that does not happen is not down to a
  // lack of means.
  player().grant(ResourceKind::BookPieces, 1000).grant(ResourceKind::Silver, 1000000);
  // Kept for an exact comparison: the script must raise the level by one, and a training carried
  // out twice would give two.
  const int meridian = DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "jingmailevel");
  g_currentchapter = 1;
  open([] { go::zhuXianFuBenListScene(); });
  // Guide 6 comes from opening the map with level 15 won, not from a level-up, so
  // startLevelTriggeredGuide() is not called. The check stops the test before the script taps
  // through a guide that never began.
  ASSERT_EQ(g_guideindex, 6);
  play("guide-six-meridians.txt");
  EXPECT_EQ(screenName(), "TianShuScene");
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "jingmailevel"), meridian + 1);
  EXPECT_TRUE(GameDataHelper::isGuideFinished(6));
  EXPECT_FALSE(g_guideinprocess);
}

// The lessons on hero 17's screen, each after the level-up that starts it:
// what the screen did on the guide's tap is stored, and the guide is over.
TEST_F(GuideFlowsTest, GuidesTwoFourAndFiveTeachOnTheHerosScreen) {
  struct Case {
    int guide, level, heroLevel;
    std::vector<int> before;
    const char* flow;
    const char* column;  // of hero 17's row that the lesson raises, or of its first piece
  } cases[] = {
      {2, 4, 1, {1, 11}, "guide-two-pill.txt", "levelexpsum"},
      {4, 6, 6, {1, 11, 2, 3}, "guide-four-equipment.txt", "equipment"},
      {5, 8, 8, {1, 11, 2, 3, 4}, "guide-five-skills.txt", "star1level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    // Gives each case a new player, since all three work on hero 17 and need different guides
    // finished. The calls stay paired: this TearDown() ends the SetUp() before it, and the
    // framework's own ends the last one.
    TearDown();
    SetUp();
    for (int guide : c.before) player().finishedGuide(guide);
    player().set("level", textf("%i", c.level)).set("lastpastlevel", "5").card(17).field(17, 1).cardLevel(17, c.heroLevel);
    player().grant(ResourceKind::Silver, 1000000);
    const std::string hero = textf("playerid=%i and cardid=17", playerId);
    // "equipment" is a marker and not a column: it sends the reading to the hero's piece of type 1
    // in another table. The other two names are columns of the hero's own row.
    const bool piece = std::string(c.column) == "equipment";
    // Reads the database anew on each call, so the same lambda gives the value before and after
    // the script.
    auto value = [&] {
      return piece ? DataBaseHelper::getCellIntDataByConditionString("TFffF", "level", hero + " and type=1")
                   : DataBaseHelper::getCellIntDataByConditionString("TBbbB", c.column, hero);
    };
    const int before = value();
    ASSERT_EQ(GameDataHelper::startLevelTriggeredGuide(c.level), c.guide);
    open([] { go::homeScene(); });
    play(c.flow);
    // Only a rise is asked for, because the lessons raise different things by different amounts.
    EXPECT_GT(value(), before) << c.column;
    EXPECT_TRUE(GameDataHelper::isGuideFinished(c.guide));
    EXPECT_FALSE(g_guideinprocess);
  }
}

// Checks the two heroes given by the guide and the star that hero 1 gains from it. The fragments
// and the silver are granted up front to pay for the raise.
TEST_F(GuideFlowsTest, GuideSevenGivesTwoHeroesAndRaisesHeroOnesStars) {
  for (int guide : {1, 11, 2, 3, 4, 5, 6, 8}) player().finishedGuide(guide);
  player().set("lastpastlevel", "18").set("level", "17").card(17).field(17, 1);
  player().grant(ResourceKind::Silver, 1000000).grant(ResourceKind::UniversalFragment, 1000);
  // Set before the map opens. Level 18 is the last one won here, and the map is opened on chapter
  // 2, where guide 6 was met on chapter 1.
  g_currentchapter = 2;
  open([] { go::zhuXianFuBenListScene(); });
  ASSERT_EQ(g_guideindex, 7);
  play("guide-seven-stars.txt");
  const std::string hero1 = textf("playerid=%i and cardid=1", playerId);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "osts", hero1), 1);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "starlevel", hero1), 3) << "given at 2, raised once";
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "osts", textf("playerid=%i and cardid=3", playerId)),
            1);
  EXPECT_TRUE(GameDataHelper::isGuideFinished(7));
  EXPECT_FALSE(g_guideinprocess);
}

TEST_F(GuideFlowsTest, ANewPlayersFirstDayOfSignInGiftQuestsAndTheFirstChest) {
  for (int guide : {1, 2, 3, 4, 5, 6, 7, 11}) player().finishedGuide(guide);
  open([] { go::homeScene(); });
  // Read once the home screen is open, so the difference covers the script alone. The rewards
  // listed below add up to 181000, and the check is a lower bound: further silver earned on the
  // way does not fail it.
  const int silver0 = silver();
  play("first-day-events-and-quests.txt");
  // Sign-in day 1, the gift, VIP 0 welfare, three quests and the first chest.
  EXPECT_GE(silver() - silver0, 100000 + 10000 + 10000 + 3000 + 3000 + 5000 + 50000);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TGggG", "bonusnumber",
                                                            textf("playerid=%i and type=11", playerId)),
            100);
}

}  // namespace
