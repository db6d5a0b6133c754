// The hero list's sections, recruiting and line-up membership.
#include "src/heroes/HeroListRules.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using namespace GameDataHelper;
using heroes_test::HeroFixture;

// Runs the hero list rules straight against database rows, with no screen open. Each test sets
// card columns and line-up places through the fixture, calls a list, recruit or line-up function,
// and compares the rows, result codes or stored columns that come back. The tests start from
// heroes 1 to 3 at powers 500, 900 and 700, so order by power (2, 3, 1) differs from order by id.
class HeroListRulesTest : public HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::SetUp();
    setPlayerLevel(40);
    player().card(1).card(2).card(3);
    setCard("zhanli", 500, 1);
    setCard("zhanli", 900, 2);
    setCard("zhanli", 700, 3);
  }
  // Keeps the list's order and its repeats, so one comparison checks membership, sorting and
  // copies together.
  static std::vector<int> ids(const std::vector<HeroListRow>& rows) {
    std::vector<int> out;
    for (const HeroListRow& r : rows) out.push_back(r.cardId);
    return out;
  }
};

TEST_F(HeroListRulesTest, SectionsFollowTheModeAndTheLineup) {
  player().field(2, 1);
  setCard("qijudead", 1, 3);
  HeroList browse = getHeroList(kBrowseHeroes, 1, playerId);
  EXPECT_EQ(ids(browse.owned), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(browse.lineupIds[0], 2);
  EXPECT_TRUE(browse.inLineup(2));
  EXPECT_FALSE(browse.missing.empty());
  // Hero 2 already stands in line-up 1, so filling leaves it out of the owned rows, and inLineup
  // answers false for it in this mode.
  HeroList fill = getHeroList(kFillLineup, 1, playerId);
  EXPECT_EQ(ids(fill.owned), (std::vector<int>{3, 1})) << "the fallen flag counts only for the chess line-up";
  EXPECT_FALSE(fill.inLineup(2));
  // Hero 2 is placed in line-up 1, not 4, so it is offered here, while hero 3 moves to the fallen
  // section.
  HeroList chess = getHeroList(kReplaceInLineup, 4, playerId);
  EXPECT_EQ(ids(chess.owned), (std::vector<int>{2, 1}));
  EXPECT_EQ(ids(chess.fallen), (std::vector<int>{3}));
  EXPECT_TRUE(getHeroList(kBrowseHeroes, 4, playerId).fallen.empty());
}

// Equal power: the lower card id first, and of two rows of one card (a copy)
// the earlier row.
TEST_F(HeroListRulesTest, EqualPowerGoesByCardThenRow) {
  player().card(4);
  // Hero 4 now ties with hero 3 at 700; the rows inserted next add a copy of 3 at 700 and one of 1
  // at 900, which ties with hero 2.
  setCard("zhanli", 700, 4);
  for (const auto& [card, power] : std::vector<std::pair<int, int>>{{3, 700}, {1, 900}}) {
    ASSERT_TRUE(DataBaseHelper::executeStatement(core::textf(
        "insert into TBbbB(playerid,cardid,level,starlevel,pinjie,zhanli,osts) values(%i,%i,1,1,0,%i,1)", playerId,
        card, power)));
  }
  const HeroList list = getHeroList(kBrowseHeroes, 1, playerId);
  EXPECT_EQ(ids(list.owned), (std::vector<int>{1, 2, 3, 3, 4, 1}));
  ASSERT_EQ(list.owned.size(), 6u);
  // Both rows give card id 3, so only their row ids can show which came first.
  EXPECT_LT(list.owned[2].id, list.owned[3].id) << "the card's own row before its copy";
  EXPECT_EQ(list.owned[5].zhanli, 500);
}

// What a screen counts before reading and the runs it reads make up the
// whole list, in every mode and line-up.
TEST_F(HeroListRulesTest, CountsAndRunsMakeUpTheWholeList) {
  player().card(4).card(5).field(2, 1).field(3, 4, 4).field(4, 2, 4);
  setCard("qijudead", 1, 5);
  setCard("qijudead", 1, 1);
  setCard("zhanli", 900, 5);  // a tie with card 2
  setCard("zhanli", 600, 4);
  struct Case {
    int mode, lineup;
  };
  const Case cases[] = {{kBrowseHeroes, 1}, {kBrowseHeroes, 4}, {kFillLineup, 1}, {kFillLineup, 4},
                        {kReplaceInLineup, 4}, {kReplaceInLineup, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(core::textf("mode %i line-up %i", c.mode, c.lineup));
    const HeroList whole = getHeroList(c.mode, c.lineup, playerId);
    const HeroListShape shape = getHeroListShape(c.mode, c.lineup, playerId);
    EXPECT_EQ(shape.lineupIds, whole.lineupIds);
    // Indexed by the HeroSection value, so this order has to match the enum's.
    const std::vector<HeroListRow>* sections[] = {&whole.owned, &whole.fallen, &whole.missing};
    for (HeroSection section : {HeroSection::Owned, HeroSection::Fallen, HeroSection::Missing}) {
      const std::vector<HeroListRow>& rows = *sections[static_cast<int>(section)];
      EXPECT_EQ(shape.counts[static_cast<size_t>(section)], static_cast<int>(rows.size()));
      std::vector<HeroListRow> runs;
      // Reads on past the end: five rows are asked for from 0, 2, 4 and 6, and the last run must
      // add nothing. An empty section is still asked once.
      for (int from = 0; from < static_cast<int>(rows.size()) + 2; from += 2)
        for (HeroListRow& r : getHeroListRows(c.mode, c.lineup, section, from, 2, playerId))
          runs.push_back(std::move(r));
      ASSERT_EQ(runs.size(), rows.size());
      for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(runs[i].id, rows[i].id) << i;
        EXPECT_EQ(runs[i].level, rows[i].level) << i;
        EXPECT_EQ(runs[i].name, rows[i].name) << i;
        EXPECT_EQ(runs[i].recruitNeed, rows[i].recruitNeed) << i;
        EXPECT_TRUE(runs[i].read) << i;
      }
    }
  }
  EXPECT_EQ(ids(getHeroList(kBrowseHeroes, 1, playerId).owned), (std::vector<int>{2, 5, 3, 4, 1}));
  // Heroes 5 and 1 carry the fallen flag and stay sorted by power, 900 before 500.
  const HeroList chess = getHeroList(kFillLineup, 4, playerId);
  EXPECT_EQ(ids(chess.owned), (std::vector<int>{2})) << "3 and 4 stand in the chess line-up";
  EXPECT_EQ(ids(chess.fallen), (std::vector<int>{5, 1}));
  EXPECT_EQ(getHeroListShape(kBrowseHeroes, 4, playerId).lineupIds[3], 3);
}

TEST_F(HeroListRulesTest, RecruitingNeedsTheFragmentsAndSpendsNone) {
  const int card = 5;
  int need = 0;
  for (const HeroListRow& r : getHeroList(kBrowseHeroes, 1, playerId).missing)
    if (r.cardId == card) need = r.recruitNeed;
  // The need comes from the list, so the test follows the game data; a positive one also keeps
  // need - 1 from going below zero.
  ASSERT_GT(need, 0);
  setCard("suipian", need - 1, card);
  EXPECT_EQ(recruitHero(card, playerId), Recruit::FragmentsShort);
  EXPECT_EQ(cardCol("osts", card), 0);
  setCard("suipian", need, card);
  EXPECT_EQ(recruitHero(card, playerId), Recruit::Recruited);
  EXPECT_EQ(cardCol("osts", card), 1);
  EXPECT_EQ(cardCol("starlevel", card), 1);
  // The fragments still suffice, so the next call can be turned down only because the hero is
  // owned.
  EXPECT_EQ(cardCol("suipian", card), need);
  EXPECT_EQ(recruitHero(card, playerId), Recruit::AlreadyOwned);
}

TEST_F(HeroListRulesTest, JoiningTakesTheLowestFreePositionUntilThereIsNoRoom) {
  setPlayerLevel(1);
  const int allowance = getCanShangZhenShu(playerId);
  ASSERT_GE(allowance, 1);
  // An allowance of one or two leaves hero 3 as the one too many.
  ASSERT_LT(allowance, 3);
  for (int card = 1; card <= allowance; ++card) {
    EXPECT_EQ(joinLineup(card, 1, playerId), Join::Joined);
    EXPECT_EQ(lineupPosition(card, 1, playerId), card);
  }
  EXPECT_EQ(joinLineup(3, 1, playerId), Join::NoRoom);
  EXPECT_EQ(lineupPosition(3, 1, playerId), 0);
  for (int card = 1; card <= allowance; ++card) EXPECT_TRUE(leaveLineup(card, 1, playerId));
  EXPECT_EQ(getZhenRongCardIds(1, playerId), std::vector<int>(9, 0)) << "a line-up can be left empty";
}

TEST_F(HeroListRulesTest, ReplacingKeepsThePositionAndPlacingChecksIt) {
  player().field(1, 5, 2);
  // The new hero comes first, then the one it replaces: 3 takes over position 5 of line-up 2 and 1
  // drops to 0, which stands for no place.
  EXPECT_TRUE(replaceInLineup(3, 1, 2, playerId));
  EXPECT_EQ(lineupPosition(3, 2, playerId), 5);
  EXPECT_EQ(lineupPosition(1, 2, playerId), 0);
  EXPECT_TRUE(placeInLineup(2, 4, 4, playerId));
  EXPECT_EQ(cardCol("companyqiju", 2), 4);
  // Positions run from 1 to 9; 0 and 10 are the nearest values outside, and the column staying 0
  // shows that nothing was stored.
  EXPECT_FALSE(placeInLineup(1, 0, 1, playerId));
  EXPECT_FALSE(placeInLineup(1, 10, 1, playerId));
  EXPECT_EQ(cardCol("companyno1", 1), 0);
}

}  // namespace
