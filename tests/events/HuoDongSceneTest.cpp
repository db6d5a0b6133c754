// The events screen by taps: the icon strip and its dots, the pages' claims
// and refusals, the axis-locked drag and the newbie gift's chest reveal.
#include "src/events/HuoDongScene.h"

#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/ui/ScrollArea.h"
#include "tests/support/GameTest.h"
#include "tests/support/Touches.h"

namespace {

class HuoDongSceneTest : public support::GameTest {
 protected:
  HuoDongScene* openPage(int page) {
    open([page] { go::huoDongScene(page); });
    host->stepSeconds(0.5f);
    return screen<HuoDongScene>();
  }
  // The icons of the strip that carry a red dot, by page.
  std::vector<int> dottedIcons() {
    std::vector<int> pages;
    for (eng::Node* icon : host->findAll("huodongicon"))
      if (icon->getChildByName("hongdian")) pages.push_back(icon->getTag());
    return pages;
  }
  int stock(int kind, int level = 0) { return eventtest::stock(playerId, kind, level); }
  std::string toast() { return has("toasttext") ? textOf("toasttext") : ""; }
  eng::Node* button(const std::string& name, int tag) { return host->find(name, tag); }
  // Scrolls the page so that row `index` (from 0) stands where the first one does.
  void showRow(int index) {
    screen<HuoDongScene>()->pageArea()->scrollTo(170.f * index);
    host->step();
  }
};

TEST_F(HuoDongSceneTest, ANewPlayerSeesTheFiveIconsWithTheSignInAndGiftDotsAndTheRingOnTheOpenPage) {
  openPage(8);
  EXPECT_EQ(host->findAll("huodongicon").size(), 5u);
  EXPECT_EQ(dottedIcons(), (std::vector<int>{5, 7, 8})) << "VIP 0 welfare, the gift, day 1";
  EXPECT_EQ(textOf("huodongtitle"), "每日签到");
  EXPECT_EQ(textOf("qiandaocount"), "累计签到次数:0");
  ASSERT_NE(host->find("huodongiconxuanze"), nullptr);
  EXPECT_EQ(host->find("huodongiconxuanze")->getPosition(), host->find("huodongicon", 8)->getPosition());
}

TEST_F(HuoDongSceneTest, APageNumberWithoutAPageShowsTheFrameOnlyUntilAnIconIsTapped) {
  openPage(0);
  EXPECT_EQ(host->findAll("huodongicon").size(), 5u);
  EXPECT_EQ(host->find("huodongiconxuanze"), nullptr);
  EXPECT_EQ(textOf("huodongtitle"), "");
  EXPECT_EQ(host->find("huodongrow"), nullptr);
  tap("huodongicon", 5);
  host->stepSeconds(0.5f);
  EXPECT_EQ(textOf("huodongtitle"), "VIP专属福利");
  EXPECT_EQ(host->findAll("viplingqubutton").size(), 1u) << "VIP 0 only";
}

TEST_F(HuoDongSceneTest, SignInTapsClaimInOrderAndRefuseTheRest) {
  eventtest::setTask(playerId, TaskType::SignInDays, 5, 1, 2);
  openPage(8);
  struct Case {
    const char* name;
    int slot;
    const char* toast;
  } refused[] = {{"dengluyilingqubutton", 1, "奖励已经领取"},
                 {"denglulingqubuttonhaspre", 4, "请依次领取前面奖励"},
                 {"denglulingqubuttondisable", 6, "尚未达成目标，不能领取"}};
  for (const Case& c : refused) {
    showRow(c.slot - 1);
    tap(c.name, c.slot);
    host->step();
    EXPECT_EQ(toast(), c.toast) << c.slot;
  }
  showRow(2);
  EXPECT_NE(button("denglulingqubutton", 3)->getChildByName("hongdian"), nullptr);
  tap("denglulingqubutton", 3);
  host->step();
  EXPECT_TRUE(has("getbonuslayer"));
  EXPECT_NE(button("dengluyilingqubutton", 3), nullptr);
  EXPECT_NE(button("denglulingqubutton", 4), nullptr);
  EXPECT_EQ(textOf("qiandaocount"), "累计签到次数:3");
}

// Two touches on a sign-in claim in one frame claim that day once: the
// next day stays unclaimed.
TEST_F(HuoDongSceneTest, ASignInClaimTappedTwiceInOneFrameClaimsOnce) {
  eventtest::setTask(playerId, TaskType::SignInDays, 5, 1, 2);
  openPage(8);
  showRow(2);
  support::tapTwiceInOneFrame(*host, support::pointsOn(button("denglulingqubutton", 3))[3]);
  EXPECT_EQ(textOf("qiandaocount"), "累计签到次数:3");
  EXPECT_NE(button("denglulingqubutton", 4), nullptr) << "day 4 is still to claim";
  host->stepSeconds(2.5f);
  showRow(2);
  support::tapTwiceInOneFrame(*host, support::pointsOn(button("denglulingqubutton", 4))[0]);
  EXPECT_EQ(textOf("qiandaocount"), "累计签到次数:4");
}

// A finger anywhere on an icon of the strip opens its page, its lowest
// edge included: the icons lie wholly inside the strip's view.
TEST_F(HuoDongSceneTest, EveryPointOfAnIconOpensItsPage) {
  openPage(8);
  EXPECT_FLOAT_EQ(eng::headless::HeadlessHost::worldCentre(host->find("huodongicon", 8)).y, 1136 - 140);
  const struct Case {
    int page;
    const char* title;
  } cases[] = {{5, "VIP专属福利"}, {8, "每日签到"}};
  for (const Case& c : cases)
    for (std::size_t i = 0; i < 5; ++i) {
      const eng::Vec2 at = support::pointsOn(host->find("huodongicon", c.page))[i];
      host->tapPoint(at);
      host->stepSeconds(0.5f);
      EXPECT_EQ(textOf("huodongtitle"), c.title) << c.page << " at " << at.x << ", " << at.y;
      tap("huodongicon", c.page == 5 ? 8 : 5);
      host->stepSeconds(0.5f);
    }
}

TEST_F(HuoDongSceneTest, AHerosHeadOpensItsPreviewOverThePage) {
  openPage(8);
  tap("xiakehead", 17);  // the second day's hero
  host->step();
  EXPECT_NE(host->find("xiakeimage"), nullptr) << "the hero preview";
  EXPECT_EQ(screenName(), "HuoDongScene");
}

TEST_F(HuoDongSceneTest, TheNewbieGiftGrantsAtTheTapAndTheRevealShowsItTapByTap) {
  openPage(7);
  const int yuanbao = stock(ResourceKind::Yuanbao), silver = stock(ResourceKind::Silver);
  tap("xinshougoumaibutton", 1);
  EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao + 100) << "granted with the claim";
  EXPECT_EQ(stock(ResourceKind::Silver), silver + 10000);
  host->step();
  EXPECT_EQ(textOf("huodongresultcount"), "2");
  tapOver("huodongicon", 5);  // the shade takes every touch while the reveal is up
  host->step();
  EXPECT_EQ(textOf("huodongtitle"), "新手礼包");

  host->stepSeconds(0.75f);  // the first reward comes out by itself
  EXPECT_EQ(textOf("huodongresultcount"), "1");
  EXPECT_EQ(textOf("huodongresourcecount"), "x100");
  host->tapPoint({320, 500});  // not ready yet: nothing
  host->step();
  EXPECT_EQ(textOf("huodongresultcount"), "1");
  host->stepSeconds(0.5f);
  host->tapPoint({320, 500});
  host->stepSeconds(0.2f);
  EXPECT_EQ(textOf("huodongresultcount"), "0");
  EXPECT_EQ(textOf("huodongresourcecount"), "x1万");
  host->stepSeconds(0.5f);
  host->tapPoint({320, 500});
  host->step();
  EXPECT_FALSE(has("baoxiang"));
  EXPECT_FALSE(screen<HuoDongScene>()->resultShowing());
  EXPECT_NE(host->find("xinshouyilingqubutton", 1), nullptr) << "the page rebuilt in its claimed state";
  EXPECT_TRUE(dottedIcons() == (std::vector<int>{5, 8}));
  tap("xinshouyilingqubutton", 1);
  host->step();
  EXPECT_EQ(toast(), "该奖励已经领取");
  EXPECT_EQ(stock(ResourceKind::Silver), silver + 10000);
}

TEST_F(HuoDongSceneTest, TheFundSendsANonMemberToTheMembershipPageAndHidesItsBuyButtonOnceHeld) {
  openPage(6);
  tap("goumaijijinbutton");
  host->step();
  EXPECT_EQ(toast(), "至尊会员或超级会员才可购买此基金");
  host->stepSeconds(0.6f);
  EXPECT_EQ(textOf("huodongtitle"), "永久会员礼包");
  EXPECT_EQ(currenthuodongflag, 1);

  player().grant(ResourceKind::MembershipYear, 1).grant(ResourceKind::Yuanbao, 6000);
  playerColumns("level=25");
  tap("huodongicon", 6);
  host->stepSeconds(0.5f);
  const int yuanbao = stock(ResourceKind::Yuanbao);
  tap("goumaijijinbutton");
  host->step();
  EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao - 5000);
  EXPECT_EQ(host->find("goumaijijinbutton"), nullptr) << "no buy button once the fund is held";
  showRow(1);
  EXPECT_EQ(host->findAll("jijinlingqubutton").size(), 2u) << "levels 10 and 20 reached";
  tap("jijinlingqubutton", 2);
  host->step();
  EXPECT_EQ(toast(), "请依次领取前面奖励");
  showRow(0);
  tap("jijinlingqubutton", 1);
  host->step();
  EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao - 5000 + 2000);
  EXPECT_NE(host->find("jijinyilingqubutton", 1), nullptr);
}

// Two touches in one frame on what charges or grants act once: the fund's
// purchase, the newbie gift and the fund's first claim.
TEST_F(HuoDongSceneTest, ABuyOrAClaimTappedTwiceInOneFrameActsOnce) {
  player().grant(ResourceKind::MembershipYear, 1).grant(ResourceKind::Yuanbao, 12000);
  playerColumns("level=25");
  openPage(6);
  const int yuanbao = stock(ResourceKind::Yuanbao);
  support::tapTwiceInOneFrame(*host, support::pointsOn(button("goumaijijinbutton", eng::Node::INVALID_TAG))[0]);
  EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao - 5000);
  support::tapTwiceInOneFrame(*host, support::pointsOn(button("jijinlingqubutton", 1))[3]);
  EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao - 5000 + 2000);

  tap("huodongicon", 7);
  host->stepSeconds(0.5f);
  const int silver = stock(ResourceKind::Silver);
  support::tapTwiceInOneFrame(*host, support::pointsOn(button("xinshougoumaibutton", 1))[1]);
  EXPECT_EQ(stock(ResourceKind::Silver), silver + 10000);
}

TEST_F(HuoDongSceneTest, MembershipRowsOfHeldTiersClaimOnceAndTheScrollLimitFollowsTheRows) {
  player().grant(ResourceKind::MembershipMonth, 1).grant(ResourceKind::MembershipLife, 1);
  HuoDongScene* s = openPage(1);
  EXPECT_FLOAT_EQ(s->pageArea()->limit(), 170 + 360 + 170 - 450);
  showRow(2);
  EXPECT_EQ(host->findAll("huiyuanlingqubutton").size(), 2u);
  tap("huiyuanlingqubutton", 3);
  host->step();
  EXPECT_NE(host->find("huiyuanyilingqubutton", 3), nullptr);
  EXPECT_NE(host->find("huiyuanlingqubutton", 1)->getChildByName("hongdian"), nullptr) << "tier 1 still to claim";
  tap("huiyuanyilingqubutton", 3);
  host->step();
  EXPECT_EQ(toast(), "今日奖励已经领取");
}

TEST_F(HuoDongSceneTest, DragsMoveThePageOrTheStripByTheirLargerSideAndSpringBack) {
  HuoDongScene* s = openPage(8);
  ui::ScrollArea* page = s->pageArea();
  struct Case {
    eng::Vec2 from, to;
    float restsAt;
  } cases[] = {
      {{320, 300}, {320, 1600}, 1080},  // up beyond the limit: back to it
      {{320, 600}, {320, 300}, 0},     // down below the start: back to 0
      {{320, 300}, {520, 350}, 0},     // mostly sideways: the strip moves, the page stays
  };
  for (const Case& c : cases) {
    page->scrollTo(0);
    host->drag(c.from, c.to, 20);
    host->stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(page->offset(), c.restsAt) << c.to.x << "," << c.to.y;
    EXPECT_FLOAT_EQ(host->find("huodongicon", 1)->getParent()->getPositionX(), 0) << "the strip springs back";
  }
  // A drag that ends on a button never claims it.
  page->scrollTo(0);
  const eng::Vec2 at = host->find("denglulingqubutton", 1)->convertToWorldSpace({10, 10});
  host->drag(at, at + eng::Vec2(0, 1), 1);
  host->step();
  EXPECT_NE(host->find("denglulingqubutton", 1), nullptr) << "still unclaimed";
}

TEST_F(HuoDongSceneTest, AClaimOnAScrolledPageKeepsTheOffsetAndAnotherPageOpensAtTheTop) {
  player().grant(ResourceKind::VipLevel, 10);
  HuoDongScene* s = openPage(5);
  s->pageArea()->scrollTo(680);  // row 5 where row 1 stood, and beyond
  host->step();
  tap("viplingqubutton", 5);
  host->step();
  EXPECT_FLOAT_EQ(s->pageArea()->offset(), 680);
  EXPECT_NE(host->find("vipyilingqubutton", 5), nullptr);
  EXPECT_EQ(eventtest::taskColumn(playerId, 7, "finishnumber"), 1);
  tap("huodongicon", 8);
  host->step();
  EXPECT_FLOAT_EQ(s->pageArea()->offset(), 0);
}

}  // namespace
