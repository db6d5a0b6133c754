// One-click recycling by taps: ticking colours changes the total, the
// confirmation pays it and tells the bag which tab to show.
#include "src/collections/YiJianHuiShouLayer.h"

#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "battleflow/FlowScreenTest.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "tests/support/Touches.h"

namespace {

using namespace coltest;

// The fixture listens for the closing notification before a dialog opens, so a test can tell a
// confirmed close, which posts a payload, from a plain close, which posts nothing.
class YiJianHuiShouLayerTest : public flowtest::FlowScreenTest {
 protected:
  void SetUp() override {
    FlowScreenTest::SetUp();
    listen(Notify::kShenQiHuiShouClosed);
  }
  // Each call starts from a fresh scene, so a test may open the dialog more than once; the one
  // step runs a frame before a test looks up nodes.
  void openDialog(int type) {
    go::yiJianHuiShouLayer(freshScene(), type);
    host->step();
  }
};

TEST_F(YiJianHuiShouLayerTest, TogglingAColourTwiceRestoresTheTotal) {
  item(playerId, 22, 6, 1, 150, 0, 2);
  item(playerId, 22, 21, 1, 200, 0, 5);
  openDialog(22);
  // The dialog opens with colour 2 ticked and colour 5 clear. The first item counts 150 × 200 =
  // 30000, shown as 3万; ticking colour 5 adds 200 × 500 = 100000, which gives 13万.
  EXPECT_EQ(textOf("huishoutotal"), "3万");
  tap("listxuanzebutton", 5);
  EXPECT_EQ(textOf("huishoutotal"), "13万");
  tap("listxuanzebutton", 5);
  EXPECT_EQ(textOf("huishoutotal"), "3万");
  EXPECT_EQ(host->findAll("huishourow").size(), 5u) << "every colour shows its count and worth";
}

// A finger anywhere on a colour's check box ticks it or clears it; one that
// presses the box and slides off it changes nothing.
TEST_F(YiJianHuiShouLayerTest, EveryPointOfACheckBoxTogglesItAndAPressSlidOffDoesNot) {
  item(playerId, 22, 6, 1, 150, 0, 2);
  item(playerId, 22, 21, 1, 200, 0, 5);
  openDialog(22);
  const std::vector<eng::Vec2> points = support::pointsOn(host->find("listxuanzebutton", 5));
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(support::pointName(i));
    host->tapPoint(points[i]);
    // Colour 5 starts clear, so taps with an even index tick it and those with an odd index clear
    // it again.
    EXPECT_EQ(textOf("huishoutotal"), i % 2 == 0 ? "13万" : "3万");
  }
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(host->find("listxuanzebutton", 4));
  host->drag(at, at + eng::Vec2{0, 60});
  // The loop has to end on a ticking tap for 13万 to stand here, so this relies on pointsOn giving
  // an odd number of points.
  EXPECT_EQ(textOf("huishoutotal"), "13万");
}

// The confirmation pays and closes: a second touch in the same frame finds
// the dialog closing and pays nothing more.
TEST_F(YiJianHuiShouLayerTest, AConfirmationTappedTwiceInOneFramePaysOnce) {
  item(playerId, 21, 2, 1, 100, 0, 2);
  setStock(playerId, ResourceKind::Silver, 0);
  openDialog(21);
  const std::vector<eng::Vec2> points = support::pointsOn(host->find("huishouyesbutton"));
  support::tapTwiceInOneFrame(*host, points[1]);
  host->stepSeconds(0.3f);
  // Silver started at 0, so 20000 is exactly one payment of 100 × 200. Comparing the whole list of
  // payloads also shows that a single post was made.
  EXPECT_EQ(stock(playerId, ResourceKind::Silver), 20000);
  EXPECT_EQ(heard(Notify::kShenQiHuiShouClosed), std::vector<std::string>{"5"});
}

TEST_F(YiJianHuiShouLayerTest, ConfirmingPaysTheTotalAndPostsTheKind) {
  struct Case {
    int type;
    const char* payload;
  } cases[] = {{21, "5"}, {22, "6"}};
  for (const Case& c : cases) {
    item(playerId, c.type, 2, 1, 100, 0, 2);
    // Silver goes back to 0 on each pass, otherwise the second type would end at 40000.
    setStock(playerId, ResourceKind::Silver, 0);
    openDialog(c.type);
    tap("huishouyesbutton");
    host->stepSeconds(0.3f);
    EXPECT_EQ(stock(playerId, ResourceKind::Silver), 20000) << c.type;
    EXPECT_EQ(rows(GameSchema::kShenQiMiJi, textf("type=%i", c.type)), 0);
    // Payloads pile up over both passes, so only the latest one belongs to this type.
    EXPECT_EQ(heard(Notify::kShenQiHuiShouClosed).back(), c.payload);
  }
}

TEST_F(YiJianHuiShouLayerTest, NothingTickedClosesAndPostsButPaysNothing) {
  item(playerId, 21, 2, 1, 100, 0, 2);
  openDialog(21);
  // A tap toggles, so it clears a box that opens ticked, as colour 2 does. The only item is of
  // that colour, so the total falls to 0.
  for (int c : {1, 2, 3}) tap("listxuanzebutton", c);
  EXPECT_EQ(textOf("huishoutotal"), "0");
  tap("huishouyesbutton");
  host->stepSeconds(0.3f);
  // The condition 1=1 matches every row, so a count of one means the item was kept.
  EXPECT_EQ(rows(GameSchema::kShenQiMiJi, "1=1"), 1);
  EXPECT_EQ(heard(Notify::kShenQiHuiShouClosed).size(), 1u);
}

TEST_F(YiJianHuiShouLayerTest, TheCloseButtonPostsNothing) {
  openDialog(21);
  tap("closebutton");
  host->stepSeconds(0.3f);
  EXPECT_EQ(screen<YiJianHuiShouLayer>(), nullptr);
  EXPECT_TRUE(heard(Notify::kShenQiHuiShouClosed).empty());
}

}  // namespace
