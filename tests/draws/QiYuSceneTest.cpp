// The draw screen driven by taps on the headless clock: its tabs, the free
// draw's countdown, the reveal's pacing, both shops and the guide's draw.
#include "src/draws/QiYuScene.h"

#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TimeHelper.h"
#include "src/heroes/XiaKeDetailLayer.h"
#include "src/player/VIPTeQuanLayer.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GetBonusLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

using drawtest::ScriptedRolls;

class QiYuSceneTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The device clock, which the free draw's wait reads, moves only when
    // the test moves it.
    TimeHelper::setTimeZone("CST-8");
    // A millisecond past the second, so that whole frames' steps cross
    // each second boundary in the frame that reaches it.
    _now = int64_t{TimeHelper::getstringToTimeEX("2025-03-04 10:00:00")} * 1000000 + 1000;
    _start = _now;
    TimeHelper::setClock([this] { return _now; });
  }
  // Steps the frames and the device clock together.
  void pass(float seconds) {
    const int frames = static_cast<int>(seconds / host->frameDt() + 0.5f);
    for (int i = 0; i < frames; ++i) {
      _stepped += host->frameDt();
      _now = _start + static_cast<int64_t>(_stepped * 1e6);
      host->step();
    }
  }
  bool showsFrame(const std::string& node, int tag, const char* frame) {
    auto* s = dynamic_cast<eng::Sprite*>(host->find(node, tag));
    return s && s->getSpriteFrame() == eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
  }
  eng::Node* resultNode() { return host->find("qiyuresultnode"); }
  bool revealOpen() { return resultNode() && !resultNode()->getChildren().empty(); }
  int yuanbao() { return held().stock(ResourceKind::Yuanbao); }

  int64_t _now = 0, _start = 0;
  double _stepped = 0;
};

TEST_F(QiYuSceneTest, TabThreeShowsBothTabsUnselectedAndATabTapLeavesIt) {
  open([] { go::qiYuScene(QiYuTab::Points); });
  EXPECT_TRUE(showsFrame("tabbutton", 1, "kuantab2.png"));
  EXPECT_TRUE(showsFrame("tabbutton", 2, "kuantab2.png"));
  EXPECT_TRUE(has("jifenbalance"));
  EXPECT_EQ(textOf("jifenbalance"), "少侠共拥有积分：0");
  ASSERT_TRUE(host->tap("tabbutton", 2));
  EXPECT_EQ(currentqytab, QiYuTab::Essentials);
  EXPECT_TRUE(showsFrame("tabbutton", 2, "kuantab1.png"));
  EXPECT_TRUE(showsFrame("tabbutton", 1, "kuantab2.png"));
  EXPECT_FALSE(has("jifenbalance"));
  EXPECT_TRUE(has("buybibeibutton"));
  // Tapping the selected tab builds it again, and the rows fly in again.
  ASSERT_TRUE(host->tap("tabbutton", 2));
  EXPECT_LT(host->find("shoptitle1")->getParent()->getPositionX(), 0);
  pass(0.3f);
  EXPECT_FLOAT_EQ(host->find("shoptitle1")->getParent()->getPositionX(), 320);
  ASSERT_TRUE(host->tap("tabbutton", 1));
  EXPECT_TRUE(has("gobutton"));
  EXPECT_FALSE(has("buybibeibutton"));
}

TEST_F(QiYuSceneTest, TheBottomMenuIsToldOnlyWhenNoFreeDrawDotIsDrawn) {
  int posted = 0;
  eng::NotificationCenter::getInstance()->addObserver(
      static_cast<const void*>(this), [&](const eng::Value*) { ++posted; }, Notify::kUpdateBottomMenu);
  open([] { go::qiYuScene(QiYuTab::HeroDraw); });
  EXPECT_TRUE(has("tabhongdian"));
  EXPECT_TRUE(has("qiyuhongdian"));
  EXPECT_EQ(posted, 0);
  ScriptedRolls rolls({50});
  ASSERT_TRUE(host->tap("gobutton", DrawKind::Free));
  EXPECT_EQ(posted, 1) << "the rebuild after the draw drew no dot";
  EXPECT_FALSE(has("tabhongdian"));
  tapOver("tabbutton", 2);  // the reveal is up: the shade takes the tap
  EXPECT_EQ(currentqytab, QiYuTab::HeroDraw);
  eng::NotificationCenter::getInstance()->removeObserver(static_cast<const void*>(this), Notify::kUpdateBottomMenu);
}

TEST_F(QiYuSceneTest, TheFreeDrawCountsDownOnceASecondAndComesBackWithItsDot) {
  ScriptedRolls rolls({50});
  open([] { go::qiYuScene(QiYuTab::HeroDraw); });
  EXPECT_EQ(textOf("qiyuprice3"), "剩余次数：5/5");
  ASSERT_TRUE(host->tap("gobutton", DrawKind::Free));
  EXPECT_EQ(textOf("qiyuprice3"), "剩余次数：4/5");
  EXPECT_EQ(textOf("qiyucount3"), "2分钟0秒后免费");
  EXPECT_TRUE(has("gobuttondisable"));
  pass(1.02f);
  EXPECT_EQ(textOf("qiyucount3"), "1分钟59秒后免费");
  // A tick drops what passed beyond its second: one a little over a second.
  pass(1.02f);
  EXPECT_EQ(textOf("qiyucount3"), "1分钟58秒后免费");
  pass(0.5f);
  tap("qiyushade");  // close the reveal
  EXPECT_FALSE(revealOpen());
  tap("gobuttondisable");
  EXPECT_EQ(textOf("toasttext"), "今日剩余免费领取次数不足");
  EXPECT_EQ(drawtest::counter(playerId, 1), 1);

  // On another tab the countdown stands still; back on the draw tab it is
  // built at once.
  ASSERT_TRUE(host->tap("tabbutton", 2));
  pass(116.8f);  // 119.3 s since the draw
  ASSERT_TRUE(host->tap("tabbutton", 1));
  EXPECT_EQ(textOf("qiyucount3"), "0分钟1秒后免费");
  pass(2.1f);
  EXPECT_EQ(textOf("qiyucount3"), "");
  EXPECT_TRUE(has("qiyuhongdian"));
  EXPECT_FALSE(has("gobuttondisable"));
  EXPECT_TRUE(host->find("gobutton", DrawKind::Free));
}

TEST_F(QiYuSceneTest, ASingleDrawJoltsAtSixTenthsShowsItsResultAndTheNextReadyTapCloses) {
  player().grant(ResourceKind::Yuanbao, 300);
  ScriptedRolls rolls({50});
  open([] { go::qiYuScene(QiYuTab::HeroDraw); });
  ASSERT_TRUE(host->tap("gobutton", DrawKind::Single));
  EXPECT_EQ(yuanbao(), 0) << "charged and granted as the draw starts";
  EXPECT_EQ(held().stock(ResourceKind::Silver), 8000);
  EXPECT_EQ(textOf("qiyuresultcount"), "1");
  EXPECT_EQ(textOf("qiyucount2"), "剩余次数:19");
  pass(0.55f);
  EXPECT_EQ(textOf("qiyuresultcount"), "1");
  tap("qiyushade");  // not ready: nothing
  pass(0.1f);
  EXPECT_EQ(textOf("qiyuresultcount"), "0");
  EXPECT_FALSE(has("resourcesprite"));
  pass(0.12f);
  ASSERT_TRUE(has("resourcesprite"));
  EXPECT_EQ(textOf("qiyuresourcecount"), "x8000");
  EXPECT_EQ(textOf("qiyuresourcename"), "银两");
  tap("qiyushade");  // 0.2 s after the jolt: still not ready
  EXPECT_TRUE(revealOpen());
  pass(0.35f);
  tap("qiyushade");
  EXPECT_FALSE(revealOpen());
  EXPECT_FALSE(screen<QiYuScene>()->resultShowing());
}

TEST_F(QiYuSceneTest, ATenFoldDrawGivesOneResultATapAndTheEleventhTapCloses) {
  player().grant(ResourceKind::Yuanbao, 3000);
  ScriptedRolls rolls({50}, {0});
  open([] { go::qiYuScene(QiYuTab::HeroDraw); });
  ASSERT_TRUE(host->tap("gobutton", DrawKind::TenFold));
  EXPECT_EQ(textOf("qiyuresultcount"), "10");
  pass(0.75f);
  EXPECT_EQ(textOf("qiyuresultcount"), "9");
  EXPECT_TRUE(has("resourcesprite"));
  for (int left = 8; left >= 0; --left) {
    pass(0.5f);
    tap("qiyushade");
    tap("qiyushade");  // a quick second tap takes nothing out
    pass(0.15f);
    EXPECT_EQ(textOf("qiyuresultcount"), std::to_string(left));
  }
  // The tenth result is the guaranteed three-star hero of the ten-fold pool.
  ASSERT_TRUE(has("cardsprite"));
  EXPECT_EQ(host->find("cardsprite")->getTag(), 2);
  EXPECT_EQ(host->findAll("qiyucardstar").size(), 3u);
  EXPECT_FALSE(has("qiyufragmentnote")) << "a new hero carries no note";
  pass(0.5f);
  tap("qiyushade");
  EXPECT_FALSE(revealOpen());
  EXPECT_EQ(textOf("qiyucount1"), "剩余次数:19");
}

// Two fingers, or touches queued behind a slow frame: the second tap lands
// on the reveal, not on a second paid draw.
TEST_F(QiYuSceneTest, ADrawButtonTappedTwiceInOneFrameDrawsOnce) {
  // Enough yuanbao for two draws of the kind.
  struct Case { int kind, yuanbao, yuanbaoAfter; } cases[] = {{DrawKind::TenFold, 6000, 3000}, {DrawKind::Single, 600, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TearDown();
    SetUp();
    player().grant(ResourceKind::Yuanbao, c.yuanbao);
    ScriptedRolls rolls({50, 50}, {0, 0});
    open([] { go::qiYuScene(QiYuTab::HeroDraw); });
    const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(host->find("gobutton", c.kind));
    host->tapPoint(at);
    host->tapPoint(at);
    host->step();
    EXPECT_EQ(yuanbao(), c.yuanbaoAfter);
  }
}

// A finger anywhere on a paid draw's button draws and charges; a press slid
// off it charges nothing and opens no reveal.
TEST_F(QiYuSceneTest, EveryPointOfADrawButtonDrawsAndAPressSlidOffDoesNot) {
  for (std::size_t way = 0; way < support::kPressWays; ++way) {
    if (way == support::kTwiceInOneFrame) continue;  // above, for both kinds
    SCOPED_TRACE(support::pressName(way));
    freshState();
    player().grant(ResourceKind::Yuanbao, 300);
    ScriptedRolls rolls({50});
    open([] { go::qiYuScene(QiYuTab::HeroDraw); });
    support::press(*host, host->find("gobutton", DrawKind::Single), way, {0, 150});
    const bool acts = way != support::kSlidOff;
    EXPECT_EQ(yuanbao(), acts ? 0 : 300);
    EXPECT_EQ(revealOpen(), acts);
  }
}

TEST_F(QiYuSceneTest, AnOwnedHeroShowsItsFragments) {
  player().grant(ResourceKind::Yuanbao, 300).card(50, 1);
  ScriptedRolls rolls({1}, {4});  // row 5 of the single pool: card 50
  open([] { go::qiYuScene(QiYuTab::HeroDraw); });
  ASSERT_TRUE(host->tap("gobutton", DrawKind::Single));
  pass(0.8f);
  ASSERT_TRUE(has("cardsprite"));
  EXPECT_EQ(host->find("cardsprite")->getTag(), 50);
  const auto& owned = GameDataHelper::getDrawPool(DrawKind::Single);
  ASSERT_EQ(owned[4], 50);
  EXPECT_NE(textOf("qiyufragmentnote").find("已获得，自动分解成"), std::string::npos);
  EXPECT_FALSE(textOf("qiyucardname").empty());
}

// A free draw's 50 yuanbao near the cap: what the stock took is shown, and
// a result the cap kept whole is not shown at all.
TEST_F(QiYuSceneTest, AFreeDrawAtTheYuanbaoCapShowsOnlyWhatWasReceivedAndTheNotice) {
  struct Case { int before; const char* shown; } cases[] = {
      {ResourceKind::kYuanbaoCap - 20, "x20"}, {ResourceKind::kYuanbaoCap, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    TearDown();
    SetUp();
    player().grant(ResourceKind::Yuanbao, c.before - yuanbao());
    ScriptedRolls rolls({95});  // the free draw's 50 yuanbao
    open([] { go::qiYuScene(QiYuTab::HeroDraw); });
    const eng::Rect button = screenBox(host->find("gobutton", DrawKind::Free));
    ASSERT_TRUE(host->tapPoint({button.getMinX() + 3, button.getMinY() + 3}));
    EXPECT_EQ(textOf("toasttext"), ResourceKind::kYuanbaoCapNotice);
    EXPECT_EQ(yuanbao(), ResourceKind::kYuanbaoCap);
    EXPECT_EQ(drawtest::counter(playerId, 1), 1) << "the free draw is used all the same";
    pass(0.8f);
    if (!c.shown) {
      EXPECT_FALSE(revealOpen()) << "no reveal of nothing";
      EXPECT_FALSE(has("resourcesprite"));
      EXPECT_TRUE(has("gobuttondisable")) << "the tab shows the wait";
      continue;
    }
    ASSERT_TRUE(has("resourcesprite"));
    EXPECT_EQ(textOf("qiyuresourcecount"), c.shown);
  }
}

TEST_F(QiYuSceneTest, RefusedDrawsToastAndOpenNoReveal) {
  player().grant(ResourceKind::Yuanbao, 2999);
  open([] { go::qiYuScene(QiYuTab::HeroDraw); });
  ASSERT_TRUE(host->tap("gobutton", DrawKind::TenFold));
  EXPECT_EQ(textOf("toasttext"), "元宝不足");
  EXPECT_FALSE(revealOpen());
  EXPECT_EQ(yuanbao(), 2999);
  // A pool with no hero refuses before anything is charged.
  eng::FileUtils::getInstance()->setSearchPaths({std::string(WUXIA_FIXTURES_DIR) + "/emptypools"});
  ASSERT_TRUE(host->tap("gobutton", DrawKind::Single));
  EXPECT_EQ(textOf("toasttext"), "奇遇卡池暂无侠客，暂时不能领取");
  EXPECT_FALSE(revealOpen());
  EXPECT_EQ(yuanbao(), 2999);
}

TEST_F(QiYuSceneTest, ThePreviewButtonOpensThePoolPreview) {
  open([] { go::qiYuScene(QiYuTab::HeroDraw); });
  tap("diaoluoyulanbutton");
  host->step();
  EXPECT_EQ(screen<QiYuScene>(), nullptr);
}

TEST_F(QiYuSceneTest, TheGuidesTapMakesTheFirstDrawAndOpensTheScreenAfresh) {
  open([] { go::qiYuScene(QiYuTab::HeroDraw); });
  // In any other step the guide's tap does nothing.
  g_guideindex = 11;
  g_guidedetailindex = 1;
  eng::NotificationCenter::getInstance()->postNotification(Notify::kXinShouGuideTapped);
  EXPECT_FALSE(revealOpen());

  g_guidedetailindex = 2;
  QiYuScene* first = screen<QiYuScene>();
  eng::NotificationCenter::getInstance()->postNotification(Notify::kXinShouGuideTapped);
  EXPECT_TRUE(revealOpen());
  EXPECT_EQ(drawtest::cardColumn(playerId, 1, "osts"), 1);
  pass(0.8f);
  ASSERT_TRUE(has("cardsprite"));
  EXPECT_EQ(host->find("cardsprite")->getTag(), 1);
  EXPECT_EQ(host->findAll("qiyucardstar").size(), 2u);
  EXPECT_FALSE(has("qiyufragmentnote"));
  EXPECT_EQ(g_guidedetailindex, 2);
  pass(1.5f);
  EXPECT_EQ(g_guidedetailindex, 3);
  EXPECT_NE(screen<QiYuScene>(), first);
  EXPECT_EQ(currentqytab, QiYuTab::HeroDraw);
  EXPECT_EQ(yuanbao(), 0);
  EXPECT_EQ(drawtest::task(playerId, 8), 0);
}

TEST_F(QiYuSceneTest, AGuidedDrawTheSaveRefusesLeavesTheStepForAnotherTap) {
  g_guideindex = 11;
  g_guidedetailindex = 2;
  g_guideinprocess = true;
  open([] { go::qiYuScene(QiYuTab::HeroDraw); });
  ASSERT_TRUE(has("guidetaperea"));
  const std::string hint = textOf("guidehint");
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger noguide before insert on TKkkK begin select raise(abort, 'full'); end"));
  tap("guidetaperea");
  EXPECT_FALSE(revealOpen());
  EXPECT_EQ(g_guidedetailindex, 2);
  ASSERT_TRUE(has("guidetaperea")) << "the step is drawn again, not an empty veil";
  EXPECT_EQ(textOf("guidehint"), hint);
  ASSERT_TRUE(DataBaseHelper::executeStatement("drop trigger noguide"));
  tap("guidetaperea");
  EXPECT_TRUE(revealOpen());
  EXPECT_EQ(drawtest::cardColumn(playerId, 1, "osts"), 1);
}

TEST_F(QiYuSceneTest, EssentialsBuyWithinTheAllowanceAndThenLeadToTheVipPanel) {
  drawtest::setCounter(playerId, 2, 0, 1);
  player().grant(ResourceKind::Yuanbao, 150);
  open([] { go::qiYuScene(QiYuTab::Essentials); });
  EXPECT_EQ(textOf("bibeicount2"), "今日剩余购买次数:1/1");
  EXPECT_EQ(textOf("bibeicount3"), "");
  ASSERT_TRUE(host->tap("buybibeibutton", 2));
  EXPECT_NE(screen<GetBonusLayer>(), nullptr);
  EXPECT_EQ(yuanbao(), 50);
  EXPECT_EQ(textOf("bibeicount2"), "今日剩余购买次数:0/1");
  ASSERT_TRUE(host->tap("buybibeibutton", 3));
  EXPECT_EQ(textOf("toasttext"), "元宝不足");
  EXPECT_EQ(yuanbao(), 50);
  ASSERT_TRUE(host->tap("buybibeibuttondisable", 2));
  EXPECT_EQ(textOf("toasttext"), "今日剩余购买次数不足，请升级VIP等级");
  EXPECT_EQ(screen<VIPTeQuanLayer>(), nullptr);
  pass(0.6f);
  EXPECT_NE(screen<VIPTeQuanLayer>(), nullptr);
  EXPECT_EQ(yuanbao(), 50);
}

TEST_F(QiYuSceneTest, AShopListDragsSpringsBackAndAMovedTouchNeverBuys) {
  player().grant(ResourceKind::Yuanbao, 5000);
  open([] { go::qiYuScene(QiYuTab::Essentials); });
  pass(0.3f);
  eng::Node* list = host->find("shoptitle1")->getParent()->getParent();
  struct Case {
    float by, restsAt;
  } cases[] = {{200, 200}, {200, 320}, {-600, 0}};
  for (const Case& c : cases) {
    eng::Node* button = host->find("buybibeibutton", 3);
    const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(button);
    host->drag(at, {at.x, at.y + c.by});
    pass(0.3f);
    EXPECT_FLOAT_EQ(list->getPositionY(), c.restsAt) << c.by;
  }
  EXPECT_EQ(yuanbao(), 5000);
  // A purchase keeps the scroll offset.
  host->drag({320, 200}, {320, 300});
  pass(0.3f);
  ASSERT_TRUE(host->tap("buybibeibutton", 3));
  EXPECT_EQ(yuanbao(), 4900);
  EXPECT_FLOAT_EQ(list->getPositionY(), 100);
}

// The tab buttons sit over the shown tab's list: on a shop tab a touch that
// moves from a tab drags the list and switches nothing, while on the draw
// tab, which scrolls nothing, a touch that moved and ends on a tab taps it.
TEST_F(QiYuSceneTest, ADragFromATabMovesTheShownShopAndOnlyTheDrawTabTakesItAsATap) {
  open([] { go::qiYuScene(QiYuTab::Essentials); });
  pass(0.3f);
  eng::Node* list = host->find("shoptitle1")->getParent()->getParent();
  const eng::Vec2 tab = eng::headless::HeadlessHost::worldCentre(host->find("tabbutton", 1));
  host->drag(tab, {tab.x, tab.y - 100});
  EXPECT_EQ(currentqytab, QiYuTab::Essentials);
  EXPECT_FLOAT_EQ(list->getPositionY(), -100) << "the list follows the finger until it is let go";
  host->drag(tab, {tab.x + 10, tab.y});
  EXPECT_EQ(currentqytab, QiYuTab::Essentials) << "a moved touch that ends on the tab is no tap here";

  ASSERT_TRUE(host->tap("tabbutton", 1));
  const eng::Vec2 shops = eng::headless::HeadlessHost::worldCentre(host->find("tabbutton", 2));
  host->drag(shops, {shops.x + 10, shops.y});
  EXPECT_EQ(currentqytab, QiYuTab::Essentials);
  EXPECT_TRUE(has("buybibeibutton"));
}

TEST_F(QiYuSceneTest, ThePointsShopExchangesAndItsHeadsOpenThePreview) {
  open([] { go::qiYuScene(QiYuTab::Points); });
  ASSERT_TRUE(host->tap("buyjifenbutton", 1));
  EXPECT_EQ(textOf("toasttext"), "积分不足，不能兑换");
  player().grant(ResourceKind::Points, 1000);
  ASSERT_TRUE(host->tap("buyjifenbutton", 5));
  EXPECT_EQ(textOf("jifenbalance"), "少侠共拥有积分：0");
  EXPECT_EQ(drawtest::cardColumn(playerId, 9, "suipian"), 15);
  EXPECT_NE(screen<GetBonusLayer>(), nullptr);
  scrollToShow("xiakehead", 61);  // the row lies below the screen until scrolled to
  ASSERT_TRUE(host->tap("xiakehead", 61));
  ASSERT_NE(screen<XiaKeDetailLayer>(), nullptr);
  EXPECT_EQ(currentlayercardid, 61);
  EXPECT_EQ(held().stock(ResourceKind::Points), 0);
}

// A purchase or an exchange whose save is refused says so every time,
// charges nothing, and the same button buys once the save works.
TEST_F(QiYuSceneTest, ARefusedPurchaseOrExchangeIsToldEachTimeAndTheButtonStaysLive) {
  drawtest::setCounter(playerId, 2, 0, 1);
  player().grant(ResourceKind::Yuanbao, 150).grant(ResourceKind::Points, 1000);
  open([] { go::qiYuScene(QiYuTab::Essentials); });
  support::expectToldEachTimeAndLive(
      *host, [&] { host->tapPoint(support::pointsOn(host->find("buybibeibutton", 2))[3]); },
      "购买未能保存，请再试一次", "buybibeibutton", [&] { return static_cast<long long>(yuanbao()); });
  host->stepSeconds(2);
  open([] { go::qiYuScene(QiYuTab::Points); });
  support::expectToldEachTimeAndLive(
      *host, [&] { host->tapPoint(support::pointsOn(host->find("buyjifenbutton", 5))[1]); },
      "兑换未能保存，请再试一次", "buyjifenbutton",
      [&] { return static_cast<long long>(held().stock(ResourceKind::Points)); });
}

// A draw whose save is refused says so every time (or lets the storage
// notice say it), charges nothing and opens no reveal, and the same button
// draws once the save works.
TEST_F(QiYuSceneTest, ARefusedDrawIsToldEachTimeAndTheButtonStaysLive) {
  player().grant(ResourceKind::Yuanbao, 600);
  ScriptedRolls rolls({50, 50, 50, 50}, {0, 0, 0, 0});
  open([] { go::qiYuScene(QiYuTab::HeroDraw); });
  std::size_t point = 0;  // a different corner each time
  const auto press = [&] {
    EXPECT_FALSE(screen<QiYuScene>()->resultShowing()) << "no reveal after a refused draw";
    host->tapPoint(support::pointsOn(host->find("gobutton", DrawKind::Single))[point++]);
  };
  const auto stored = [this] { return static_cast<long long>(yuanbao()); };
  support::expectTheStorageNoticeNotCovered(*host, press, stored);
  support::expectToldEachTimeAndLive(*host, press, "抽取未能保存，请再试一次", "gobutton", stored);
}

}  // namespace
