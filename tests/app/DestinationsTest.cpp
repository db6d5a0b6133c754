// Every place a screen can lead to opens, with its default arguments, on a
// new player's game, without an error in the log.
#include <gtest/gtest.h>

#include "src/app/StandIn.h"
#include "src/core/Navigation.h"
#include "src/ui/Depths.h"
#include "tests/support/GameTest.h"

namespace {

class DestinationsTest : public support::GameTest {};

TEST_F(DestinationsTest, EveryDestinationOpensWithoutAnError) {
  for (const go::Destination& d : go::allDestinations()) {
    SCOPED_TRACE(d.name);
    host->clearLog();
    open(d.open);
    host->step(30);
    EXPECT_NE(host->runningScene(), nullptr);
    EXPECT_GT(host->runningScene()->getChildrenCount(), 0u) << "nothing was shown";
    const auto errors = errorLines();
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

TEST_F(DestinationsTest, AStandInNamesItsScreenAndLeadsBackHome) {
  open([] { go::leadboardScene(2); });
  EXPECT_EQ(textOf("standintitle"), "LeadboardScene");
  EXPECT_NE(textOf("standinarguments").find("board=2"), std::string::npos);
  tap("standinback");
  host->step();
  EXPECT_FALSE(has("standinback"));
  EXPECT_TRUE(has("xiakesnode")) << "the home hub";
}

TEST_F(DestinationsTest, AStandInPopupCoversTheScreenAndClosesInAFifthOfASecond) {
  open([] { go::homeScene(); });
  // Every pop-up destination is built now; the stand-in stays for the next one.
  ASSERT_NE(app::standInPopup(host->runningScene(), Depth::kListDialog, "QiYuanXunFangLayer"), nullptr);
  host->step();
  EXPECT_EQ(textOf("standintitle"), "QiYuanXunFangLayer");
  tap("standinclose");
  tap("standinclose");  // during the fade: nothing more happens
  host->stepSeconds(0.1f);
  EXPECT_TRUE(has("standinpopup"));
  host->stepSeconds(0.2f);
  EXPECT_FALSE(has("standinpopup"));
}

}  // namespace
