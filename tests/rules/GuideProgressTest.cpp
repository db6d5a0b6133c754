// Who starts which guide of the new-player guide (but the main-line map, a
// campaign rule), and the finished marks.
#include <gtest/gtest.h>

#include "src/core/DataBaseHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;

class GuideProgressTest : public support::GameTest {
 protected:
  void finishGuide(int guide) { ASSERT_TRUE(markGuideFinished(guide)); }
  // Sets the three guide globals directly, bypassing the start rules, so that a test can begin in
  // the middle of any guide.
  void running(int guide, int step) {
    g_guideindex = guide;
    g_guidedetailindex = step;
    g_guideinprocess = true;
  }
};

TEST_F(GuideProgressTest, AFinishedGuideIsARowOfItsNumberWhoeverWroteIt) {
  EXPECT_FALSE(isGuideFinished(3));
  finishGuide(3);
  EXPECT_TRUE(isGuideFinished(3));
  EXPECT_FALSE(isGuideFinished(13)) << "a grant marker is a number of its own";
}

// Restarting overwrites the running guide's index and step; guide 3 at step 7 is lost and guide 1
// begins at step 0. Once guide 1 has its finished row, the same call returns false and changes
// neither.
TEST_F(GuideProgressTest, TheHubRestartsGuideOneWhateverRunsUntilItIsFinished) {
  running(3, 7);
  EXPECT_TRUE(startHomeGuide());
  EXPECT_EQ(g_guideindex, 1);
  EXPECT_EQ(g_guidedetailindex, 0);
  EXPECT_TRUE(g_guideinprocess);

  finishGuide(1);
  running(3, 7);
  EXPECT_FALSE(startHomeGuide());
  EXPECT_EQ(g_guideindex, 3) << "the running guide is left alone";
  EXPECT_EQ(g_guidedetailindex, 7);
}

TEST_F(GuideProgressTest, TheFirstUnfinishedGuideTheNewLevelReachesStarts) {
  EXPECT_EQ(startLevelTriggeredGuide(3), 0);
  EXPECT_FALSE(g_guideinprocess);
  EXPECT_EQ(startLevelTriggeredGuide(7), 2) << "an older guide that never ran comes first";
  EXPECT_TRUE(g_guideinprocess);
  EXPECT_EQ(g_guideindex, 2);
  EXPECT_EQ(g_guidedetailindex, 0);
  EXPECT_EQ(startLevelTriggeredGuide(7), 0) << "nothing starts while a guide runs";
  // Both lines are needed to move on: the cleared flag lets a guide start at all, and the finished
  // row makes the search pass over guide 2 and find guide 4.
  g_guideinprocess = false;
  finishGuide(2);
  EXPECT_EQ(startLevelTriggeredGuide(7), 4);
  g_guideinprocess = false;
  finishGuide(4);
  EXPECT_EQ(startLevelTriggeredGuide(7), 0);
}

}  // namespace
