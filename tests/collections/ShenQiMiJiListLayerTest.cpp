// The artifact and manual dialog by taps: equipping from the list, the
// picker of materials, star-up and synthesis, and what each close posts.
#include "src/collections/ShenQiMiJiListLayer.h"

#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "ScreenChecks.h"
#include "battleflow/FlowScreenTest.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/ui/ScrollArea.h"
#include "tests/draws/DrawTestSupport.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

using namespace coltest;

constexpr int kHero = 1;

class ShenQiMiJiListLayerTest : public flowtest::FlowScreenTest {
 protected:
  void SetUp() override {
    FlowScreenTest::SetUp();
    listen(Notify::kShenQiListClosed);
  }
  void openDialog(int kind, int page) {
    open([] { go::xiaKeDetailScene(kHero); });
    go::shenQiMiJiListLayer(host->runningScene(), kind, page, kHero);
    host->step();
  }
  bool dialogGone() {
    host->stepSeconds(0.3f);
    return screen<ShenQiMiJiListLayer>() == nullptr;
  }
  int64_t silver() { return stock(playerId, ResourceKind::Silver); }
  // The bag's synthesis page over five artifacts of one kind.
  void openSynthesis(int64_t silver) {
    for (int i = 0; i < 5; ++i) item(playerId, 21, 1, 0, 10);
    setStock(playerId, ResourceKind::Silver, silver);
    open([] { go::beiBaoScene(); });
    tap("tabbutton", 2);
    host->step();
    tap("hechengbutton");
    host->step();
  }
};

TEST_F(ShenQiMiJiListLayerTest, EquippingFromTheListPutsTheItemOnTheHeroAndPostsTheKind) {
  item(playerId, 21, 1, 0, 10);
  const int chosen = item(playerId, 21, 5, 2, 10);
  openDialog(5, 1);
  EXPECT_EQ(textOf("listtitle"), "神器列表");
  tap("listzhuangbeibutton", chosen);
  EXPECT_EQ(heroColumn(playerId, kHero, "shenqiid"), chosen);
  EXPECT_TRUE(dialogGone());
  EXPECT_EQ(heard(Notify::kShenQiListClosed), std::vector<std::string>{"5"});
}

// A finger anywhere on an equip button puts the item on and closes the list;
// two touches in one frame do it once, and the second does not reach the
// row below; a press that slides off the row equips nothing.
TEST_F(ShenQiMiJiListLayerTest, EveryPointOfAnEquipButtonEquipsOnceAndAPressSlidOffDoesNot) {
  for (std::size_t way = 0; way < support::kPressWays; ++way) {
    SCOPED_TRACE(support::pressName(way));
    freshState();
    listen(Notify::kShenQiListClosed);
    const int chosen = item(playerId, 21, 5, 2, 10);
    item(playerId, 21, 1, 0, 10);
    openDialog(5, 1);
    support::press(*host, host->find("listzhuangbeibutton", chosen), way, {-200, 0});
    const bool acts = way != support::kSlidOff;
    EXPECT_EQ(heroColumn(playerId, kHero, "shenqiid"), acts ? chosen : 0);
    EXPECT_EQ(dialogGone(), acts);
    EXPECT_EQ(heard(Notify::kShenQiListClosed).size(), acts ? 1u : 0u);
  }
}

TEST_F(ShenQiMiJiListLayerTest, ClosingTheEquipListPostsNothingAndAnEmptyListSaysWhereToFindItems) {
  openDialog(6, 2);
  EXPECT_EQ(textOf("listemptyhint"), "无可用装备，请前往江湖地下城获取");
  tap("listclosebutton");
  EXPECT_TRUE(dialogGone());
  EXPECT_TRUE(heard(Notify::kShenQiListClosed).empty());
}

TEST_F(ShenQiMiJiListLayerTest, ADragThatEndsOnTheButtonItBeganOnStillEquips) {
  const int chosen = item(playerId, 22, 3, 1, 10);
  openDialog(6, 1);
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(host->find("listzhuangbeibutton", chosen));
  host->drag(at, at + eng::Vec2(0, 30));
  EXPECT_EQ(heroColumn(playerId, kHero, "mijiid"), chosen);
}

TEST_F(ShenQiMiJiListLayerTest, TheListSpringsBackIntoItsRange) {
  struct Case {
    int items;
    float drag, rest;
  } cases[] = {{3, 200, 0}, {3, -200, 0}, {8, 800, 8 * 140 + 150 - 700}, {8, 100, 100}, {8, -100, 0}};
  for (const Case& c : cases) {
    exec("delete from TShenQiMiJi");
    for (int i = 0; i < c.items; ++i) item(playerId, 21, 1 + i, 0, 10);
    openDialog(5, 1);
    host->drag({320, 250}, {320, 250 + c.drag}, 10);
    host->stepSeconds(0.3f);
    auto* list = dynamic_cast<ui::ScrollArea*>(host->find("picklist"));
    ASSERT_NE(list, nullptr);
    EXPECT_NEAR(list->offset(), c.rest, 1) << c.items << " rows dragged " << c.drag;
  }
}

TEST_F(ShenQiMiJiListLayerTest, TheStarUpPagePicksMaterialsOnTheListAndRaisesTheWornItem) {
  const int worn = item(playerId, 21, 1, 0, 0);  // star 1 costs 50, star 2 costs 72
  wear(playerId, kHero, "shenqiid", worn);
  std::vector<int> materials;
  for (int i = 0; i < 6; ++i) materials.push_back(item(playerId, 21, 2, 1, 20));
  setStock(playerId, ResourceKind::Silver, 100000);
  openDialog(5, 3);
  tap("sxcailiaoaddbutton", 0);
  for (int i = 0; i < 5; ++i) tap("listxuanzebutton", materials[static_cast<size_t>(i)]);
  scrollToShow("listxuanzebutton", materials[5]);  // the sixth row lies below the list's view
  tap("listxuanzebutton", materials[5]);           // a sixth is refused
  EXPECT_EQ(host->findAll("listselectmark").size(), 5u);
  host->drag({320, 800}, {320, 250});  // back to the top
  host->stepSeconds(0.3f);
  tap("listxuanzebutton", materials[0]);  // and a marked one unmarks
  EXPECT_EQ(host->findAll("listselectmark").size(), 4u);
  tap("listclosebutton");
  host->step();
  EXPECT_EQ(textOf("sxbartext"), "80/50");
  EXPECT_EQ(textOf("sxcost"), "4万");
  tap("sxshengxingbutton");
  EXPECT_EQ(cell(GameSchema::kShenQiMiJi, worn, "level"), 1);
  EXPECT_EQ(cell(GameSchema::kShenQiMiJi, worn, "hasexp"), 30);
  EXPECT_EQ(silver(), 60000);
  EXPECT_EQ(textOf("sxbartext"), "30/72") << "the page shows the new star's price";
  tap("sxclosebutton");
  EXPECT_TRUE(dialogGone());
  EXPECT_EQ(heard(Notify::kShenQiListClosed), std::vector<std::string>{"5"});
}

// A finger anywhere on the star-up page's buttons, corners included, works
// them, and two touches in one frame raise and charge once; a press that
// slides off raises nothing and leaves the page open.  The take-off and
// replace buttons, drawn smaller, take the finger at their corners too.
TEST_F(ShenQiMiJiListLayerTest, EveryPointOfTheStarUpPageActsOnceAndAPressSlidOffDoesNot) {
  for (std::size_t way = 0; way < support::kPressWays; ++way) {
    SCOPED_TRACE(support::pressName(way));
    freshState();
    listen(Notify::kShenQiListClosed);
    const int worn = item(playerId, 21, 1, 0, 0);
    wear(playerId, kHero, "shenqiid", worn);
    for (int i = 0; i < 4; ++i) item(playerId, 21, 2, 1, 20);
    setStock(playerId, ResourceKind::Silver, 100000);
    openDialog(5, 3);
    pressUpgradePage(*host, way, "0/50", "80/50");
    const bool acts = way != support::kSlidOff;
    EXPECT_EQ(cell(GameSchema::kShenQiMiJi, worn, "level"), acts ? 1 : 0);
    EXPECT_EQ(silver(), acts ? 60000 : 100000);
    EXPECT_EQ(dialogGone(), acts);
    EXPECT_EQ(heard(Notify::kShenQiListClosed).size(), acts ? 1u : 0u);

    if (acts) openDialog(5, 3);
    support::press(*host, host->find("sxgenghuanbutton"), way, {-250, 0});
    host->step();
    EXPECT_EQ(has("listgenghuanbutton") || has("listemptyhint"), acts) << "replace opens the list";
    if (acts) {
      tap("listclosebutton");
      EXPECT_TRUE(dialogGone());
      openDialog(5, 3);
    }
    support::press(*host, host->find("sxxiexiabutton"), way, {-250, 0});
    EXPECT_EQ(heroColumn(playerId, kHero, "shenqiid"), acts ? 0 : worn);
    EXPECT_EQ(dialogGone(), acts);
  }
}

// The tick lays the list again while it springs back from past its end: the
// new list rests where that spring-back ends, inside the list's range.
TEST_F(ShenQiMiJiListLayerTest, ATickAtTheEndOfADragPastAnEndLeavesThePickerInItsRange) {
  wear(playerId, kHero, "shenqiid", item(playerId, 21, 1, 0, 0));
  for (int i = 0; i < 8; ++i) item(playerId, 21, 2, 1, 20);
  const float limit = 8 * 140 + 150 - 700;
  struct Case {
    float first, by, rest;
  } cases[] = {{0, -120, 0}, {limit, 120, limit}};
  for (const Case& c : cases) {
    openDialog(5, 3);
    tap("sxcailiaoaddbutton", 0);
    EXPECT_FLOAT_EQ(pickerRestAfterDragFromBox(*host, c.first, c.by), c.rest) << "dragged by " << c.by;
    tap("listclosebutton");
    tap("sxclosebutton");
    host->stepSeconds(0.3f);
  }
}

TEST_F(ShenQiMiJiListLayerTest, TheReplaceButtonOfTheStarUpPageBecomesAReplaceList) {
  const int worn = item(playerId, 22, 1, 0, 0);
  wear(playerId, kHero, "mijiid", worn);
  const int other = item(playerId, 22, 9, 4, 10);
  openDialog(6, 3);
  tap("sxgenghuanbutton");
  host->step();
  tap("listgenghuanbutton", other);
  EXPECT_EQ(heroColumn(playerId, kHero, "mijiid"), other);
  EXPECT_TRUE(dialogGone());
}

// After a star-up the replace list's close tells the hero screen, which
// otherwise keeps the old stars; unchanged, it leaves the screen alone.  The
// close is touched near its corner.
TEST_F(ShenQiMiJiListLayerTest, TheReplaceListClosedAfterAStarUpTellsTheHeroScreen) {
  struct Case {
    int kind;
    const char* column;
    bool raise;
  } cases[] = {{5, "shenqiid", true}, {6, "mijiid", true}, {5, "shenqiid", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.raise);
    const size_t before = heard(Notify::kShenQiListClosed).size();
    exec("delete from TShenQiMiJi");
    const int worn = item(playerId, c.kind + 16, 1, 0, 0);
    wear(playerId, kHero, c.column, worn);
    for (int i = 0; i < 3; ++i) item(playerId, c.kind + 16, 2, 1, 20);  // 60 of star 1's 50
    setStock(playerId, ResourceKind::Silver, 100000);
    openDialog(c.kind, 3);
    if (c.raise) {
      tap("sxyijiantianjiabutton");
      tap("sxshengxingbutton");
      ASSERT_EQ(cell(GameSchema::kShenQiMiJi, worn, "level"), 1);
    }
    tap("sxgenghuanbutton");
    host->step();
    const eng::Rect box = screenBox(host->find("listclosebutton"));
    EXPECT_TRUE(host->tapPoint({box.getMinX() + 4, box.getMaxY() - 4}));
    EXPECT_TRUE(dialogGone());
    const std::vector<std::string>& told = heard(Notify::kShenQiListClosed);
    ASSERT_EQ(told.size(), before + (c.raise ? 1 : 0));
    if (c.raise) EXPECT_EQ(told.back(), std::to_string(c.kind));
    EXPECT_EQ(heroColumn(playerId, kHero, c.column), worn) << "the close changes nothing";
  }
}

TEST_F(ShenQiMiJiListLayerTest, TakingOffFromTheStarUpPageEmptiesTheHerosSlot) {
  const int worn = item(playerId, 22, 1, 0, 0);
  wear(playerId, kHero, "mijiid", worn);
  openDialog(6, 3);
  tap("sxxiexiabutton");
  EXPECT_EQ(heroColumn(playerId, kHero, "mijiid"), 0);
  EXPECT_TRUE(dialogGone());
  EXPECT_EQ(heard(Notify::kShenQiListClosed), std::vector<std::string>{"6"});
}

TEST_F(ShenQiMiJiListLayerTest, AStarUpPageForAHeroWearingNothingClosesAndTellsTheHeroScreen) {
  openDialog(5, 3);
  EXPECT_TRUE(dialogGone());
  EXPECT_EQ(heard(Notify::kShenQiListClosed), std::vector<std::string>{"5"});
}

TEST_F(ShenQiMiJiListLayerTest, SynthesisFromTheBagShowsTheNewItemOnce) {
  openSynthesis(10000);
  tap("hechengbutton");  // the synthesis page's own button: four short of five
  EXPECT_EQ(rows(GameSchema::kShenQiMiJi, "1=1"), 5);
  tap("hcyijiantianjiabutton");
  drawtest::ScriptedRolls rolls({0, 0});
  tap("hechengbutton");
  EXPECT_EQ(rows(GameSchema::kShenQiMiJi, "1=1"), 1);
  EXPECT_EQ(silver(), 0);
  EXPECT_TRUE(has("hcresulticon"));
  tap("hccailiaoaddbutton", 0);
  tap("listclosebutton");
  host->step();
  EXPECT_FALSE(has("hcresulticon")) << "the result shows for one build only";
  tap("hcclosebutton");
  host->stepSeconds(0.3f);
  EXPECT_EQ(heard(Notify::kShenQiListClosed), std::vector<std::string>{"5"});
}

// An equip, a star or a synthesis whose save is refused says so every time
// (or lets the storage notice say it), changes nothing and keeps its page,
// and the same button acts once the save works.
TEST_F(ShenQiMiJiListLayerTest, ARefusedEquipStarOrSynthesisIsToldEachTimeAndTheButtonStaysLive) {
  const int chosen = item(playerId, 21, 5, 2, 10);
  openDialog(5, 1);
  support::expectRefusedButtonTold(*host, "listzhuangbeibutton", chosen, "装备未能保存，请再试一次",
                                   [&] { return static_cast<long long>(heroColumn(playerId, kHero, "shenqiid")); });
  EXPECT_TRUE(dialogGone());

  for (int i = 0; i < 6; ++i) item(playerId, 21, 2, 1, 20);
  setStock(playerId, ResourceKind::Silver, 100000);
  openDialog(5, 3);
  tap("sxyijiantianjiabutton");
  support::expectRefusedButtonTold(*host, "sxshengxingbutton", eng::Node::INVALID_TAG, "升星未能保存，请再试一次",
                                   [&] { return static_cast<long long>(cell(GameSchema::kShenQiMiJi, chosen, "level")); });

  openSynthesis(100000);
  tap("hcyijiantianjiabutton");
  drawtest::ScriptedRolls rolls({0, 0, 0, 0, 0, 0, 0, 0});
  support::expectRefusedButtonTold(*host, "hechengbutton", eng::Node::INVALID_TAG, "合成未能保存，请再试一次",
                                   [&] { return static_cast<long long>(rows(GameSchema::kShenQiMiJi, "1=1")); });
}

}  // namespace
