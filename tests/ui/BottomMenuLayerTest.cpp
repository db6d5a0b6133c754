// The bottom menu driven headless: bases, red dots, where each button
// leads and back, the dungeon-exit question, the guide hook, its rebuild and
// how it looks on the home hub.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/NotificationCenter.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "host/headless/HeadlessCanvas.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "tests/support/GameTest.h"

namespace {

using core::textf;

// Each page's destination, as its stand-in names it.
const char* const kDestinations[BottomPage::kButtons] = {"HomeScene",  "JiangHuScene", "AllXiaKeScene",
                                                         "LiLianScene", "QiYuScene",    "RenWuScene"};

// The buttons' unpressed images, by page number. A pressed button shows another one, as
// jianghutubiao2.png for page 1.
const char* const kImages[BottomPage::kButtons] = {"shouyetubiao.png",  "jianghutubiao.png", "zhenrongtubiao.png",
                                                   "liliantubiao.png", "qiyutubiao.png",    "renwutubiao.png"};

// Fixture that puts the bar on a bare scene, or opens the real home hub, and finds its buttons by
// name with the page number as tag.
class BottomMenuLayerTest : public support::GameTest {
 protected:
  // A player past guide 1, whose home hub lays no guide over the menu.
  void SetUp() override {
    GameTest::SetUp();
    player().finishedGuide(1);
  }
  // Builds a bar for the given page on a new scene and runs one frame, so each call starts from a
  // fresh bar. The page may lie outside the six buttons, as 9 does, to get a bar with none
  // highlighted.
  BottomMenuLayer* menu(int page) {
    eng::Scene* scene = eng::Scene::create();
    BottomMenuLayer* m = BottomMenuLayer::createBottomMenuLayer(page);
    scene->addChild(m, Depth::kBars);
    host->runScene(scene);
    host->step();
    return m;
  }
  eng::Node* button(int page) { return host->find("menubutton", page); }
  // Returns an empty string for a null node, a node that is not a sprite, or a sprite without a
  // frame.
  std::string frameOf(eng::Node* n) {
    auto* s = dynamic_cast<eng::Sprite*>(n);
    return s && s->getSpriteFrame() ? s->getSpriteFrame()->getName() : "";
  }
  // A missing button also reads as no dot.
  bool dotOn(int page) { return button(page) && button(page)->getChildByName("hongdian"); }
  // No free draw, nothing else lit.
  void nothingToDo() {
    // Clearing both the used and the total counts leaves no free draws and no level attempts, so a
    // test can light one dot at a time.
    exec(textf("update TEeeE set todaycount=0,totalcount=0 where playerid=%i", playerId));
    exec(textf("update TCccC set todaycount=0,totalcount=0 where playerid=%i", playerId));
  }
  // Where the scene went after tapping a page button; "" when it stayed.
  std::string destinationAfterTapping(int page) {
    // EXPECT rather than ASSERT, because a fatal assertion may only be used in a function
    // returning void.
    EXPECT_TRUE(host->tap("menubutton", page));
    host->step();
    return has("standintitle") ? textOf("standintitle") : has("xiakesnode") ? "HomeScene" : "";
  }
};

TEST_F(BottomMenuLayerTest, SixButtonsOnBasesTheShownPageHighlighted) {
  // Page 9 has no button, so none of the six bases may be highlighted.
  for (int shown : {0, 3, 5, 9}) {
    SCOPED_TRACE(shown);
    menu(shown);
    EXPECT_EQ(host->findAll("shouyechangtiao").size(), 1u);
    const auto bases = host->findAll("shouyeicondi");
    ASSERT_EQ(bases.size(), 6u);
    int highlighted = 0;
    for (eng::Node* b : bases) highlighted += frameOf(b) == "shouyeicondi2.png";
    EXPECT_EQ(highlighted, shown < BottomPage::kButtons ? 1 : 0);
    for (int page = 0; page < BottomPage::kButtons; ++page) {
      ASSERT_NE(button(page), nullptr);
      // The buttons stand 104 apart from x 60, which puts the last one, page 5, at 580.
      EXPECT_FLOAT_EQ(button(page)->getPositionX(), 60 + 104.f * page);
      EXPECT_FLOAT_EQ(button(page)->getPositionY(), 46);
    }
    if (shown < BottomPage::kButtons) {
      EXPECT_FLOAT_EQ(bases[0]->getPositionY(), 46);
    }
  }
  // The global keeps the page of the bar built last, even one without a button.
  EXPECT_EQ(currentshowpage, 9);
}

TEST_F(BottomMenuLayerTest, RedDotsByPage) {
  nothingToDo();
  // The baseline: with nothing to do no dot may show, or the cases below could not tell which
  // change lit theirs.
  menu(9);
  for (int page = 0; page < BottomPage::kButtons; ++page) EXPECT_FALSE(dotOn(page)) << page;

  struct Case {
    const char* what;
    std::string sql;
    int page;
  };
  // Each case makes one thing available by SQL and names the page that must light up. Cases that
  // also need a player level send two statements in one string.
  const Case cases[] = {
      {"a daily beast open with attempts", textf("update TAaaA set level=25 where id=%i;", playerId) +
                                               textf("update TCccC set totalcount=3 where playerid=%i and leveltype=3 and level=1", playerId),
       BottomPage::Campaign},
      {"the second beast alone", textf("update TAaaA set level=35 where id=%i;", playerId) +
                                     textf("update TCccC set totalcount=3 where playerid=%i and leveltype=3 and level=8", playerId),
       BottomPage::Campaign},
      {"a recruit paid in fragments", textf("update TBbbB set suipian=1000 where playerid=%i and cardid=5", playerId),
       BottomPage::Heroes},
      {"a dungeon city with attempts", textf("update TAaaA set level=18 where id=%i;", playerId) +
                                           textf("update TCccC set totalcount=2 where playerid=%i and leveltype=9 and level=1", playerId),
       BottomPage::Trials},
      {"a free draw", textf("update TEeeE set totalcount=5 where playerid=%i and type=1", playerId), BottomPage::Draws},
      {"a daily quest done", textf("update TGggG set finishnumber=3,targetnumber=3 where playerid=%i and type=7", playerId),
       BottomPage::Quests},
      {"an achievement reached", textf("update TGggG set finishnumber=5 where playerid=%i and type=12", playerId),
       BottomPage::Quests},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The transaction keeps the cases apart: the bar is built while the change is in place, and
    // the rollback returns the tables to the quiet state for the next case.
    exec("begin");
    exec(c.sql);
    menu(9);
    // Checks the other five pages too, so a change that lights a second dot fails.
    for (int page = 0; page < BottomPage::kButtons; ++page) EXPECT_EQ(dotOn(page), page == c.page) << page;
    exec("rollback");
  }
}

// Goes from the home hub to each page and back, starting again from a newly opened hub every time.
// Home itself is included: its button must also bring a new scene.
TEST_F(BottomMenuLayerTest, EveryPageReachesItsScreenAndBackHome) {
  for (int page = 0; page < BottomPage::kButtons; ++page) {
    SCOPED_TRACE(page);
    open([] { go::homeScene(); });
    // The hub's first build asks for the server time behind a shade that holds every tap.
    ASSERT_TRUE(stepUntil([&] { return !has("gametimewaiting"); }));
    ASSERT_NE(button(page), nullptr);
    eng::Scene* home = host->runningScene();
    ASSERT_TRUE(host->tap("menubutton", page));
    host->step();
    EXPECT_NE(host->runningScene(), home) << "a new scene, the home page's own included";
    if (has("standintitle")) {
      EXPECT_EQ(textOf("standintitle"), kDestinations[page]);
    }
    // Back: a stand-in's way home, or the page's own bottom menu.
    if (!has("xiakesnode")) {
      ASSERT_TRUE(host->tap(has("standinback") ? "standinback" : "menubutton", has("standinback") ? eng::Node::INVALID_TAG : BottomPage::Home));
    }
    host->step();
    EXPECT_TRUE(has("xiakesnode"));
    EXPECT_EQ(host->findAll("menubutton").size(), 6u) << "home with its bottom menu";
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errorLines().empty()) << errorLines().front();
}

// The button sits at (164, 46) and the touch is lifted at (320, 600), far outside it. The release
// must restore the image without counting as a tap.
TEST_F(BottomMenuLayerTest, APressShowsThePressedImageUntilTheTouchEnds) {
  menu(0);
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(button(1));
  ASSERT_TRUE(host->touchDown(at));
  EXPECT_EQ(frameOf(button(1)), "jianghutubiao2.png");
  host->touchUp({320, 600});
  host->step();
  EXPECT_EQ(frameOf(button(1)), "jianghutubiao.png") << "ended outside: nothing opens, the image comes back";
  EXPECT_FALSE(has("standintitle"));
}

TEST_F(BottomMenuLayerTest, OnADungeonFloorEveryButtonAsksFirst) {
  // Set once for all six pages: answering no leaves the flag alone, which the last check of each
  // round confirms.
  g_indixiacheng = true;
  for (int page = 0; page < BottomPage::kButtons; ++page) {
    SCOPED_TRACE(page);
    menu(BottomPage::Dungeon);
    EXPECT_EQ(destinationAfterTapping(page), "") << "the scene stays";
    EXPECT_TRUE(has("tuichuyesbutton"));
    EXPECT_EQ(frameOf(button(page)), kImages[page]) << "the button shows its normal image again";
    tap("tuichunobutton");
    EXPECT_FALSE(has("tuichuyesbutton"));
    EXPECT_TRUE(g_indixiacheng) << "still on the floor";
  }
}

// Asks, declines and asks again, since a question left over from the first time would show up as
// doubled nodes in the counts.
TEST_F(BottomMenuLayerTest, TheQuestionShowsOnceAndTakesEveryTouchBeneath) {
  g_indixiacheng = true;
  BottomMenuLayer* m = menu(BottomPage::Dungeon);
  host->tap("menubutton", 1);
  tap("tuichunobutton");
  host->tap("menubutton", 1);
  eng::Node* holder = m->getChildByName("tuichuconfirm");
  ASSERT_NE(holder, nullptr);
  // The depth places the question above the bar's own buttons, and its shade takes the touches
  // meant for them.
  EXPECT_EQ(holder->getLocalZOrder(), 500);
  EXPECT_EQ(host->findAll("prompttext").size(), 1u);
  EXPECT_EQ(host->findAll("tuichuyesbutton").size(), 1u);
  EXPECT_EQ(host->findAll("tuichunobutton").size(), 1u);
  EXPECT_EQ(holder->getChildrenCount(), 2u) << "one shade, one panel";
  // A touch on a bar button lands on the shade.
  host->tapNode(button(3));
  host->step();
  EXPECT_TRUE(has("tuichuyesbutton"));
  // The page stored is still 1 from the tap that opened the question. Had the touch on button 3
  // come through, confirming would lead to the wrong page.
  EXPECT_EQ(m->targetPage(), 1);
}

TEST_F(BottomMenuLayerTest, LeavingTheFloorOpensThePageTappedBefore) {
  struct Case {
    int page;
    const char* destination;
  };
  // Campaign and home are recognised by different nodes, the hub's tabs and the hero node, hence
  // the choice in the last check.
  for (const Case& c : {Case{BottomPage::Campaign, "JiangHuScene"}, Case{BottomPage::Home, "HomeScene"}}) {
    SCOPED_TRACE(c.destination);
    // Set again in each round, because confirming the exit clears it.
    g_indixiacheng = true;
    menu(BottomPage::Dungeon);
    host->tap("menubutton", c.page);
    tap("tuichuyesbutton");
    host->step();
    EXPECT_FALSE(g_indixiacheng);
    EXPECT_TRUE(has(c.page == BottomPage::Home ? "xiakesnode" : "fubentabbutton")) << "the campaign hub's tabs";
  }
}

// The notice rebuilds the bar's contents but must not add the guide. Only a bar created while the
// flag is set gets one, as its own child at the guide's depth.
TEST_F(BottomMenuLayerTest, TheGuideOverlayOnlyOnABarBuiltWhileTheGuideRuns) {
  BottomMenuLayer* m = menu(0);
  g_guideinprocess = true;
  eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateBottomMenu);
  EXPECT_FALSE(has("xinshouguide")) << "the guide started after the bar was built";
  m = menu(0);
  eng::Node* guide = host->find("xinshouguide");
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->getParent(), m);
  EXPECT_EQ(guide->getLocalZOrder(), Depth::kGuideInBottomMenu);
}

TEST_F(BottomMenuLayerTest, TheNoticeRebuildsOneBarAndRecomputesTheDots) {
  nothingToDo();
  menu(2);
  EXPECT_FALSE(dotOn(BottomPage::Draws));
  // The change reaches the table after the bar was built; the dot can appear only if the notice
  // makes the bar look again.
  exec(textf("update TEeeE set totalcount=5 where playerid=%i and type=1", playerId));
  eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateBottomMenu);
  // The old nodes must be gone after the rebuild: still one strip, six bases and six buttons, with
  // one dot in all.
  EXPECT_EQ(host->findAll("shouyechangtiao").size(), 1u);
  EXPECT_EQ(host->findAll("shouyeicondi").size(), 6u);
  EXPECT_EQ(host->findAll("menubutton").size(), 6u);
  EXPECT_EQ(host->findAll("hongdian").size(), 1u);
  EXPECT_TRUE(dotOn(BottomPage::Draws));
}

// Two toasts are kept apart here: the app's, which must appear once although a menu is on the
// scene, and the menu's own, shown by a direct call with a text value.
TEST_F(BottomMenuLayerTest, ToastsAreDrawnOnceWhoeverShowsThem) {
  BottomMenuLayer* m = menu(0);
  eng::Scene* scene = host->runningScene();
  ui::Screen::alert("体力不足");
  EXPECT_EQ(host->findAll("toasttext").size(), 1u) << "the app toast only; the menu does not observe it";
  EXPECT_EQ(scene->getChildByName("alerttoast")->getChildrenCount(), 1u);
  // The menu's own toast: on the menu at its depth, a second replacing the first.
  const eng::Value first("第一"), second("第二");
  m->showAlertMessage(&first);
  m->showAlertMessage(&second);
  eng::Node* own = m->getChildByName("alerttoast");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->getLocalZOrder(), 5000);
  // One child after two calls means the second toast took the first one's place instead of
  // stacking on it.
  ASSERT_EQ(own->getChildrenCount(), 1u);
  host->stepSeconds(1.7f);
  EXPECT_EQ(own->getChildrenCount(), 0u) << "gone 1.6 s after it showed";
}

// Opens the real home hub with known amounts, then checks both the drawn pixels and the texts of
// the top bar.
TEST_F(BottomMenuLayerTest, HomeScreenshotShowsTheTopBarAndARedDot) {
  eng::headless::HeadlessCanvas canvas(1.0f, false);
  ASSERT_TRUE(canvas.ok());
  nothingToDo();
  exec(textf("update TEeeE set totalcount=5 where playerid=%i and type=1", playerId));  // a free draw
  // The stored experience is a running total, so 120 is added to the sum for level 11. The bar
  // shows only the part gained within level 12, which is why its text starts with 120/.
  const int below = g_playerlevelupexpcsvhelper->getIntDataByIDandTitle(11, "SumExp");
  exec(textf("update TAaaA set level=12,expsum=%i where id=%i", below + 120, playerId));
  // The 15300 silver must come out shortened to 1.5万 on the top bar.
  player().grant(2, 15300).grant(1, 260).card(2).field(2, 1);
  open([] { go::homeScene(); });
  // The hub covers itself while it asks for the server time, so the picture is taken after that
  // shade has gone.
  ASSERT_TRUE(stepUntil([&] { return !has("gametimewaiting"); }));
  host->stepSeconds(0.5f);  // the top bar has slid in
  EXPECT_GT(std::filesystem::file_size(snapshot("home-top-bar-and-bottom-menu")), 1000u);
  canvas.draw();
  EXPECT_TRUE(dotOn(BottomPage::Draws));
  // The dot, in the draws button's upper right corner; the stamina plate at the top.
  const eng::Color4B dot = canvas.pixelAt(476 - 50 + 85 + 6, 46 - 50 + 85 - 6);
  // The sampled point works out as (517, 75), up and to the right of the draws button, whose
  // centre is at (476, 46). Strong red with little green tells the dot from the bar behind it.
  EXPECT_GT(dot.r, 180);
  EXPECT_LT(dot.g, 80);
  EXPECT_EQ(textOf("tilitext"), "240/240");
  EXPECT_EQ(textOf("yinliangtext"), "1.5万");
  // Only the part up to the slash is compared; what follows is the level's own requirement, which
  // this test leaves open.
  EXPECT_EQ(textOf("exptext").substr(0, 4), "120/");
}

}  // namespace
