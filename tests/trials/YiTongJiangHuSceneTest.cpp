// The sect map by taps and swipes: its opening page, page turns and their
// refusals, the order of attack, loot and a revolt with its banner and battle.
#include "src/trials/YiTongJiangHuScene.h"

#include <gtest/gtest.h>

#include "TrialsTestSupport.h"
#include "engine/scene/Label.h"
#include "src/battle/BattleLayer.h"
#include "src/battleflow/StartLevelGameLayer.h"
#include "src/collections/QiYuanXunFangLayer.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"
#include "src/trials/SectConquestRules.h"
#include "src/ui/GetBonusLayer.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

using namespace trialtest;

class YiTongJiangHuSceneTest : public TrialsTest {
 protected:
  void SetUp() override {
    TrialsTest::SetUp();
    player().finishedGuide(1).set("level", "60").card(17).field(17, 1);
  }
  YiTongJiangHuScene* openMap() {
    open([] { go::yiTongJiangHuScene(); });
    return screen<YiTongJiangHuScene>();
  }
  // The label of a sect's icon, "" when the icon is not shown or has none.
  std::string iconText(int sect, const char* label) {
    eng::Node* icon = host->find("levelicon", sect);
    auto* l = icon ? dynamic_cast<eng::Label*>(icon->getChildByName(label)) : nullptr;
    return l ? l->getString() : "";
  }
  eng::Vec2 middle() { return {320, 568}; }
};

TEST_F(YiTongJiangHuSceneTest, TheMapOpensOnThePageOfTheNextSectAndDrawsEachState) {
  sect(11, 1, 3700);   // UpTime 3: 2 hours 58 minutes... shown below
  sect(12, 2, 10, 1);  // revolting
  sect(13, 1, 3 * 3600);
  YiTongJiangHuScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->page(), 2) << "sect 13 has waited its 3 hours: its page";
  EXPECT_EQ(iconText(11, "sectname"), "11.五毒教");
  EXPECT_EQ(iconText(11, "sectwait"), "1小时58分钟后可收战利品");
  EXPECT_EQ(iconText(12, "sectwait"), "") << "a revolting sect shows no wait";
  EXPECT_EQ(iconText(13, "sectwait"), "点击收获战利品");
  EXPECT_NE(host->find("levelicon", 13)->getChildByName("hongdian"), nullptr);
  EXPECT_EQ(host->find("levelicon", 11)->getChildByName("hongdian"), nullptr);
  EXPECT_EQ(host->find("levelicon", 1), nullptr);
}

TEST_F(YiTongJiangHuSceneTest, PagesTurnByArrowsAndSwipesButNotPastEitherEnd) {
  YiTongJiangHuScene* map = openMap();
  ASSERT_EQ(map->page(), 1);
  tap("leftarrowbutton");
  EXPECT_EQ(textOf("toasttext"), "已经是第一页");
  tap("rightarrowbutton");
  EXPECT_EQ(map->page(), 2);
  EXPECT_TRUE(has("yunceng")) << "clouds cover the turn";
  host->stepSeconds(0.7f);
  EXPECT_NE(host->find("levelicon", 11), nullptr);
  host->drag({400, 300}, {359, 300});  // 41 points to the left
  EXPECT_EQ(map->page(), 3);
  host->drag({359, 300}, {400, 300});
  EXPECT_EQ(map->page(), 2);
  for (int i = 0; i < 3; ++i) host->drag({400, 300}, {300, 300});
  EXPECT_EQ(map->page(), 5);
  host->drag({400, 300}, {359, 300});
  EXPECT_EQ(textOf("toasttext"), "已经是最后一页");
  EXPECT_EQ(map->page(), 5);
}

TEST_F(YiTongJiangHuSceneTest, ASwipeFromASectTurnsThePageAndFortyPointsIsATap) {
  openMap();
  eng::Node* icon = host->find("levelicon", 1);
  ASSERT_NE(icon, nullptr);
  const eng::Vec2 at = icon->convertToWorldSpace({icon->getContentSize().width / 2, icon->getContentSize().height / 2});
  host->drag(at, {at.x - 40, at.y});
  host->step();
  EXPECT_NE(screen<StartLevelGameLayer>(), nullptr) << "exactly 40 points taps the sect";
  EXPECT_EQ(g_currentlevel, 1);
  EXPECT_EQ(g_currentfubentype, LevelType::SectConquest);
}

TEST_F(YiTongJiangHuSceneTest, SectsAreAttackedInOrderAndATakenOneIsNotAttacked) {
  sect(1, 1, 10);
  openMap();
  tap("levelicon", 3);
  EXPECT_EQ(textOf("toasttext"), "少侠，请依次挑战前一个门派");
  tap("levelicon", 1);
  EXPECT_EQ(textOf("toasttext"), "等待时间不足，不能收集战利品！");
  host->step();
  EXPECT_EQ(screen<StartLevelGameLayer>(), nullptr);
  tap("levelicon", 2);
  host->step();
  EXPECT_NE(screen<StartLevelGameLayer>(), nullptr);
  EXPECT_EQ(g_currentlevel, 2);
}

// A finger anywhere on the next sect's icon opens its fight.
TEST_F(YiTongJiangHuSceneTest, EveryPointOfTheNextSectOpensItsFight) {
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(support::pointName(i));
    freshState();
    player().finishedGuide(1).set("level", "60").card(17).field(17, 1);
    openMap();
    host->tapPoint(support::pointsOn(host->find("levelicon", 1))[i]);
    host->step();
    EXPECT_NE(screen<StartLevelGameLayer>(), nullptr);
    EXPECT_EQ(g_currentlevel, 1);
  }
}

// Two touches on a sect whose loot is due, in one frame: it pays once.
TEST_F(YiTongJiangHuSceneTest, DueLootTappedTwiceInOneFramePaysOnce) {
  sect(40, 1, 5 * 3600, 17);
  openMap();
  ScriptedRolls rolls({10, 10});
  const int points = held(ResourceKind::FortunePoints);
  support::tapTwiceInOneFrame(*host, support::pointsOn(host->find("levelicon", 40))[0]);
  EXPECT_EQ(held(ResourceKind::FortunePoints), points + 498);
  EXPECT_EQ(sectInt(40, "fankangtimes"), 17) << "the revolt is counted when its banner shows, once";
  host->stepSeconds(2.6f);
  EXPECT_EQ(sectInt(40, "fankangtimes"), 18);
}

// Due loot whose save is refused says so every time (or lets the storage
// notice say it), pays nothing and stays due, and the same sect pays once
// the save works.
TEST_F(YiTongJiangHuSceneTest, RefusedLootIsToldEachTimeAndTheSectStaysDue) {
  sect(40, 1, 5 * 3600, 17);
  openMap();
  ScriptedRolls rolls({10, 10, 10, 10, 10, 10, 10, 10});
  // A different point each time; the page's right arrow lies over the
  // lower right corner of the last sect.
  const std::size_t points[] = {0, 2, 3, 4};
  std::size_t next = 0;
  const auto press = [&] { host->tapPoint(support::pointsOn(host->find("levelicon", 40))[points[next++ % 4]]); };
  const auto stored = [this] { return static_cast<long long>(held(ResourceKind::FortunePoints)); };
  support::expectTheStorageNoticeNotCovered(*host, press, stored);
  support::expectToldEachTimeAndLive(*host, press, "收集未能保存，请再试一次", "levelicon", stored);
}

TEST_F(YiTongJiangHuSceneTest, DueLootIsPaidShownAndTheRevoltBattleFollowsItsBanner) {
  sect(40, 1, 5 * 3600, 17);
  openMap();
  ScriptedRolls rolls({10});  // no fortune; every later draw its range's low end
  const int points = held(ResourceKind::FortunePoints);
  tap("levelicon", 40);
  host->step();
  EXPECT_NE(screen<GetBonusLayer>(), nullptr);
  EXPECT_EQ(held(ResourceKind::FortunePoints), points + 498);
  EXPECT_EQ(sectInt(40, "status"), GameDataHelper::SectStatus::Revolting);
  EXPECT_EQ(iconText(40, "sectwait"), "点击收获战利品") << "the page waits for the revolt";
  host->drag({400, 300}, {300, 300});
  EXPECT_EQ(screen<YiTongJiangHuScene>()->page(), 4) << "the map is busy";
  host->stepSeconds(2.6f);
  EXPECT_EQ(textOf("fankangbanner"), "最后的反抗，成王败寇");
  EXPECT_EQ(sectInt(40, "fankangtimes"), 18);
  host->stepSeconds(2.1f);
  EXPECT_NE(screen<BattleLayer>(), nullptr);
  EXPECT_EQ(g_currentlevel, 40);
}

TEST_F(YiTongJiangHuSceneTest, AfterTheLastRevoltLootOnlyRestartsTheWait) {
  sectsTaken(39);
  sect(40, 1, 3 * 3600, 18);  // the halved wait is over, the full one not: the map opens on page 5
  openMap();
  tap("leftarrowbutton");
  host->stepSeconds(0.7f);
  ScriptedRolls rolls({10});
  tap("levelicon", 40);
  EXPECT_EQ(sectInt(40, "status"), GameDataHelper::SectStatus::Occupied);
  EXPECT_EQ(iconText(40, "sectwait"), "2小时0分钟后可收战利品") << "the halved wait starts again";
  host->stepSeconds(3);
  EXPECT_EQ(screen<BattleLayer>(), nullptr);
  tap("levelicon", 39);  // taps still work
  EXPECT_EQ(textOf("toasttext"), "等待时间不足，不能收集战利品！");
}

TEST_F(YiTongJiangHuSceneTest, TheSeekButtonOpensFortuneSeeking) {
  openMap();
  tap("qiyuanhuoqubutton");
  host->step();
  EXPECT_NE(screen<QiYuanXunFangLayer>(), nullptr);
}

// A finger anywhere on the seek button opens fortune seeking, once for two
// touches in one frame; a press that slides up off it opens nothing and
// turns no page.
TEST_F(YiTongJiangHuSceneTest, EveryPointOfTheSeekButtonOpensSeekingOnceAndAPressSlidOffDoesNot) {
  for (std::size_t way = 0; way < support::kPressWays; ++way) {
    SCOPED_TRACE(support::pressName(way));
    freshState();
    player().finishedGuide(1).set("level", "60").card(17).field(17, 1);
    YiTongJiangHuScene* map = openMap();
    ASSERT_NE(map, nullptr);
    support::press(*host, host->find("qiyuanhuoqubutton"), way, {0, 150});
    host->step();
    int opened = 0;
    host->runningScene()->walk([&](eng::Node* n) {
      opened += dynamic_cast<QiYuanXunFangLayer*>(n) != nullptr;
      return true;
    });
    EXPECT_EQ(opened, way == support::kSlidOff ? 0 : 1);
    EXPECT_EQ(map->page(), 1);
  }
}

}  // namespace
