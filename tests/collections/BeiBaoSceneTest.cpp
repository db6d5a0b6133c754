// The bag by taps: its tabs, the pop-ups it opens, and the tab it returns
// to when a dialog it opened changed something.
#include "src/collections/BeiBaoScene.h"

#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "battleflow/FlowScreenTest.h"
#include "src/core/Navigation.h"
#include "src/ui/ScrollArea.h"
#include "tests/support/Touches.h"

namespace {

using namespace coltest;

class BeiBaoSceneTest : public flowtest::FlowScreenTest {
 protected:
  BeiBaoScene* openBag() {
    open([] { go::beiBaoScene(); });
    host->step();
    return screen<BeiBaoScene>();
  }
};

TEST_F(BeiBaoSceneTest, OpensOnTheGoodsTabAndEveryTabShowsItsRows) {
  player().grant(ResourceKind::ExpPill, 5, 2);
  item(playerId, 21, 3, 1, 10);
  item(playerId, 22, 3, 1, 10);
  fortune(GameSchema::kQiYuan, playerId, 3, 1, 10, 1);
  BeiBaoScene* bag = openBag();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->currentTab(), BagTab::Goods);
  struct Case {
    int tab;
    const char* button;
  } cases[] = {{1, "huoqupbutton"}, {2, "huoqushenqibutton"}, {3, "huoqumijibutton"}, {4, "huoquqiyuanbutton"}};
  for (const Case& c : cases) {
    tap("tabbutton", c.tab);
    EXPECT_EQ(bag->currentTab(), c.tab);
    EXPECT_EQ(host->findAll(c.button).size(), 1u) << c.tab;
    EXPECT_EQ(has("hechengbutton"), c.tab == 2 || c.tab == 3) << c.tab;
  }
}

// A finger anywhere on a tab shows its rows (the next tab's picture lies
// over a tab's right edge, so there the next one takes it); one that presses
// a tab and slides off it before letting go switches nothing.
TEST_F(BeiBaoSceneTest, EveryPointOfATabSwitchesToItAndAPressSlidOffDoesNot) {
  BeiBaoScene* bag = openBag();
  for (int tab : {3, 1, 4, 2}) {
    const std::vector<eng::Vec2> points = support::pointsOn(host->find("tabbutton", tab));
    for (std::size_t i = 0; i < points.size(); ++i) {
      const bool right = i == 1 || i == 3;
      if (right && tab != 4) continue;
      tap("tabbutton", tab == 1 ? 2 : 1);
      host->tapPoint(points[i]);
      EXPECT_EQ(bag->currentTab(), tab) << support::pointName(i);
    }
  }
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(host->find("tabbutton", 3));
  host->drag(at, at + eng::Vec2{0, -120});
  EXPECT_EQ(bag->currentTab(), 2);
}

// A finger anywhere on a row's get button opens the item sources, two
// touches in one frame open them once, and a press slid off opens nothing.
TEST_F(BeiBaoSceneTest, EveryPointOfAGetButtonOpensOneItemSourcesPopUp) {
  for (std::size_t way = 0; way < support::kPressWays; ++way) {
    SCOPED_TRACE(support::pressName(way));
    freshState();
    player().grant(ResourceKind::ExpPill, 5, 2);
    openBag();
    host->stepSeconds(0.5f);  // the rows slide in first
    support::press(*host, host->find("huoqupbutton"), way, {-250, 0});
    host->step();
    EXPECT_EQ(host->findAll("getresourcelayer").size(), way == support::kSlidOff ? 0u : 1u);
  }
}

TEST_F(BeiBaoSceneTest, AGetButtonOpensTheItemSourcesUnderTheBars) {
  player().grant(ResourceKind::ExpPill, 5, 2);
  openBag();
  host->stepSeconds(0.5f);  // the rows slide in first
  tap("huoqupbutton");
  host->step();
  EXPECT_TRUE(has("getresourcelayer")) << "the item-source pop-up";
}

TEST_F(BeiBaoSceneTest, AShortListAlwaysSpringsBackToTheTop) {
  player().grant(ResourceKind::ExpPill, 5, 2);
  openBag();
  host->drag({320, 600}, {320, 900}, 10);
  host->stepSeconds(0.3f);
  auto* list = dynamic_cast<ui::ScrollArea*>(host->find("bagList"));
  ASSERT_NE(list, nullptr);
  EXPECT_NEAR(list->offset(), 0, 1);
}

TEST_F(BeiBaoSceneTest, RecyclingManualsBringsTheBagToTheManualTab) {
  item(playerId, 22, 3, 1, 10, 0, 1);
  BeiBaoScene* bag = openBag();
  tap("tabbutton", 3);
  tap("huishoubutton");
  host->step();
  tap("huishouyesbutton");
  host->stepSeconds(0.3f);
  EXPECT_EQ(bag->currentTab(), BagTab::Manuals);
  EXPECT_TRUE(host->findAll("huoqumijibutton").empty()) << "rebuilt without the recycled manual";
}

TEST_F(BeiBaoSceneTest, ClosingTheArtifactSynthesisBringsTheBagToTheArtifactTab) {
  BeiBaoScene* bag = openBag();
  tap("tabbutton", 2);
  tap("tabbutton", 1);
  go::shenQiMiJiListLayer(bag, 5, 4, 1);
  host->step();
  tap("hcclosebutton");
  host->stepSeconds(0.3f);
  EXPECT_EQ(bag->currentTab(), BagTab::Artifacts);
}

// The tab bar lies over the list: a touch on a tab that moves drags the
// list shown and switches nothing, on every tab's own list; one that does
// not move switches, anywhere on the tab.
TEST_F(BeiBaoSceneTest, ATouchThatMovesFromATabDragsTheListAndSwitchesNothing) {
  for (int level = 1; level <= 8; ++level) player().grant(ResourceKind::ExpPill, 5, level);
  BeiBaoScene* bag = openBag();
  support::slideInside(*host, support::shownTab(*host, "tabbutton", 2));
  EXPECT_EQ(bag->currentTab(), BagTab::Goods) << "a 6-point slide inside a tab";
  for (int tab : {2, 3, 4, 1}) {
    SCOPED_TRACE(tab);
    const auto list = [&] { return dynamic_cast<ui::ScrollArea*>(host->find("bagList")); };
    const eng::Vec2 from = support::corners(support::shownTab(*host, "tabbutton", tab == 1 ? 4 : tab - 1))[tab % 4];
    host->touchDown(from);
    host->touchMove({from.x, from.y - 75});
    host->touchMove({from.x, from.y - 150});
    ASSERT_NE(list(), nullptr);
    EXPECT_FLOAT_EQ(list()->offset(), -150) << "the list shown follows the finger";
    host->touchUp({from.x, from.y - 150});
    host->stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(list()->offset(), 0);
    EXPECT_NE(bag->currentTab(), tab);
    host->tapPoint(support::corners(support::shownTab(*host, "tabbutton", tab))[(tab + 1) % 4]);
    host->step();
    EXPECT_EQ(bag->currentTab(), tab) << "a tap on a tab's corner switches";
  }
}

}  // namespace
