// Who starts which guide of the new-player guide, and the finished marks.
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

TEST_F(GuideProgressTest, TheLevelMapStartsTheGuideOfItsExactProgress) {
  struct Case {
    int lastPassed;
    int finished;  // a guide already finished, 0 for none
    bool busy;     // another guide runs
    int started;   // 0: none starts
  } cases[] = {
      {0, 0, false, 0},  {1, 0, false, 11}, {2, 0, false, 0},  {5, 0, false, 3},   {6, 0, false, 0},
      {15, 0, false, 6}, {18, 0, false, 7}, {19, 0, false, 0}, {5, 3, false, 0},   {5, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lastpastlevel " << c.lastPassed << " finished " << c.finished
                                      << (c.busy ? " busy" : ""));
    resetGameGlobals();
    ASSERT_TRUE(DataBaseHelper::deleteDataByConditionString("TKkkK", "1=1"));
    player().set("lastpastlevel", std::to_string(c.lastPassed));
    if (c.finished) finishGuide(c.finished);
    if (c.busy) running(2, 4);
    EXPECT_EQ(startLevelMapGuide(playerId), c.started != 0);
    if (c.started) {
      EXPECT_EQ(g_guideindex, c.started);
      EXPECT_EQ(g_guidedetailindex, 0);
      EXPECT_TRUE(g_guideinprocess);
    } else {
      EXPECT_EQ(g_guideindex, c.busy ? 2 : 1);
    }
  }
}

TEST_F(GuideProgressTest, TheFirstUnfinishedGuideTheNewLevelReachesStarts) {
  EXPECT_EQ(startLevelTriggeredGuide(3), 0);
  EXPECT_FALSE(g_guideinprocess);
  EXPECT_EQ(startLevelTriggeredGuide(7), 2) << "an older guide that never ran comes first";
  EXPECT_TRUE(g_guideinprocess);
  EXPECT_EQ(g_guideindex, 2);
  EXPECT_EQ(g_guidedetailindex, 0);
  EXPECT_EQ(startLevelTriggeredGuide(7), 0) << "nothing starts while a guide runs";
  g_guideinprocess = false;
  finishGuide(2);
  EXPECT_EQ(startLevelTriggeredGuide(7), 4);
  g_guideinprocess = false;
  finishGuide(4);
  EXPECT_EQ(startLevelTriggeredGuide(7), 0);
}

}  // namespace
