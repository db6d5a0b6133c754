// The guide's script: every guide has the steps its lesson needs and ends as
// the lesson does (the guided fight, a closing step, or a mode's screen), and
// each conversation takes its rows of the dialogue table.
#include <gtest/gtest.h>

#include "src/home/GuideScript.h"

namespace {

using guide::Content;
using guide::Tap;

TEST(GuideScript, EachGuideRunsItsStepsAndEndsWhereItShould) {
  struct Case {
    int guide, steps;
    Tap lastTap;  // the last step's tap; None for a closing step
  } cases[] = {
      {1, 9, Tap::FinishNotifyStay}, {11, 12, Tap::NotifyFinish}, {2, 9, Tap::NotifyFinish},
      {3, 12, Tap::NotifyFinish},    {4, 10, Tap::NotifyFinish},  {5, 7, Tap::None},
      {6, 6, Tap::None},             {7, 8, Tap::None},           {8, 3, Tap::FinishOpen},
      {9, 3, Tap::FinishOpen},       {10, 3, Tap::FinishOpen},    {15, 3, Tap::FinishOpen},
      {16, 3, Tap::FinishOpen},      {17, 3, Tap::FinishOpen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guide);
    for (int s = 0; s < c.steps; ++s) {
      const auto step = guide::stepOf(c.guide, s);
      ASSERT_TRUE(step) << "step " << s;
      if (step->content == Content::Conversation) {
        EXPECT_LE(step->dialogFirst, step->dialogLast) << "step " << s;
      }
    }
    EXPECT_FALSE(guide::stepOf(c.guide, c.steps)) << "nothing past the last step";
    const auto last = guide::stepOf(c.guide, c.steps - 1);
    EXPECT_EQ(last->tap, c.lastTap);
    if (c.lastTap == Tap::None) {
      EXPECT_EQ(last->content, Content::Closing);
    }
  }
  for (int unused : {0, 12, 13, 14, 18}) {
    EXPECT_FALSE(guide::stepOf(unused, 0)) << unused;
  }
  EXPECT_FALSE(guide::stepOf(1, -1));
}

TEST(GuideScript, ConversationsTakeTheirRowsOfTheDialogueTable) {
  struct Case {
    int guide, step, first, last;
  } cases[] = {{1, 0, 10, 13},  {11, 0, 17, 20}, {11, 4, 21, 24}, {11, 7, 25, 27}, {2, 0, 28, 30},
               {2, 4, 31, 33},  {3, 0, 34, 35},  {3, 2, 36, 39},  {3, 7, 40, 41},  {4, 0, 42, 43},
               {4, 5, 44, 46},  {5, 0, 47, 49},  {5, 5, 50, 51},  {6, 0, 52, 53},  {6, 4, 54, 57},
               {7, 1, 58, 61},  {7, 6, 62, 63},  {8, 0, 64, 66},  {9, 0, 67, 69},  {10, 0, 70, 72},
               {15, 0, 73, 77}, {16, 0, 78, 82}, {17, 0, 83, 87}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.guide << "/" << c.step);
    const auto step = guide::stepOf(c.guide, c.step);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->content, Content::Conversation);
    EXPECT_EQ(step->dialogFirst, c.first);
    EXPECT_EQ(step->dialogLast, c.last);
  }
}

}  // namespace
