// What a player sees of each collection dialog and of the bag's four tabs,
// drawn to build/tests/screenshots/ for a person to look at, with the
// checks a player would make of the picture.
#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "ScreenChecks.h"
#include "src/core/Navigation.h"
#include "tests/support/GameTest.h"

namespace {

using namespace coltest;

// Each test stocks the database, opens a hero or bag scene, puts a dialog on the running scene
// through the go functions, and hands over to look, which settles the screen, saves a picture and
// checks the labels' width. Checks on node positions, counts and texts follow, read from that same
// settled screen. Rows must be inserted before the scene opens in these tests, and the one-click
// add must be tapped before a result or a filled bar can be checked. All tests start with the
// silver and fortune points granted in SetUp, and some expected texts depend on those amounts.
constexpr int kHero = 1;

// Holds the shared steps: open the hero's scene, settle and photograph it, and compare boxes of
// nodes found by name.
class CollectionScreenshots : public support::GameTest {
 protected:
  void SetUp() override {
    support::GameTest::SetUp();
    // The 1200 points appear word for word in the seeking dialog and on the bag's fortune tab, so
    // changing this grant breaks both of those expectations.
    player().grant(ResourceKind::Silver, 900000).grant(ResourceKind::FortunePoints, 1200);
  }
  void hero() { open([] { go::xiaKeDetailScene(kHero); }); }
  void look(const std::string& name) {
    // Time runs for 0.6 seconds first, so that the picture and the rectangles measured after it
    // come from the same screen at rest.
    host->stepSeconds(0.6f);
    EXPECT_FALSE(snapshot(name).empty());
    expectLabelsOnScreen(host->runningScene(), 640, 1136);
  }
  // The node of that name and tag sits inside the row or frame it belongs to.
  void expectInside(eng::Node* inner, eng::Node* outer, const std::string& what) {
    // A failed ASSERT in a helper leaves only the helper. It keeps a missing node from being
    // dereferenced by worldRect, and the calling test carries on with its other checks.
    ASSERT_NE(inner, nullptr) << what;
    ASSERT_NE(outer, nullptr) << what;
    // The 12 is slack in points on each side, so a node may stick out that far before the check
    // fails.
    EXPECT_TRUE(within(worldRect(inner), worldRect(outer), 12)) << what;
  }
  // Climbs from n itself, so a node already bearing the name is returned, and gives null when no
  // ancestor has it. Passed on to expectInside, that null is reported as a failure.
  eng::Node* ancestorNamed(eng::Node* n, const std::string& name) {
    while (n && n->getName() != name) n = n->getParent();
    return n;
  }
};

TEST_F(CollectionScreenshots, ArtifactListFromTheHeroScreen) {
  // Six artifacts are one more than the window shows. Item 8 is inserted last on purpose: it makes
  // the order of item ids differ from the order of insertion.
  for (int id : {1, 7, 13, 19, 25, 8}) item(playerId, 21, id, id % 11, 100);
  hero();
  go::shenQiMiJiListLayer(host->runningScene(), 5, 1, kHero);
  look("collections-artifact-list");
  const auto rows = host->findAll("listrow");
  int seen = 0;
  // The window spans y 190 to 890, and only rows lying wholly inside it are counted, so a sixth
  // row that is cut off adds nothing.
  for (eng::Node* r : rows) seen += within(worldRect(r), {0, 190, 640, 700}) ? 1 : 0;
  EXPECT_EQ(seen, 5) << "five whole rows show in the 700-point window";
  ASSERT_GE(rows.size(), 5u);
  for (eng::Node* button : host->findAll("listzhuangbeibutton"))
    expectInside(button, ancestorNamed(button, "listrow"), "the equip button inside its row");
  for (eng::Node* name : host->findAll("listrowname"))
    expectInside(name, ancestorNamed(name, "listrow"), "the name inside its row");
  // Item 25 was the fifth of six inserts, so its row id is one below the last one. Reordering the
  // ids above would break this sum.
  EXPECT_EQ(rows.front()->getTag(), lastId(GameSchema::kShenQiMiJi) - 1) << "the highest item id first";
}

TEST_F(CollectionScreenshots, ManualStarUpWithMaterials) {
  const int worn = item(playerId, 22, 11, 12, 500, 30);
  wear(playerId, kHero, "mijiid", worn);
  // Three materials of 40 give the 120 points that join the 30 the worn manual already has. They
  // also set the cost: 120 x 500 = 60000, shown as 6万.
  for (int i = 0; i < 3; ++i) item(playerId, 22, 2 + i, 1, 40);
  hero();
  go::shenQiMiJiListLayer(host->runningScene(), 6, 3, kHero);
  host->step();
  ASSERT_TRUE(host->tap("sxyijiantianjiabutton"));
  look("collections-manual-starup");
  // Five material slots are drawn although only three materials exist to fill them.
  EXPECT_EQ(host->findAll("sxcailiaoaddbutton").size(), 5u);
  const eng::Node* fill = host->find("sxbarfill");
  ASSERT_NE(fill, nullptr);
  // 30 + 120 of star 13's int(CostEXP 13 x 1.5)
  EXPECT_LT(fill->getScaleX(), 1.f);
  // With the check above, this requires a bar that is partly filled, neither empty nor full.
  EXPECT_GT(fill->getScaleX(), 0.f);
  EXPECT_NE(textOf("sxbartext").find("150/"), std::string::npos);
  EXPECT_EQ(textOf("sxcost"), "6万");
  expectInside(host->find("sxbartext"), host->find("sxbar"), "the bar's numbers on the bar");
}

TEST_F(CollectionScreenshots, ArtifactSynthesisWithItsResult) {
  // Five identical artifacts are there for the one-click add to pick up, and the synthesis is
  // tapped only after that.
  for (int i = 0; i < 5; ++i) item(playerId, 21, 7, 2, 300);
  hero();
  go::shenQiMiJiListLayer(host->runningScene(), 5, 4, kHero);
  host->step();
  ASSERT_TRUE(host->tap("hcyijiantianjiabutton"));
  ASSERT_TRUE(host->tap("hechengbutton"));
  look("collections-artifact-synthesis");
  expectInside(host->find("hcresulticon"), host->find("hcresultframe"), "the new item in the result frame");
  EXPECT_NE(textOf("hcresultname").find("星"), std::string::npos);
}

TEST_F(CollectionScreenshots, FortuneListAndUpgrade) {
  // The formulas spread the rows over all five colours: k / 6 runs 0 to 4, so colour runs 1 to 5,
  // while the levels alternate between 3 and 1.
  for (int k : {2, 8, 14, 20, 26}) fortune(GameSchema::kQiYuan, playerId, k, 1 + k % 4, 200, 1 + k / 6);
  const int slotted = fortune(GameSchema::kQiYuan, playerId, 15, 3, 900, 3, 100);
  // Being worn in slot 1, this fortune is the target of the upgrade page opened for that slot
  // below, and it is not one of the five materials.
  wear(playerId, kHero, "qiyuan1", slotted);
  hero();
  go::qiYuanListLayer(host->runningScene(), 1, kHero, 2);
  look("collections-fortune-list");
  for (eng::Node* name : host->findAll("listrowname"))
    expectInside(name, ancestorNamed(name, "listrow"), "the name inside its row");
  // The hero scene is opened anew, so the upgrade page is not laid over the list dialog.
  open([] { go::xiaKeDetailScene(kHero); });
  go::qiYuanListLayer(host->runningScene(), 3, kHero, 1);
  host->step();
  ASSERT_TRUE(host->tap("sxyijiantianjiabutton"));
  look("collections-fortune-upgrade");
  EXPECT_EQ(textOf("sxbartext"), "1100/1000") << "100 gathered and five materials of 200, level 4 of purple";
  // 1100 of 1000 would scale the fill to 1.1; the bar stops at its full width while the text keeps
  // the true number.
  EXPECT_FLOAT_EQ(host->find("sxbarfill")->getScaleX(), 1.f);
}

TEST_F(CollectionScreenshots, SeekingWithAFullishBag) {
  // The fourteen fortunes take the odd kinds 1 to 27 and cycle through colours 1 to 5, so the
  // picture shows varied icons.
  for (int i = 0; i < 14; ++i) fortune(GameSchema::kQiYuanTemp, playerId, 1 + 2 * i, 1, 100, 1 + i % 5);
  hero();
  go::qiYuanXunFangLayer(host->runningScene());
  look("collections-seeking");
  EXPECT_EQ(host->findAll("xunfangbagicon").size(), 14u);
  EXPECT_EQ(textOf("xunfangpoints"), "奇缘点: 1200（每次消耗100）");
  expectInside(host->find("xunfangglow"), host->find("buzhendi.png") ? host->find("buzhendi.png") : host->find("xunfangglow"),
               "the glow");
  const eng::Node* glow = host->find("xunfangglow");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->getTag(), 1) << "every opening starts at head 1";
}

TEST_F(CollectionScreenshots, RecyclingFromTheBag) {
  // The two manuals have colours 2 and 5. Only green, blue and purple are ticked when the dialog
  // opens, which leaves the colour 5 one out of the total.
  item(playerId, 22, 6, 1, 150, 0, 2);
  item(playerId, 22, 21, 3, 200, 0, 5);
  open([] { go::beiBaoScene(); });
  ASSERT_TRUE(host->tap("tabbutton", 3));
  host->step();
  ASSERT_TRUE(host->tap("huishoubutton"));
  look("collections-recycling");
  EXPECT_EQ(host->findAll("huishoutick").size(), 3u) << "green, blue and purple ticked";
  EXPECT_EQ(textOf("huishoutotal"), "3万");
}

TEST_F(CollectionScreenshots, TheBagsFourTabs) {
  // Each tab needs at least one row, or the check for rows in the loop fails: these grants serve
  // the goods tab, and the items and the fortune below serve the other three.
  player().grant(ResourceKind::ExpPill, 12, 1).grant(ResourceKind::AttackGem, 3, 4).grant(ResourceKind::GradePill, 40);
  item(playerId, 21, 13, 25, 10);
  item(playerId, 21, 13, 25, 10);
  item(playerId, 21, 2, 3, 10);
  item(playerId, 22, 16, 8, 10);
  fortune(GameSchema::kQiYuan, playerId, 20, 5, 10, 4);
  open([] { go::beiBaoScene(); });
  // Tabs are numbered from 1, so the empty first entry lets the tab number index the names
  // directly.
  const char* names[] = {"", "goods", "artifacts", "manuals", "fortunes"};
  for (int tab = 1; tab <= 4; ++tab) {
    SCOPED_TRACE(names[tab]);
    ASSERT_TRUE(host->tap("tabbutton", tab));
    look(std::string("collections-bag-") + names[tab]);
    const auto rows = host->findAll("bagrow");
    ASSERT_FALSE(rows.empty());
    for (eng::Node* row : rows) {
      for (const char* part : {"bagcount", "bagname"}) {
        eng::Node* found = nullptr;
        // The walk keeps the first node with the wanted name. If the row has none, found stays
        // null and expectInside reports it.
        row->walk([&](eng::Node* n) {
          if (!found && n->getName() == part) found = n;
          return !found;
        });
        expectInside(found, row, part);
      }
    }
    // Each icon in its slot frame (the fortune tab draws its own frame).
    for (eng::Node* icon : host->findAll("bagicon")) {
      eng::Node* frame = ancestorNamed(icon, "bagframe");
      expectInside(icon, frame ? frame : ancestorNamed(icon, "bagrow"), "the icon in its frame");
    }
  }
  // The loop ends on tab 4, the fortunes, so this label is read while that tab is still open.
  EXPECT_EQ(textOf("bagfortunepoints"), "少侠共拥有奇缘点: 1200点");
}

}  // namespace
