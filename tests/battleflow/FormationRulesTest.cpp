/*
 * Checks moves within a line-up, the strip of fielded heroes and the heads shown for them, against
 * a real save. Heroes are placed through player(), the rule functions are called, and the stored
 * positions are read back through lineup().
 */
#include "src/battleflow/FormationRules.h"

#include <gtest/gtest.h>

#include "src/core/DataBaseHelper.h"
#include "src/rules/GameDataHelper.h"
#include "tests/support/GameTest.h"

namespace {

using GameDataHelper::FormationMove;

class FormationRulesTest : public support::GameTest {
 protected:
  // Gives nine card ids in position order, with 0 for an empty place, so position 5 is index 4.
  std::vector<int> lineup(int n = 1) { return GameDataHelper::getZhenRongCardIds(n, playerId); }
};

TEST_F(FormationRulesTest, ADropMovesOrSwapsAndStoresBothOrNeither) {
  player().card(2).card(17).card(5).field(2, 1).field(17, 5).field(5, 2, 2);
  struct Case {
    const char* what;
    int lineup, from, to;
    FormationMove outcome;
    std::vector<int> after;
  };
  // The cases build on each other in one save: card 2 goes from 1 to 9, then swaps with card 17 at
  // 5, and the next three must leave that result alone. Changing their order changes the expected
  // lists.
  const Case cases[] = {
      {"onto an empty position", 1, 1, 9, FormationMove::Moved, {0, 0, 0, 0, 17, 0, 0, 0, 2}},
      {"onto another hero", 1, 9, 5, FormationMove::Swapped, {0, 0, 0, 0, 2, 0, 0, 0, 17}},
      {"onto its own cell", 1, 5, 5, FormationMove::Unchanged, {0, 0, 0, 0, 2, 0, 0, 0, 17}},
      {"from an empty cell", 1, 1, 2, FormationMove::Unchanged, {0, 0, 0, 0, 2, 0, 0, 0, 17}},
      {"outside the grid", 1, 5, 10, FormationMove::Unchanged, {0, 0, 0, 0, 2, 0, 0, 0, 17}},
      {"another line-up's column", 2, 2, 7, FormationMove::Moved, {0, 0, 0, 0, 0, 0, 5, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GameDataHelper::moveLineupHero(c.lineup, c.from, c.to, playerId), c.outcome);
    EXPECT_EQ(lineup(c.lineup), c.after);
  }
  EXPECT_EQ(lineup(1), (std::vector<int>{0, 0, 0, 0, 2, 0, 0, 0, 17})) << "line-up 1 untouched by line-up 2";
}

TEST_F(FormationRulesTest, TheStripTakesHeroesInPositionOrderAndSlotsByLevel) {
  player().card(2).card(17).card(5).field(2, 9).field(17, 3).field(5, 5);
  struct Case {
    int level, rebirths, usable;
  };
  // Slots open with the level, 2 at level 1, 4 at 13 and 6 at 35, but one rebirth opens all six
  // even at level 2.
  for (const Case c : {Case{1, 0, 2}, Case{13, 0, 4}, Case{35, 0, 6}, Case{2, 1, 6}}) {
    player().set("level", std::to_string(c.level)).set("zhuansheng", std::to_string(c.rebirths));
    const GameDataHelper::LineupStrip s = GameDataHelper::getLineupStrip(1, playerId);
    EXPECT_EQ(s.usableSlots, c.usable) << c.level;
    ASSERT_EQ(s.heroes.size(), 3u);
    // The cards stand at 9, 3 and 5, so position order is 17, 5, 2, which differs from the order
    // they were added in.
    EXPECT_EQ(s.heroes[0].cardId, 17);
    EXPECT_EQ(s.heroes[1].cardId, 5);
    EXPECT_EQ(s.heroes[2].cardId, 2);
  }
}

// A copy of a card (a later row of the same hero) does not change its head:
// the card's first row gives the grade and the stars.
TEST_F(FormationRulesTest, AHeadShowsTheFirstRowOfItsCard) {
  player().card(2).card(17).field(2, 1).field(17, 2);
  // Must come before the copies are inserted: the condition matches by card id, so run later it
  // would change the copies as well and the test could no longer tell the rows apart.
  DataBaseHelper::executeStatement("update TBbbB set pinjie=6, starlevel=3 where playerid=" + std::to_string(playerId) +
                                   " and cardid=17");
  for (int copy = 0; copy < 2; ++copy)
    DataBaseHelper::executeStatement(
        "insert into TBbbB(playerid,cardid,level,pinjie,starlevel,osts) values(" + std::to_string(playerId) +
        ",17,1,9,5,1)");
  const std::vector<GameDataHelper::HeroHead> heads = GameDataHelper::getLineupHeads(1, playerId);
  ASSERT_EQ(heads.size(), 9u);
  EXPECT_EQ(heads[1].cardId, 17);
  EXPECT_EQ(heads[1].grade, 6);
  EXPECT_EQ(heads[1].stars, 3);
  EXPECT_EQ(heads[0].cardId, 2);
  EXPECT_EQ(heads[2].cardId, 0) << "an empty position";
  EXPECT_EQ(heads[2].grade, 0);
}

// A second store that the save refuses takes the first back with it, and
// the move reports no change, so the strip shows what is stored.
TEST_F(FormationRulesTest, AMoveTheSaveRefusesReportsNoChangeAndMovesNobody) {
  player().card(2).card(17).field(2, 1).field(17, 5);
  // The trigger refuses card 17 alone, so the store for card 2 can succeed. An abort undoes just
  // its own statement, which leaves it to the move to take the other store back.
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger refuse before update of companyno1 on TBbbB when new.cardid=17 "
      "begin select raise(abort, 'full'); end"));
  EXPECT_EQ(GameDataHelper::moveLineupHero(1, 1, 5, playerId), FormationMove::Unchanged);
  EXPECT_EQ(lineup(), (std::vector<int>{2, 0, 0, 0, 17, 0, 0, 0, 0}));
}

}  // namespace
