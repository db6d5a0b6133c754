// The hero list's sections, recruiting and line-up membership.
#include "src/heroes/HeroListRules.h"
#include "src/rules/GameDataHelper.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using namespace GameDataHelper;
using heroes_test::HeroFixture;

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
  HeroList fill = getHeroList(kFillLineup, 1, playerId);
  EXPECT_EQ(ids(fill.owned), (std::vector<int>{3, 1})) << "the fallen flag counts only for the chess line-up";
  EXPECT_FALSE(fill.inLineup(2));
  HeroList chess = getHeroList(kReplaceInLineup, 4, playerId);
  EXPECT_EQ(ids(chess.owned), (std::vector<int>{2, 1}));
  EXPECT_EQ(ids(chess.fallen), (std::vector<int>{3}));
  EXPECT_TRUE(getHeroList(kBrowseHeroes, 4, playerId).fallen.empty());
}

TEST_F(HeroListRulesTest, RecruitingNeedsTheFragmentsAndSpendsNone) {
  const int card = 5;
  int need = 0;
  for (const HeroListRow& r : getHeroList(kBrowseHeroes, 1, playerId).missing)
    if (r.cardId == card) need = r.recruitNeed;
  ASSERT_GT(need, 0);
  setCard("suipian", need - 1, card);
  EXPECT_EQ(recruitHero(card, playerId), Recruit::FragmentsShort);
  EXPECT_EQ(cardCol("osts", card), 0);
  setCard("suipian", need, card);
  EXPECT_EQ(recruitHero(card, playerId), Recruit::Recruited);
  EXPECT_EQ(cardCol("osts", card), 1);
  EXPECT_EQ(cardCol("starlevel", card), 1);
  EXPECT_EQ(cardCol("suipian", card), need);
  EXPECT_EQ(recruitHero(card, playerId), Recruit::AlreadyOwned);
}

TEST_F(HeroListRulesTest, JoiningTakesTheLowestFreePositionUntilThereIsNoRoom) {
  setPlayerLevel(1);
  const int allowance = getCanShangZhenShu(playerId);
  ASSERT_GE(allowance, 1);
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
  EXPECT_TRUE(replaceInLineup(3, 1, 2, playerId));
  EXPECT_EQ(lineupPosition(3, 2, playerId), 5);
  EXPECT_EQ(lineupPosition(1, 2, playerId), 0);
  EXPECT_TRUE(placeInLineup(2, 4, 4, playerId));
  EXPECT_EQ(cardCol("companyqiju", 2), 4);
  EXPECT_FALSE(placeInLineup(1, 0, 1, playerId));
  EXPECT_FALSE(placeInLineup(1, 10, 1, playerId));
  EXPECT_EQ(cardCol("companyno1", 1), 0);
}

}  // namespace
