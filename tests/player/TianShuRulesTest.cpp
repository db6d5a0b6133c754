// Meridian training on the shipped price and bonus tables.
#include <gtest/gtest.h>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/player/TianShuRules.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;

// Trains a player's meridians against the price and bonus tables, then compares the outcome with
// the stored level and stocks. The tests write jingmailevel directly to reach a stage, and read it
// back from the database instead of trusting the returned result.
class TianShuRulesTest : public support::GameTest {
 protected:
  // Grants the difference to what is held, which may be negative, so the stock ends at exactly
  // count.
  void setStock(int kind, int64_t count) { player().grant(kind, static_cast<int>(count - held().stock(kind))); }
  int level() { return DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "jingmailevel"); }
};

TEST_F(TianShuRulesTest, TitlesAndDotsFollowTheLevelInStagesOfEight) {
  // The title is level / 8 and the dots are the remainder: 97 is 12 * 8 + 1. At 104 the next title
  // stays 13 and all 8 dots are shown instead of 0.
  struct Case { int level, title, next, dots; const char* dotFrame; } cases[] = {
      {0, 0, 1, 0, "chenghao1.png"},  {7, 0, 1, 7, "chenghao1.png"},  {8, 1, 2, 0, "chenghao2.png"},
      {40, 5, 6, 0, "chenghao4.png"}, {97, 12, 13, 1, "chenghao7.png"}, {104, 13, 13, 8, "chenghao7.png"},
  };
  for (const Case& c : cases) {
    player().set("jingmailevel", std::to_string(c.level));
    const MeridianFigures f = getMeridianFigures(playerId);
    EXPECT_EQ(f.title, c.title) << c.level;
    EXPECT_EQ(f.nextTitle, c.next) << c.level;
    EXPECT_EQ(f.dots, c.dots) << c.level;
    // In these cases the picture number is nextTitle / 2 + 1, so 6 gives 4 and 13 gives 7.
    EXPECT_EQ(getChengHaoIconFrame(f.nextTitle), c.dotFrame) << c.level;
  }
}

TEST_F(TianShuRulesTest, TheBonusShownIsTheNextRowClampedToTheTable) {
  player().set("jingmailevel", "0");
  MeridianFigures f = getMeridianFigures(playerId);
  EXPECT_EQ(f.act, g_tianshuxiaoguocsvhelper->getIntDataByIDandTitle(1, "Act"));
  player().set("jingmailevel", "900");
  f = getMeridianFigures(playerId);
  const int last = g_tianshuxiaoguocsvhelper->getRowLength() - 1;
  EXPECT_EQ(f.hp, g_tianshuxiaoguocsvhelper->getIntDataByIDandTitle(last, "Hp"));
}

TEST_F(TianShuRulesTest, PiecesAreTestedFirstAndAStepTakesExactlyItsPrice) {
  player().set("jingmailevel", "0");
  const MeridianFigures f = getMeridianFigures(playerId);
  // The cases below hold one less than each price, which needs prices above zero.
  ASSERT_GT(f.pieceCost, 0);
  ASSERT_GT(f.silverCost, 0);
  // The first case lacks both goods and must name the pieces. The refused cases leave the level at
  // 0, so the prices read above hold for all three.
  struct Case { int64_t pieces, silver; Training want; int levelAfter; } cases[] = {
      {f.pieceCost - 1, 0, Training::NotEnoughPieces, 0},
      {f.pieceCost, f.silverCost - 1, Training::NotEnoughSilver, 0},
      {f.pieceCost, f.silverCost, Training::Trained, 1},
  };
  for (const Case& c : cases) {
    setStock(ResourceKind::BookPieces, c.pieces);
    setStock(ResourceKind::Silver, c.silver);
    EXPECT_EQ(trainMeridian(playerId), c.want) << c.pieces << "/" << c.silver;
    EXPECT_EQ(level(), c.levelAfter);
  }
  EXPECT_EQ(held().stock(ResourceKind::BookPieces), 0);
  EXPECT_EQ(held().stock(ResourceKind::Silver), 0);
}

TEST_F(TianShuRulesTest, TheHighestTitleRefusesTheButtonButNotTheGuide) {
  player().set("jingmailevel", "104");
  setStock(ResourceKind::BookPieces, 100000);
  setStock(ResourceKind::Silver, 10000000);
  EXPECT_EQ(trainMeridian(playerId), Training::HighestTitle);
  EXPECT_EQ(level(), 104);
  player().set("jingmailevel", "103");
  EXPECT_EQ(trainMeridian(playerId), Training::Trained) << "the step from 103 reaches 104";
  EXPECT_EQ(level(), 104);
}

}  // namespace
