// A player past the guides walks the campaign as a player would, by taps on
// the real screens: main-line levels 1 to 3 from the map, the chapter's first
// star chest, a ten-fold sweep, the elite tab and a daily dungeon.
#include <gtest/gtest.h>

#include "src/campaign/JiangHuScene.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/GameKinds.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/GameTest.h"

namespace {

using core::textf;

class CampaignRoadTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    g_lastreqtime = static_cast<int>(TimeHelper::getMillSecond() / 1000);  // no server request on the hub
    for (int guide : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17}) player().finishedGuide(guide);
    // Two developed heroes, a VIP level that allows the ten-fold sweep, and
    // the chapter's levels 4 and 5 already won with three stars.
    player().level(30).grant(ResourceKind::VipExp, 1000);
    for (int card : {17, 2}) player().card(card, 5).cardLevel(card, 30);
    player().field(17, 1).field(2, 2);
    exec(textf("update TCccC set stargot=3 where playerid=%i and leveltype=2 and level in (4,5)", playerId));
  }
  int stars(int level) {
    return DataBaseHelper::getCellIntDataByConditionString(
        GameSchema::kLevels, "stargot", textf("playerid=%i and leveltype=2 and level=%i", playerId, level));
  }
  // The fight of one level from the map, won, back on the map.
  void fight(int level) {
    ASSERT_TRUE(host->tap("guankaicon", 990 + level)) << "level " << level;
    ASSERT_NE(waitFor("tiaozhanbutton", 5), nullptr);
    tap("tiaozhanbutton");
    ASSERT_NE(waitFor("resultshade", 180), nullptr) << "level " << level;
    // A level-30 player rises no level here: one tap, once the result has
    // been up a second, leaves it.
    host->stepSeconds(1.05f);
    host->tapPoint({320, 300});
    host->step();
    ASSERT_FALSE(has("resultshade"));
    ASSERT_NE(waitFor("guankaicon", 5), nullptr);
  }
};

TEST_F(CampaignRoadTest, LevelsChestSweepEliteTabAndADailyDungeon) {
  g_currentchapter = 1;
  open([] { go::zhuXianFuBenListScene(); });
  for (int level = 1; level <= 3; ++level) {
    fight(level);
    EXPECT_EQ(stars(level), 3) << "level " << level;
  }
  EXPECT_EQ(held().column("lastpastlevel"), 3);

  // Fifteen stars: the first chest pays once.
  const int64_t silver = held().stock(ResourceKind::Silver);
  ASSERT_TRUE(host->tap("baoxianglingqu", 1));
  host->stepSeconds(0.5f);
  EXPECT_GT(held().stock(ResourceKind::Silver), silver);
  host->stepSeconds(4);
  EXPECT_TRUE(has("baoxiangyilingqu"));

  // Ten sweeps of level 1 in one claim.
  const int64_t stamina = held().column("tili");
  ASSERT_TRUE(host->tap("saodangshicibutton", 1));
  ASSERT_NE(waitFor("saodanglingqubutton", 5), nullptr);
  host->stepSeconds(1.2f);
  tap("saodanglingqubutton");
  EXPECT_TRUE(has("saodanglingqubuttondone"));
  EXPECT_EQ(held().column("tili"), stamina - 60);

  // The campaign hub's elite tab, then the daily dungeons and a beast.
  open([] { go::jiangHuScene(); });
  ASSERT_TRUE(host->tap("fubentabbutton", 1));
  EXPECT_EQ(g_currentfubentype, LevelType::Elite);
  ASSERT_TRUE(host->tap("fubentabbutton", 3));
  EXPECT_EQ(g_currentfubentype, LevelType::Daily);
  host->stepSeconds(0.25f);  // the beasts grow in from nothing: until then a finger meets the list behind
  ASSERT_TRUE(host->tap("shenshouheadicon", 1));
  EXPECT_TRUE(has("shenshoutiaozhanbutton") || has("shenshoutiaozhanbuttonlevellocked"));
  EXPECT_TRUE(errorLines().empty()) << errorLines().front();
}

}  // namespace

namespace {

// A new player at VIP 0 who has won levels 1 and 2 without three stars
// meets level 3 from the map: its skip button refuses, as on level 4.
class FirstTrySkipTest : public support::GameTest {};

TEST_F(FirstTrySkipTest, TheSkipOfAFirstTryFromTheMapIsRefused) {
  g_lastreqtime = static_cast<int>(TimeHelper::getMillSecond() / 1000);
  for (int guide : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17}) player().finishedGuide(guide);
  player().card(17, 2).field(17, 1).card(2, 2).field(2, 2);
  g_currentchapter = 1;
  for (int level : {3, 4}) {
    SCOPED_TRACE(level);
    player().set("lastpastlevel", textf("%i", level - 1));
    open([] { go::zhuXianFuBenListScene(); });
    ASSERT_TRUE(host->tap("guankaicon", 990 + level));
    ASSERT_NE(waitFor("tiaozhanbutton", 5), nullptr);
    tap("tiaozhanbutton");
    ASSERT_NE(waitFor("roundlabel", 5), nullptr);
    stepUntil([&] { return textOf("roundlabel").rfind("回合 2", 0) == 0 || has("resultshade"); }, 60);
    ASSERT_FALSE(has("resultshade"));
    tap("tiaoguobutton");
    EXPECT_EQ(textOf("toasttext"), "三星过关或VIP1及以上才可跳过主线副本战斗");
    host->stepSeconds(0.5f);
    EXPECT_FALSE(has("resultshade")) << "the battle goes on";
  }
}

}  // namespace
