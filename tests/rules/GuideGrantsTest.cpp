// The one-time grant of the guided draw's hero.
#include <gtest/gtest.h>

#include "src/core/DataBaseHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GuideRules.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using core::textf;

class GuideGrantsTest : public support::GameTest {
 protected:
  int stars(int card) {
    return DataBaseHelper::getCellIntDataByConditionString(
        "TBbbB", "starlevel", textf("playerid=%i and cardid=%i", playerId, card));
  }
  int fragments(int card) {
    return DataBaseHelper::getCellIntDataByConditionString("TBbbB", "suipian",
                                                           textf("playerid=%i and cardid=%i", playerId, card));
  }
};

TEST_F(GuideGrantsTest, TheGuidedDrawGivesHeroOneOnce) {
  // Taken before the first grant and compared after the second, so neither call may add fragments.
  const int before = fragments(1);
  EXPECT_TRUE(grantGuidedDrawHero(playerId));
  EXPECT_EQ(stars(1), 2);
  EXPECT_TRUE(isGuideFinished(GuideMarker::DrawnHero));
  // The marker written by the first grant is what the refusal rests on; a step drawn again must
  // not reach the duplicate-card path.
  EXPECT_FALSE(grantGuidedDrawHero(playerId)) << "a second drawing of the step";
  EXPECT_EQ(fragments(1), before) << "no fragments for a hero given twice";
}

// A finished guide 11 blocks the grant even though the hero was never given, and the refusal
// leaves the marker unset, so the marker keeps meaning that the hero was really handed out.
TEST_F(GuideGrantsTest, NoGuidedDrawHeroOnceGuideElevenIsFinished) {
  ASSERT_TRUE(markGuideFinished(11));
  EXPECT_FALSE(grantGuidedDrawHero(playerId));
  EXPECT_FALSE(isGuideFinished(GuideMarker::DrawnHero));
}

}  // namespace
