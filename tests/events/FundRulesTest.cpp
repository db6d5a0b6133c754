// The yuanbao fund: bought once by a holder of tier 1 or 2, then paid row by
// row in order of level as the protagonist's fund level rises.
#include "src/events/FundRules.h"

#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "src/core/GameKinds.h"
#include "src/ui/RedDots.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;

// The fund is one task row: finishnumber is the stored level, targetnumber the level of the next
// row to pay and bonusnumber the level of the last row paid.
class FundRulesTest : public support::GameTest {
 protected:
  int yuanbao() { return eventtest::stock(playerId, ResourceKind::Yuanbao); }
  // Grants the difference, which is negative when the player holds more than n.
  void setYuanbao(int n) { player().grant(ResourceKind::Yuanbao, n - yuanbao()); }
  // The fund held, the progress at `level`, rows up to `paidLevel` paid.
  void held(int level, int paidLevel, int target = 10) {
    // A target other than 0 is what marks the fund as held; 10 is the level of the first row.
    eventtest::setTask(playerId, TaskType::Fund, level, target, paidLevel);
    playerColumns("level=" + std::to_string(level));
  }
  // The states of the first `rows` rows; the rest are left out to keep the expected lists short.
  std::vector<FundRowState> states(int rows) {
    std::vector<FundRowState> out;
    for (const FundRow& r : getFund(playerId).rows)
      if (static_cast<int>(out.size()) < rows) out.push_back(r.state);
    return out;
  }
};

// The cases share one player, so each must leave no tier behind. The only purchase comes last,
// because the fund stays held afterwards.
TEST_F(FundRulesTest, OnlyAHolderOfTierOneOrTwoWithFiveThousandYuanbaoBuysAndOnlyOnce) {
  struct Case {
    int tier;  // ResourceKind of the tier held, 0 for none
    int yuanbao;
    FundBuy want;
  } cases[] = {
      {0, 5000, FundBuy::NotMember},
      {ResourceKind::MembershipLife, 9000, FundBuy::NotMember},  // tier 3 does not qualify
      {ResourceKind::MembershipMonth, 4999, FundBuy::NotEnoughYuanbao},
      {ResourceKind::MembershipYear, 5000, FundBuy::Bought},
  };
  for (const Case& c : cases) {
    if (c.tier) player().grant(c.tier, 1);
    setYuanbao(c.yuanbao);
    // Membership is checked apart from the price: 9000 yuanbao does not help a holder of tier 3,
    // and 4999 is one short for a holder of tier 1.
    EXPECT_EQ(buyFund(playerId), c.want) << c.tier;
    const bool bought = c.want == FundBuy::Bought;
    EXPECT_EQ(yuanbao(), bought ? c.yuanbao - 5000 : c.yuanbao) << c.tier;
    EXPECT_EQ(getFund(playerId).held, bought) << c.tier;
    // Takes the tier back, or the next case would run with two.
    if (c.tier) player().grant(c.tier, -1);
  }
  EXPECT_EQ(eventtest::taskColumn(playerId, TaskType::Fund, "targetnumber"), 10) << "the first row's level";

  // Held already: a second purchase is refused and charges nothing.
  player().grant(ResourceKind::MembershipMonth, 1);
  // A member with more than enough yuanbao, so only the fund already held can cause the refusal.
  setYuanbao(20000);
  EXPECT_EQ(buyFund(playerId), FundBuy::AlreadyHeld);
  EXPECT_EQ(yuanbao(), 20000);
}

TEST_F(FundRulesTest, RowsPayInOrderOfLevelAndTheLastLeavesTheTargetAtTwoHundred) {
  constexpr FundRowState C = FundRowState::Claimable, D = FundRowState::Claimed, N = FundRowState::NotDue;
  // Level 30 makes the rows of levels 10, 20 and 30 due, and the fourth not.
  held(30, 0);
  EXPECT_EQ(states(4), (std::vector<FundRowState>{C, C, C, N}));
  EXPECT_TRUE(yuanbaojijinShouldHasHongDian(playerId));
  const int before = yuanbao();
  // Row 3 is due, but rows 1 and 2 before it are unpaid.
  EXPECT_EQ(claimFund(3, playerId).outcome, FundClaim::OutOfOrder);
  // Row 4 has unpaid rows before it as well, yet the answer is NotDue: the level is judged ahead
  // of the order.
  EXPECT_EQ(claimFund(4, playerId).outcome, FundClaim::NotDue);
  EXPECT_EQ(yuanbao(), before);

  const FundClaimResult first = claimFund(1, playerId);
  ASSERT_EQ(first.outcome, FundClaim::Claimed);
  EXPECT_EQ(first.reward.count, 2000);
  EXPECT_EQ(yuanbao(), before + 2000);
  EXPECT_EQ(states(4), (std::vector<FundRowState>{D, C, C, N}));
  EXPECT_EQ(claimFund(1, playerId).outcome, FundClaim::AlreadyClaimed);
  // The target moves on to the level of row 2.
  EXPECT_EQ(eventtest::taskColumn(playerId, TaskType::Fund, "targetnumber"), 20);

  // Only the player's level is raised, not the stored progress; the claims must go by the higher
  // of the two.
  playerColumns("level=200");
  // Ascending, since each row needs the one before it paid.
  for (int row = 2; row <= 11; ++row) EXPECT_EQ(claimFund(row, playerId).outcome, FundClaim::Claimed) << row;
  EXPECT_EQ(eventtest::taskColumn(playerId, TaskType::Fund, "targetnumber"), 200);
  // The last row is that of level 120. No row follows it, so the target rests at 200 instead of a
  // row's level.
  EXPECT_EQ(eventtest::taskColumn(playerId, TaskType::Fund, "bonusnumber"), 120);
  for (const FundRow& r : getFund(playerId).rows) EXPECT_EQ(r.state, D) << r.row;
  // The level of 200 does reach the resting target of 200, but with every row paid there must be
  // no dot.
  EXPECT_FALSE(yuanbaojijinShouldHasHongDian(playerId));
}

TEST_F(FundRulesTest, TheFundLevelIsTheLevelOrTwoHundredAndTheRebirthsAndNeverFalls) {
  struct Case {
    int level, rebirths, stored;
    int fundLevel;
  } cases[] = {{5, 0, 0, 5}, {45, 0, 0, 45}, {3, 1, 0, 201}, {10, 0, 201, 201}};  // the last: the stored value stays
  for (const Case& c : cases) {
    // The target of 0 leaves the fund not held, which the checks after the loop rely on.
    eventtest::setTask(playerId, TaskType::Fund, c.stored, 0, 0);
    playerColumns("level=" + std::to_string(c.level) + ",zhuansheng=" + std::to_string(c.rebirths));
    // One rebirth at level 3 counts as 200 + 1 = 201, whatever the level. A stored 201 outweighs a
    // current level of 10.
    EXPECT_EQ(getFund(playerId).fundLevel, c.fundLevel) << c.level << "/" << c.rebirths;
    EXPECT_EQ(eventtest::taskColumn(playerId, TaskType::Fund, "finishnumber"), c.stored) << "a read stores nothing";
  }
  // Not held: every row says so and nothing pays.
  for (const FundRow& r : getFund(playerId).rows) EXPECT_EQ(r.state, FundRowState::NotHeld);
  // The fund level is still 201 from the last case, so it is not the level that stops this claim.
  EXPECT_EQ(claimFund(1, playerId).outcome, FundClaim::NotHeld);
}

}  // namespace
