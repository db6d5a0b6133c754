// The parameter globals start where a screen opened before anything chose a
// level reads a real row: main line, chapter 1, level 1, beast 1, line-up 1;
// and no guide runs.
#include <gtest/gtest.h>

#include "src/core/GameKinds.h"
#include "src/rules/GameGlobals.h"

namespace {

TEST(GameGlobals, AFreshStartPointsAtTheFirstMainLineLevelWithNoGuideRunning) {
  g_currentfubentype = 9;
  g_currentchapter = 0;
  g_currentlevel = 0;
  g_currentrichangflag = 0;
  g_currentzhenrong = 0;
  g_levelsaodang = true;
  g_guideindex = 7;
  g_guidedetailindex = 3;
  g_guideinprocess = true;
  resetGameGlobals();
  EXPECT_EQ(g_currentfubentype, LevelType::MainLine);
  EXPECT_EQ(g_currentchapter, 1);
  EXPECT_EQ(g_currentlevel, 1);
  EXPECT_EQ(g_currentrichangflag, 1);
  EXPECT_EQ(g_currentzhenrong, 1);
  EXPECT_FALSE(g_levelsaodang);
  EXPECT_EQ(g_guideindex, 1);
  EXPECT_EQ(g_guidedetailindex, 0);
  EXPECT_FALSE(g_guideinprocess);
}

}  // namespace
