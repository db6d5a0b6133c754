// The city defence screen by taps: its figures, the start within the tries,
// the best-wave rewards and the sweep's gates.
#include "src/trials/ZhanXiangYangScene.h"

#include <gtest/gtest.h>

#include "TrialsTestSupport.h"
#include "engine/scene/Label.h"
#include "src/battle/BattleLayer.h"
#include "src/battleflow/BattleResultLayer.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"
#include "src/trials/CityDefenceRules.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

using namespace trialtest;

using GameDataHelper::kCityDefenceTries;

class ZhanXiangYangSceneTest : public trialtest::TrialsTest {
 protected:
  void SetUp() override {
    TrialsTest::SetUp();
    player().finishedGuide(1).set("level", "40").card(17).field(17, 1);
  }
  void openDefence() { open([] { go::zhanXiangYangScene(); }); }
};

TEST_F(ZhanXiangYangSceneTest, ANewPlayerSeesNoBestWaveAndOnlyUnreachedSteps) {
  openDefence();
  EXPECT_EQ(textOf("xiangyangbesttext"), "最高纪录:0波");
  EXPECT_EQ(textOf("xiangyangtriestext"), "今日剩余次数:1/1");
  EXPECT_FALSE(hasDot("bocijianglibutton"));
  tap("bocijianglibutton");
  EXPECT_EQ(textOf("zuigaocengtitle"), "最高纪录奖励");
  const auto rows = host->findAll("zuigaocenglingqudisable");
  ASSERT_EQ(rows.size(), 5u);
  const auto needs = host->findAll("zuigaocengneed");
  const auto yuanbao = host->findAll("zuigaocengyuanbao");
  ASSERT_EQ(needs.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(dynamic_cast<eng::Label*>(needs[i])->getString(), textf("最高纪录达到%i波可领取", 5 * int(i + 1)));
    EXPECT_EQ(dynamic_cast<eng::Label*>(yuanbao[i])->getString(), textf("%i", 105 + 5 * int(i)));
  }
  tap("zuigaocenglingqudisable");
  EXPECT_EQ(textOf("toasttext"), "条件未达成，不能领取");
}

TEST_F(ZhanXiangYangSceneTest, WithoutATryTheStartIsRefusedAndTheVipPanelFollows) {
  setCounter(playerId, kCityDefenceTries, 0, 0);
  openDefence();
  EXPECT_EQ(textOf("xiangyangtriestext"), "今日剩余次数:0/0");
  tap("tiaozhanbutton");
  EXPECT_EQ(textOf("toasttext"), "今日剩余挑战次数不足，请升级VIP等级");
  EXPECT_EQ(screen<BattleLayer>(), nullptr);
  EXPECT_TRUE(vipPanelAfterHalfASecond());
  EXPECT_EQ(counter(playerId, kCityDefenceTries), 0);
}

TEST_F(ZhanXiangYangSceneTest, AStartUsesATryAndTheWavesBegin) {
  setCounter(playerId, kCityDefenceTries, 1, 3);
  openDefence();
  EXPECT_EQ(textOf("xiangyangtriestext"), "今日剩余次数:2/3");
  const int quest = drawtest::task(playerId, 9);
  g_zhanxygetyinliang = 99;
  tap("tiaozhanbutton");
  EXPECT_EQ(counter(playerId, kCityDefenceTries), 2);
  EXPECT_EQ(drawtest::task(playerId, 9), quest + 1);
  EXPECT_EQ(g_zhanxygetyinliang, 0);
  EXPECT_EQ(g_currentfubentype, LevelType::CityDefence);
  EXPECT_NE(screen<BattleLayer>(), nullptr);
}

// A finger anywhere on the start button starts the waves, and two touches in
// one frame spend one try; a press that slides off starts nothing.
TEST_F(ZhanXiangYangSceneTest, EveryPointOfTheStartStartsOnceAndAPressSlidOffDoesNot) {
  for (std::size_t way = 0; way < support::kPressWays; ++way) {
    SCOPED_TRACE(support::pressName(way));
    freshState();
    player().finishedGuide(1).set("level", "40").card(17).field(17, 1);
    setCounter(playerId, kCityDefenceTries, 1, 3);
    openDefence();
    support::press(*host, host->find("tiaozhanbutton"), way, {0, 90});
    const bool acts = way != support::kSlidOff;
    EXPECT_EQ(counter(playerId, kCityDefenceTries), acts ? 2 : 1);
    EXPECT_EQ(screen<BattleLayer>() != nullptr, acts);
  }
}

// A start whose save is refused says so every time (or lets the storage
// notice say it), spends no try and starts no waves, and the same button
// starts them once the save works.
TEST_F(ZhanXiangYangSceneTest, ARefusedStartIsToldEachTimeAndTheButtonStaysLive) {
  setCounter(playerId, kCityDefenceTries, 1, 3);
  openDefence();
  // The tries spent, and whether the waves began: a refused start leaves
  // both as they were.
  const auto stored = [&] {
    return 2 * static_cast<long long>(counter(playerId, kCityDefenceTries)) + (screen<BattleLayer>() ? 1 : 0);
  };
  support::expectRefusedButtonTold(*host, "tiaozhanbutton", eng::Node::INVALID_TAG, "挑战未能保存，请再试一次", stored);
  EXPECT_NE(screen<BattleLayer>(), nullptr);
}

TEST_F(ZhanXiangYangSceneTest, AReachedStepIsClaimedAndClosingRebuildsTheScreen) {
  player().set("xiangyangbest", "23");
  task(TaskType::BestDefenceWave, 23, 0);
  openDefence();
  EXPECT_TRUE(hasDot("bocijianglibutton"));
  tap("bocijianglibutton");
  EXPECT_EQ(host->findAll("zuigaocenglingqu").size(), 4u);
  const int before = held(ResourceKind::Yuanbao);
  tap("zuigaocenglingqu", 10);
  EXPECT_EQ(held(ResourceKind::Yuanbao), before + 110);
  EXPECT_EQ(taskInt(TaskType::BestDefenceWave, "bonusnumber"), 10);
  EXPECT_NE(host->find("zuigaocenglingqu", 15), nullptr);
  EXPECT_NE(host->find("zuigaocenglingqu", 20), nullptr);
  EXPECT_EQ(host->find("zuigaocenglingqu", 5), nullptr) << "the lower step is gone";
  tap("zuigaocengclosebutton");
  host->step();
  EXPECT_FALSE(has("zuigaocengtitle"));
  EXPECT_TRUE(hasDot("bocijianglibutton")) << "step 15 is still claimable";
}

// A finger anywhere on the rewards button, on a step's claim and on the
// dialog's close works each once: two touches in one frame claim one step,
// not the next one laid in its place, and the close's second touch does not
// reach the screen beneath.  A press that slides off does nothing.
TEST_F(ZhanXiangYangSceneTest, EveryPointOfTheRewardsDialogActsOnceAndAPressSlidOffDoesNot) {
  for (std::size_t way = 0; way < support::kPressWays; ++way) {
    SCOPED_TRACE(support::pressName(way));
    freshState();
    player().finishedGuide(1).set("level", "40").card(17).field(17, 1).set("xiangyangbest", "23");
    task(TaskType::BestDefenceWave, 23, 0);
    openDefence();
    const bool acts = way != support::kSlidOff;
    support::press(*host, host->find("bocijianglibutton"), way, {0, 90});
    host->step();
    EXPECT_EQ(has("zuigaocengtitle"), acts);
    if (!acts) tap("bocijianglibutton");
    const int before = held(ResourceKind::Yuanbao);
    support::press(*host, host->find("zuigaocenglingqu", 5), way, {-250, 0});
    host->step();
    EXPECT_EQ(held(ResourceKind::Yuanbao), before + (acts ? 105 : 0));
    EXPECT_EQ(taskInt(TaskType::BestDefenceWave, "bonusnumber"), acts ? 5 : 0);
    EXPECT_EQ(host->findAll("zuigaocenglingqu").size(), acts ? 3u : 4u);
    support::press(*host, host->find("zuigaocengclosebutton"), way, {-250, 0});
    host->step();
    EXPECT_EQ(has("zuigaocengtitle"), !acts);
    EXPECT_NE(screen<ZhanXiangYangScene>(), nullptr);
  }
}

TEST_F(ZhanXiangYangSceneTest, AStepAtTheCapShowsWhatWasStoredAndARefusedOneIsToldEachTime) {
  player().set("xiangyangbest", "23");
  task(TaskType::BestDefenceWave, 23, 0);
  player().grant(ResourceKind::Yuanbao, 99950 - held(ResourceKind::Yuanbao));
  openDefence();
  tap("bocijianglibutton");
  const auto press = [&] {
    ASSERT_FALSE(has("toasttext"));
    host->tapPoint(support::pointsOn(host->find("zuigaocenglingqu", 10))[2]);
  };
  const auto stored = [&] { return static_cast<long long>(held(ResourceKind::Yuanbao)); };
  EXPECT_EQ(stored(), 99950);
  support::expectToldEachTimeAndLive(*host, press, "领取未能保存，请再试一次", "zuigaocenglingqu", stored, 10);
  EXPECT_EQ(held(ResourceKind::Yuanbao), ResourceKind::kYuanbaoCap);
  EXPECT_EQ(textOf("bonuscount"), "x50") << "the 50 stored of the 110";
  EXPECT_EQ(textOf("toasttext"), ResourceKind::kYuanbaoCapNotice);
  EXPECT_EQ(host->find("zuigaocenglingqu", 10), nullptr) << "claimed all the same";
}

// On a save that cannot be written the storage notice tells a step claim
// refused, and the dialog's own line does not cover it.
TEST_F(ZhanXiangYangSceneTest, AStepOnAnUnwritableSaveLeavesTheStorageNoticeUncovered) {
  player().set("xiangyangbest", "23");
  task(TaskType::BestDefenceWave, 23, 0);
  openDefence();
  tap("bocijianglibutton");
  support::expectTheStorageNoticeNotCovered(
      *host, [&] { host->tapPoint(support::pointsOn(host->find("zuigaocenglingqu", 10))[2]); },
      [this] { return static_cast<long long>(held(ResourceKind::Yuanbao)); });
  EXPECT_NE(host->find("zuigaocenglingqu", 10), nullptr) << "still there for another try";
}

TEST_F(ZhanXiangYangSceneTest, TheSweepIsRefusedBelowItsVipAndOpensTheResultAbove) {
  player().set("xiangyangbest", "23");
  vip(3);
  openDefence();
  tap("yijiansaodangbutton");
  EXPECT_EQ(textOf("prompttext"), "最高挑战到第23波,系统将自动为少侠扫荡到该波（VIP4解锁，少侠当前VIP等级为3)");
  tap("yijianyesbuttondisable");
  EXPECT_EQ(textOf("toasttext"), "不能一键扫荡，请先提高VIP等级");
  EXPECT_TRUE(vipPanelAfterHalfASecond());
  closeVipPanel();
  vip(4);
  setCounter(playerId, kCityDefenceTries, 1, 1);
  tap("yijianclosebutton");
  tap("yijiansaodangbutton");
  EXPECT_EQ(textOf("prompttext"), "最高挑战到第23波,系统将自动为少侠扫荡到该波");
  tap("yijianyesbutton");
  EXPECT_EQ(textOf("toasttext"), "今日剩余挑战次数不足，请升级VIP等级");
  EXPECT_EQ(screen<BattleResultLayer>(), nullptr);
  setCounter(playerId, kCityDefenceTries, 0, 1);
  tap("yijiansaodangbutton");
  tap("yijianyesbutton");
  host->step();
  EXPECT_NE(screen<BattleResultLayer>(), nullptr);
  EXPECT_EQ(currentresulttype, ResultKind::CityDefenceSweep);
  EXPECT_EQ(counter(playerId, kCityDefenceTries), 0) << "the try goes with the claim";
}

TEST_F(ZhanXiangYangSceneTest, TheDefenceLeadsToItsLeaderboardAndBack) {
  openDefence();
  tap("paihangbangbutton");
  host->step();
  EXPECT_EQ(screenName(), "LeadboardScene");
  openDefence();
  tap("fanhuibutton");
  host->step();
  EXPECT_EQ(screenName(), "LiLianScene");
}

}  // namespace
