// A player past the guides plays the three trials by taps on the real
// screens: the tower's first floors and its first chest, a city defence of a
// few waves with a revive, and a sect conquered whose loot is collected once
// its wait is over.
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/GameTest.h"

namespace {

using core::textf;

class TrialsRoadTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    clockAt("2026-03-01 12:00:00");
    eng::Random::seedAll(20260301);
    g_lastreqtime = static_cast<int>(TimeHelper::getMillSecond() / 1000);  // no server request on the hub
    for (int guide : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17}) player().finishedGuide(guide);
    player().level(100).grant(ResourceKind::Yuanbao, 1000);
    // Six seasoned heroes, in line-up 1 and in the chess line-up.
    int position = 1;
    for (int card : {17, 2, 3, 1, 14, 15}) {
      player().card(card, 7).cardLevel(card, 100).field(card, position, 1).field(card, position, 4);
      ++position;
    }
  }
  int64_t column(const char* table, const char* col, const std::string& where) {
    return DataBaseHelper::getCellInt64DataByConditionString(table, col, where);
  }
  int64_t playerValue(const char* col) { return column("TAaaA", col, textf("id=%i", playerId)); }
  int records(int levelType) {
    return DataBaseHelper::getRowCountByConditionString("TCccC",
                                                        textf("playerid=%i and leveltype=%i", playerId, levelType));
  }
  int sectStatus(int sect) {
    return static_cast<int>(
        column("TYiTongJiangHu", "status", textf("playerid=%i and level=%i", playerId, sect)));
  }
  // Taps through the result of a fought battle (and a level-up over it)
  // until the screen that follows is up.
  void leaveResult(const char* nextScreenNode) {
    ASSERT_NE(waitFor("resultshade", 240), nullptr);
    for (int i = 0; i < 5 && has("resultshade"); ++i) {
      host->stepSeconds(1.5f);
      host->tapPoint({320, 300});
      host->step();
    }
    ASSERT_FALSE(has("resultshade"));
    ASSERT_NE(waitFor(nextScreenNode, 5), nullptr);
  }
  // One fight from the pre-battle screen the last tap opened.
  void fightFromPreBattle(const char* nextScreenNode) {
    ASSERT_NE(waitFor("tiaozhanbutton", 5), nullptr);
    tap("tiaozhanbutton");
    leaveResult(nextScreenNode);
  }
};

TEST_F(TrialsRoadTest, TheTowersFirstFloorsItsChestAndTheThirdFloor) {
  open([] { go::zhenLongQiJuLevelScene(); });
  for (int floor = 1; floor <= 2; ++floor) {
    ASSERT_TRUE(host->tap("levelicon", floor)) << "floor " << floor;
    fightFromPreBattle("liantiao");
    EXPECT_EQ(playerValue("qijubest"), floor);
  }
  ASSERT_TRUE(host->tap("leveliconbaoxiang", 1));
  EXPECT_EQ(records(LevelType::ChessChest), 1);
  ASSERT_TRUE(host->tap("levelicon", 3));
  fightFromPreBattle("liantiao");
  EXPECT_EQ(playerValue("qijubest"), 3);
  EXPECT_EQ(records(LevelType::ChessFloor), 3);
  EXPECT_EQ(textOf("qijubesttext"), "最高纪录 第3层");
  EXPECT_TRUE(errorLines().empty()) << errorLines().front();
}

TEST_F(TrialsRoadTest, ACityDefenceOfSomeWavesWithARevive) {
  open([] { go::zhanXiangYangScene(); });
  EXPECT_EQ(textOf("xiangyangtriestext"), "今日剩余次数:1/1");
  // Only one fighter of level 40, so the waves soon overwhelm the line-up.
  exec(textf("update TBbbB set companyno1=0 where playerid=%i and cardid<>17", playerId));
  player().cardLevel(17, 40);
  tap("tiaozhanbutton");
  ASSERT_TRUE(has("roundlabel"));
  ASSERT_NE(waitFor("fuhuoyesbutton", 600), nullptr) << "a wave is lost";
  tap("fuhuoyesbutton");
  host->stepSeconds(0.5f);
  EXPECT_FALSE(has("fuhuoyesbutton"));
  EXPECT_TRUE(has("roundlabel")) << "the revived line-up fights on";
  ASSERT_NE(waitFor("fuhuonobutton", 600), nullptr) << "and lost again";
  tap("fuhuonobutton");
  leaveResult("xiangyangbesttext");
  const int64_t best = playerValue("xiangyangbest");
  EXPECT_GE(best, 1);
  EXPECT_LT(best, 200);
  EXPECT_EQ(textOf("xiangyangbesttext"), textf("最高纪录:%lli波", static_cast<long long>(best)));
  EXPECT_EQ(textOf("xiangyangtriestext"), "今日剩余次数:0/1");
  EXPECT_TRUE(errorLines().empty()) << errorLines().front();
}

TEST_F(TrialsRoadTest, ASectConqueredYieldsItsLootOnceItsWaitIsOverAndRevolts) {
  open([] { go::yiTongJiangHuScene(); });
  ASSERT_TRUE(host->tap("levelicon", 1));
  fightFromPreBattle("sectmap");
  ASSERT_EQ(sectStatus(1), 1) << "sect 1 is taken";
  advanceClock(3600);
  open([] { go::yiTongJiangHuScene(); });
  tap("levelicon", 1);
  EXPECT_EQ(textOf("toasttext"), "等待时间不足，不能收集战利品！") << "an hour of its two";
  advanceClock(3600);
  open([] { go::yiTongJiangHuScene(); });
  const int64_t points = column("TDddD", "count", textf("playerid=%i and itemid=23", playerId));
  tap("levelicon", 1);
  EXPECT_EQ(column("TDddD", "count", textf("playerid=%i and itemid=23", playerId)), points + 100);
  EXPECT_EQ(sectStatus(1), 2) << "the sect revolts";
  ASSERT_NE(waitFor("fankangbanner", 4), nullptr);
  leaveResult("sectmap");
  EXPECT_EQ(sectStatus(1), 1) << "the revolt is put down";
  EXPECT_EQ(column("TYiTongJiangHu", "fankangtimes", textf("playerid=%i and level=1", playerId)), 1);
  EXPECT_TRUE(errorLines().empty()) << errorLines().front();
}

}  // namespace
