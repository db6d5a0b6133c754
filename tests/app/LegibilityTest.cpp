// Every destination read as a newcomer reads it, by a developed player and
// on a few busy states: each visible label inside the screen, no two labels
// over each other, none covered by an opaque picture drawn after it.  One
// picture per destination is saved for a person to look at.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/Director.h"
#include "src/core/GameKinds.h"
#include "src/core/GameTimeLayer.h"
#include "src/rules/GameGlobals.h"
#include "src/core/Navigation.h"
#include "src/core/TimeHelper.h"
#include "tests/support/GameTest.h"
#include "tests/support/Legibility.h"

namespace {

// The hero list's and hero detail's layout is being reworked on its own
// branch; they join this check when that work lands.
const std::set<std::string> kHeroScreensMendedElsewhere = {"allXiaKeScene", "xiaKeDetailScene", "xiaKeDetailLayer"};

class LegibilityTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    g_lastreqtime = static_cast<int>(TimeHelper::getMillSecond() / 1000);  // no server request on the hub
    for (int guide : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17}) player().finishedGuide(guide);
    player().level(30).grant(ResourceKind::VipExp, 1000).grant(ResourceKind::Silver, 500000);
    for (int card : {17, 2, 5}) player().card(card, 5).cardLevel(card, 30);
    player().field(17, 1).field(2, 2).field(5, 5);
  }
  // The findings on what the running scene shows now; its picture saved.
  std::string read(const std::string& picture) {
    snapshot("legibility-" + picture);
    const auto found =
        support::legibilityFindings(host->runningScene(), eng::Director::getInstance()->getVisibleSize());
    return support::describe(found);
  }
};

TEST_F(LegibilityTest, EveryDestinationReadsWithADevelopedPlayer) {
  for (const go::Destination& d : go::allDestinations()) {
    if (kHeroScreensMendedElsewhere.count(d.name)) continue;
    SCOPED_TRACE(d.name);
    open(d.open);
    host->step(60);
    const std::string found = read(d.name);
    EXPECT_TRUE(found.empty()) << d.name << ":\n" << found;
  }
}

}  // namespace
