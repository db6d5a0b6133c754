// What the guide's steps do to the player's data when they are drawn.
#include <gtest/gtest.h>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/home/GuideStepRules.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using core::textf;

class GuideStepRulesTest : public support::GameTest {
 protected:
  // The base class comes first, because clearLineups writes through the database for playerId.
  void SetUp() override {
    GameTest::SetUp();
    clearLineups();
  }
  // Puts 0, the value the tests read as "not placed", in both position columns for all of the
  // player's heroes. A failed ASSERT leaves only this helper, not the test that called it.
  void clearLineups() {
    for (const char* column : {"companyno1", "companyqiju"})
      ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TBbbB", column, "0",
                                                                   textf("playerid=%i", playerId)));
  }
  int positionOf(int card, const char* column = "companyno1") {
    return static_cast<int>(held().cardColumn(card, column));
  }
};

TEST_F(GuideStepRulesTest, TheLineUpFixPutsTheHeroInLineUpOne) {
  struct Case {
    const char* what;
    // Hero 17 may be among them, as in the case where it already stands at 5.
    std::vector<std::pair<int, int>> placed;  // (card, position) before
    int expected;  // hero 17's position after
    int benched;   // a hero that leaves the line-up, 0 for none
  } cases[] = {
      {"empty line-up", {}, 1, 0},
      {"a free position after the first", {{2, 1}}, 2, 0},
      {"the first free position, not the next", {{2, 2}}, 1, 0},
      {"already placed: nothing changes", {{2, 1}, {17, 5}}, 5, 0},
      {"full: in place of the hero at position 1", {{2, 1}, {1, 2}}, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearLineups();
    // Starts on another line-up, so the check for 1 below shows that the fix itself selects
    // line-up one.
    g_currentzhenrong = 3;
    for (const auto& [card, position] : c.placed) player().card(card).field(card, position);
    fixHeroInLineupOne(17, playerId);
    EXPECT_EQ(g_currentzhenrong, 1);
    EXPECT_EQ(positionOf(17), c.expected);
    // With heroes 2 and 1 at positions 1 and 2 the line-up is full, so hero 17 takes position 1
    // and hero 2 drops to 0.
    if (c.benched) {
      EXPECT_EQ(positionOf(c.benched), 0);
    }
    // Reading hero 17's own position would not reveal a second hero left on the same one; counting
    // the rows does.
    EXPECT_EQ(DataBaseHelper::getRowCountByConditionString(
                  "TBbbB", textf("playerid=%i and companyno1=%i", playerId, c.expected)),
              1) << "one hero on the position";
  }
}

// The slot is a rank, not a position: heroes at 2, 5 and 9 give slots 1, 2 and 3. A hero that is
// not placed gets the number of placed heroes, here 3.
TEST_F(GuideStepRulesTest, TheStripSlotCountsThePlacedHeroesUpToTheHero) {
  player().card(2).field(2, 2).card(17).field(17, 5).card(1).field(1, 9);
  EXPECT_EQ(heroStripSlot(2, 1, playerId), 1);
  EXPECT_EQ(heroStripSlot(17, 1, playerId), 2);
  EXPECT_EQ(heroStripSlot(1, 1, playerId), 3);
  EXPECT_EQ(heroStripSlot(3, 1, playerId), 3) << "not placed: past the last";
  EXPECT_EQ(heroStripSlot(17, 0, playerId), 1) << "no line-up 0: the first slot, never left of the strip";
}

// Each stock has a floor: 3 attack gems rise to 5, no defence gems become 5, and 9 life gems stay
// 9.
TEST_F(GuideStepRulesTest, TheTopUpRaisesPillsAndLevelOneGemsAndNeverLowersThem) {
  player().grant(ResourceKind::GradePill, 25).grant(ResourceKind::AttackGem, 3, 1).grant(ResourceKind::LifeGem, 9, 1);
  // Taken after the grant and before the top-up, so the comparison covers the top-up alone.
  const int pills = held().stock(ResourceKind::GradePill, 0);
  topUpGradeMaterials(playerId);
  EXPECT_EQ(held().stock(ResourceKind::GradePill, 0), pills) << "25 pills: none given";
  EXPECT_EQ(held().stock(ResourceKind::AttackGem, 1), 5);
  EXPECT_EQ(held().stock(ResourceKind::DefenceGem, 1), 5);
  EXPECT_EQ(held().stock(ResourceKind::LifeGem, 1), 9);
}

TEST_F(GuideStepRulesTest, TheTopUpOfANewPlayerGivesTwentyPills) {
  topUpGradeMaterials(playerId);
  EXPECT_EQ(held().stock(ResourceKind::GradePill, 0), 20);
}

// The first copy fills the chess column with positions 3 and 7. The second finds heroes there and
// must leave them.
TEST_F(GuideStepRulesTest, LineUpOneBecomesTheChessLineUpOnlyWhenThatIsEmpty) {
  player().card(2).field(2, 3).card(17).field(17, 7);
  copyLineupToChess(playerId);
  EXPECT_EQ(positionOf(2, "companyqiju"), 3);
  EXPECT_EQ(positionOf(17, "companyqiju"), 7);

  player().field(2, 0).field(2, 4);  // line-up 1 changes; the chess line-up holds heroes now
  copyLineupToChess(playerId);
  // Hero 2 now stands at 4 in line-up 1, so a copy that overwrote the chess line-up would read 4
  // here.
  EXPECT_EQ(positionOf(2, "companyqiju"), 3);
}

TEST_F(GuideStepRulesTest, GiftHeroesComeOnceUnderTheirMarker) {
  EXPECT_TRUE(grantGuideHeroesOnce(GuideMarker::GivenHeroes, {{17, 2}, {2, 3}}, playerId));
  EXPECT_TRUE(isGuideFinished(GuideMarker::GivenHeroes));
  // Read after the first gift, so any difference below could come only from the second call, which
  // must return false and give nothing.
  const int fragments = DataBaseHelper::getCellIntDataByConditionString(
      "TBbbB", "suipian", textf("playerid=%i and cardid=2", playerId));
  EXPECT_FALSE(grantGuideHeroesOnce(GuideMarker::GivenHeroes, {{17, 2}, {2, 3}}, playerId));
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "suipian",
                                                            textf("playerid=%i and cardid=2", playerId)),
            fragments);
}

}  // namespace
