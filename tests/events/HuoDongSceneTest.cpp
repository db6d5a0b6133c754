// The events screen by taps: the icon strip and its dots, the pages' claims
// and refusals, the axis-locked drag and the newbie gift's chest reveal.
#include "src/events/HuoDongScene.h"

#include <gtest/gtest.h>

#include <functional>

#include "EventTestSupport.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/ui/ScrollArea.h"
#include "engine/scene/ClippingNode.h"
#include "tests/support/GameTest.h"
#include "tests/support/Legibility.h"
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
  // A point on a page's icon, inside the strip's own view, which its lower
  // edge overhangs.
  eng::Vec2 onIcon(int page, float dx, float dy) {
    return eng::headless::HeadlessHost::worldCentre(host->find("huodongicon", page)) + eng::Vec2(dx, dy);
  }
  std::string revealCount() { return has("huodongresultcount") ? textOf("huodongresultcount") : ""; }
  // Scrolls the page so that row `index` (from 0) stands where the first one does.
  void showRow(int index) {
    screen<HuoDongScene>()->pageArea()->scrollTo(170.f * index);
    host->step();
  }
  void setYuanbao(int n) { player().grant(ResourceKind::Yuanbao, n - stock(ResourceKind::Yuanbao)); }
  // A finger on the button's lower left corner, through the dispatcher,
  // once the page has brought the whole button inside the window its rows
  // show in (a button of the header stands outside any window).
  void press(const std::string& name, int tag) {
    eng::Node* b = button(name, tag);
    ASSERT_NE(b, nullptr) << name << " " << tag;
    const eng::ClippingNode* clip = nullptr;
    for (const eng::Node* n = b; n && !clip; n = n->getParent()) clip = dynamic_cast<const eng::ClippingNode*>(n);
    ui::ScrollArea* area = screen<HuoDongScene>()->pageArea();
    const auto inside = [&] {
      const eng::Node* now = button(name, tag);
      if (!now) return false;
      const eng::Rect box = boxOnScreen(now), w = clip->getStencilWorldRect();
      return box.getMinY() >= w.getMinY() && box.getMaxY() <= w.getMaxY();
    };
    if (clip && !inside()) {
      for (float o = 0; o <= area->limit() && !inside(); o += 10) {
        area->scrollTo(o);
        host->step();
      }
    }
    b = button(name, tag);
    ASSERT_NE(b, nullptr) << name << " " << tag;
    const eng::Rect box = boxOnScreen(b);
    EXPECT_TRUE(host->tapPoint({box.getMinX() + 4, box.getMinY() + 4})) << name;
  }
  std::vector<std::string> shownCounts() { return eventtest::shownCounts(*host); }
  // The tables a claim or the fund's purchase writes.
  void refuseWrites() { eventtest::refuseWrites({"TGggG", "TEeeE", "TDddD", "TBbbB"}); }
  void allowWrites() { eventtest::allowWrites({"TGggG", "TEeeE", "TDddD", "TBbbB"}); }
  // One claim on each page: how the player gets there, and the button before and after.
  struct Claim {
    const char* what;
    int page;
    std::function<void(HuoDongSceneTest&)> setUp;
    const char* live;
    int tag;
    int row;  // shown where the first row stands
    const char* claimed;
  };
  static std::vector<Claim> claims() {
    return {
        {"sign-in day 4, 100 yuanbao", 8,
         [](HuoDongSceneTest& t) { eventtest::setTask(t.playerId, TaskType::SignInDays, 4, 1, 3); }, "denglulingqubutton",
         4, 3, "dengluyilingqubutton"},
        {"fund row 1, 2000 yuanbao", 6,
         [](HuoDongSceneTest& t) {
           eventtest::setTask(t.playerId, TaskType::Fund, 0, 10, 0);
           t.playerColumns("level=10");
         },
         "jijinlingqubutton", 1, 0, "jijinyilingqubutton"},
        {"VIP 1 welfare, 20 yuanbao", 5, [](HuoDongSceneTest& t) { t.player().grant(ResourceKind::VipLevel, 1); },
         "viplingqubutton", 1, 1, "vipyilingqubutton"},
        {"the third membership tier, 500 yuanbao", 1,
         [](HuoDongSceneTest& t) { t.player().grant(ResourceKind::MembershipLife, 1); }, "huiyuanlingqubutton", 3, 2,
         "huiyuanyilingqubutton"},
        {"the newbie gift, 100 yuanbao", 7, [](HuoDongSceneTest&) {}, "xinshougoumaibutton", 1, 0,
         "xinshouyilingqubutton"},
    };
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

// A page let go past either end springs back for 0.2 s; an icon tapped
// meanwhile opens its page at the top, its first row where it belongs.
TEST_F(HuoDongSceneTest, APageOpenedDuringASpringBackRestsAtItsTop) {
  openPage(5);
  ASSERT_NE(host->find("viplingqubutton", 0), nullptr);
  const eng::Rect rest = boxOnScreen(host->find("viplingqubutton", 0));
  struct Case {
    const char* what;
    float from, by;
  } cases[] = {{"pulled down past the top", 0, -300}, {"pushed up past the end", 900, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HuoDongScene* s = openPage(8);
    s->pageArea()->scrollTo(c.from);
    host->drag({320, 500}, {320, 500 + c.by}, 10);
    host->stepSeconds(0.05f);
    host->tapPoint(onIcon(5, 35, -30));  // a lower corner of the VIP welfare icon
    host->stepSeconds(0.6f);
    ASSERT_EQ(currenthuodongflag, 5);
    EXPECT_FLOAT_EQ(s->pageArea()->offset(), 0);
    ASSERT_NE(host->find("viplingqubutton", 0), nullptr);
    EXPECT_EQ(boxOnScreen(host->find("viplingqubutton", 0)), rest) << "the first row's button where it belongs";
  }
  for (const eng::Vec2& p : support::corners(boxOnScreen(host->find("viplingqubutton", 0)))) host->tapPoint(p);
  host->step();
  EXPECT_NE(host->find("vipyilingqubutton", 0), nullptr) << "it takes a touch where it shows";
}

// Over the reveal every touch lands on its shade: one that did not move
// shows the next reward or closes the reveal, one that moved only drags
// the page beneath, which springs back.
TEST_F(HuoDongSceneTest, ATouchThatMovedOverTheRevealNeitherShowsNorCloses) {
  HuoDongScene* s = openPage(7);
  host->tapPoint(support::corners(boxOnScreen(host->find("xinshougoumaibutton", 1)))[3]);
  host->stepSeconds(1.3f);  // the first reward out, the next tap ready
  ASSERT_EQ(revealCount(), "1");
  struct Drag {
    eng::Vec2 from, to;
  } drags[] = {{{320, 500}, {320, 506}}, {{320, 500}, {326, 500}}, {{100, 300}, {540, 900}}, {{5, 5}, {6, 1130}}};
  const auto dragAcross = [&](const char* when) {
    for (const Drag& d : drags) {
      host->drag(d.from, d.to, 3);
      host->stepSeconds(0.6f);
      EXPECT_FLOAT_EQ(s->pageArea()->offset(), 0) << when << ": the page sprang back";
    }
    EXPECT_TRUE(s->resultShowing()) << when;
  };
  dragAcross("before the second reward");
  EXPECT_EQ(revealCount(), "1");
  EXPECT_EQ(textOf("huodongresourcecount"), "x100");
  host->tapPoint({630, 10});
  host->stepSeconds(0.6f);
  EXPECT_EQ(revealCount(), "0");
  EXPECT_EQ(textOf("huodongresourcecount"), "x1万");
  dragAcross("with nothing left to show");
  host->tapPoint({10, 1126});
  host->step();
  EXPECT_FALSE(s->resultShowing()) << "a tap closes it";
  EXPECT_FALSE(has("baoxiang"));
}

// Each page's rows show in the window between its header and the bottom
// frame: dragged anywhere, no row passes under the header's words, and the
// header's button and the icons still take their touches.
TEST_F(HuoDongSceneTest, EveryPageKeepsItsRowsBetweenItsHeaderAndTheBottomFrame) {
  player().grant(ResourceKind::MembershipMonth, 1).grant(ResourceKind::MembershipYear, 1).grant(ResourceKind::VipLevel, 5);
  for (int page : {1, 5, 6, 7, 8}) {
    SCOPED_TRACE(page);
    HuoDongScene* s = openPage(page);
    for (float by : {-260.f, 90.f, 250.f, 420.f}) {
      SCOPED_TRACE(by);
      s->pageArea()->scrollTo(0);
      host->step();
      host->touchDown({320, 300});
      host->touchMove({320, 300 + by / 2});
      host->touchMove({320, 300 + by});
      host->step();
      const eng::Node* row = host->find("huodongrow");
      ASSERT_NE(row, nullptr);
      const eng::ClippingNode* clip = nullptr;
      for (const eng::Node* n = row; n && !clip; n = n->getParent()) clip = dynamic_cast<const eng::ClippingNode*>(n);
      ASSERT_NE(clip, nullptr) << "the rows are clipped";
      const eng::Rect window = clip->getStencilWorldRect();
      EXPECT_LE(window.getMaxY(), boxOnScreen(host->find("huodongart")).getMinY() + 0.5f) << "below the header";
      EXPECT_GE(window.getMinY(), boxOnScreen(host->find("huodongbottom")).getMaxY() - 0.5f) << "above the frame";
      const auto found =
          support::legibilityFindings(host->runningScene(), eng::Director::getInstance()->getVisibleSize());
      EXPECT_TRUE(found.empty()) << support::describe(found);
      host->touchUp({320, 300 + by});
      host->stepSeconds(0.5f);
    }
  }
  // The fund's buy button in the header, over a scrolled page.
  HuoDongScene* s = openPage(6);
  host->drag({320, 300}, {320, 500});
  host->stepSeconds(0.5f);
  ASSERT_FLOAT_EQ(s->pageArea()->offset(), 200);
  const int yuanbao = stock(ResourceKind::Yuanbao);
  for (const eng::Vec2& p : support::corners(boxOnScreen(host->find("goumaijijinbutton")))) host->tapPoint(p);
  host->step();
  EXPECT_EQ(toast(), "元宝不足") << "the buy button took the touch";
  EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao);
  host->tapPoint(onIcon(8, -35, 35));
  host->stepSeconds(0.5f);
  EXPECT_EQ(currenthuodongflag, 8);
}

TEST_F(HuoDongSceneTest, AClaimAtTheCapShowsWhatWasStoredAndSaysTheCapCutIt) {
  struct Shown {
    int before;
    std::vector<std::string> counts;  // the pop-up's
  };
  // In the order of claims(); the newbie gift shows its first reward in the reveal.
  const Shown shown[] = {
      {99950, {"x50"}},
      {99000, {"x1000"}},
      {99990, {"x2万", "x20", "x10", "x5"}},
      {99800, {"x200", "x50万", "x30"}},
      {99990, {"x10"}},
  };
  const std::vector<Claim> cases = claims();
  for (size_t i = 0; i < cases.size(); ++i) {
    const Claim& c = cases[i];
    SCOPED_TRACE(c.what);
    c.setUp(*this);
    setYuanbao(shown[i].before);
    openPage(c.page);
    host->stepSeconds(2);  // the last case's toast is gone
    showRow(c.row);
    press(c.live, c.tag);
    host->step();
    EXPECT_EQ(stock(ResourceKind::Yuanbao), ResourceKind::kYuanbaoCap);
    EXPECT_EQ(toast(), ResourceKind::kYuanbaoCapNotice);
    if (c.page == 7) {
      host->stepSeconds(0.75f);
      EXPECT_EQ(textOf("huodongresourcecount"), shown[i].counts.front()) << "the reveal's first reward";
      continue;
    }
    EXPECT_EQ(shownCounts(), shown[i].counts);
    EXPECT_NE(button(c.claimed, c.tag), nullptr) << "claimed all the same: the cap stays";
  }
}

TEST_F(HuoDongSceneTest, AFundRowTheCapKeepsWholeShowsNoRewardOnlyTheNotice) {
  const Claim fund = claims()[1];
  fund.setUp(*this);
  setYuanbao(ResourceKind::kYuanbaoCap);
  openPage(6);
  press(fund.live, fund.tag);
  host->step();
  EXPECT_FALSE(has("getbonuslayer")) << "nothing was received";
  EXPECT_EQ(toast(), ResourceKind::kYuanbaoCapNotice);
  EXPECT_NE(button(fund.claimed, fund.tag), nullptr);
}

TEST_F(HuoDongSceneTest, EveryRefusedClaimIsToldEachTimeAndItsButtonStaysForAnotherTry) {
  for (const Claim& c : claims()) {
    SCOPED_TRACE(c.what);
    c.setUp(*this);
    openPage(c.page);
    showRow(c.row);
    const int yuanbao = stock(ResourceKind::Yuanbao), silver = stock(ResourceKind::Silver);
    refuseWrites();
    for (int attempt = 1; attempt <= 2; ++attempt) {
      host->stepSeconds(2);  // the last toast is gone
      ASSERT_EQ(toast(), "");
      press(c.live, c.tag);
      host->step();
      EXPECT_EQ(toast(), "领取未能保存，请再试一次") << "attempt " << attempt;
      EXPECT_FALSE(has("getbonuslayer"));
      EXPECT_FALSE(screen<HuoDongScene>()->resultShowing());
      EXPECT_NE(button(c.live, c.tag), nullptr) << "attempt " << attempt;
      EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao);
      EXPECT_EQ(stock(ResourceKind::Silver), silver);
    }
    allowWrites();
    press(c.live, c.tag);
    host->step();
    EXPECT_GT(stock(ResourceKind::Yuanbao), yuanbao) << "the same button claims once the save works";
  }
}

TEST_F(HuoDongSceneTest, ARefusedFundPurchaseIsToldEachTimeAndChargesNothing) {
  player().grant(ResourceKind::MembershipYear, 1).grant(ResourceKind::Yuanbao, 6000);
  openPage(6);
  const int yuanbao = stock(ResourceKind::Yuanbao);
  refuseWrites();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    host->stepSeconds(2);
    press("goumaijijinbutton", 0);
    host->step();
    EXPECT_EQ(toast(), "购买未能保存，请再试一次") << "attempt " << attempt;
    EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao);
    EXPECT_NE(host->find("goumaijijinbutton"), nullptr);
  }
  allowWrites();
  press("goumaijijinbutton", 0);
  host->step();
  EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao - 5000);
  EXPECT_EQ(host->find("goumaijijinbutton"), nullptr);
}

// On a save that cannot be written the storage notice tells a claim or a
// fund purchase refused, and the page's own line does not cover it.
TEST_F(HuoDongSceneTest, EveryRefusedClaimOnAnUnwritableSaveLeavesTheStorageNoticeUncovered) {
  const auto held = [this] { return static_cast<long long>(stock(ResourceKind::Yuanbao)) + stock(ResourceKind::Silver); };
  player().grant(ResourceKind::MembershipYear, 1).grant(ResourceKind::Yuanbao, 6000);
  openPage(6);
  support::expectTheStorageNoticeNotCovered(*host, [&] { press("goumaijijinbutton", 0); }, held);
  for (const Claim& c : claims()) {
    SCOPED_TRACE(c.what);
    c.setUp(*this);
    openPage(c.page);
    showRow(c.row);
    support::expectTheStorageNoticeNotCovered(*host, [&] { press(c.live, c.tag); }, held);
    EXPECT_NE(button(c.live, c.tag), nullptr);
  }
}

TEST_F(HuoDongSceneTest, APageAndItsDotsWriteNothingAndAClaimIsOneUnit) {
  for (const Claim& c : claims()) {
    SCOPED_TRACE(c.what);
    c.setUp(*this);
    const uint64_t beforeOpen = DataBaseHelper::commitCount();
    openPage(c.page);
    showRow(c.row);
    EXPECT_EQ(DataBaseHelper::commitCount(), beforeOpen) << "the build, the rows and the strip's dots";
    press(c.live, c.tag);
    host->stepSeconds(0.5f);
    EXPECT_NE(button(c.claimed, c.tag) ? button(c.claimed, c.tag) : host->find("huodongresultcount"), nullptr);
    EXPECT_EQ(DataBaseHelper::commitCount(), beforeOpen + 1) << "the claim, then its rebuild";
  }
}

}  // namespace
