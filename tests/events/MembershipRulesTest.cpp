// The membership allowance: every tier held pays its own allowance once a
// day, independently of the others.
#include "src/events/MembershipRules.h"

#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/RedDots.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;

// Fixture for the allowance tests. GameTest supplies the player, and stock reads the saved amount
// again on each call, so a test must keep its own copy of a value before a claim if it wants to
// compare.
class MembershipRulesTest : public support::GameTest {
 protected:
  int stock(int kind) { return eventtest::stock(playerId, kind); }
};

TEST_F(MembershipRulesTest, EachTierPaysItsAllowance) {
  // A heroCardId of 0 means the tier pays no hero fragments. Tier 3 is therefore expected to have
  // three rewards and tiers 1 and 2 four.
  struct Case {
    int tier;
    int yuanbao, silver, vipExp, heroCardId;
  } cases[] = {{1, 8000, 8000000, 200, 68}, {2, 3000, 3000000, 80, 60}, {3, 500, 500000, 30, 0}};
  for (const Case& c : cases) {
    const MembershipTierRow row = membershipAllowance(c.tier);
    // Asserts the size first, because the indexed reads below would run past the end of a shorter
    // list.
    ASSERT_EQ(row.allowance.size(), c.heroCardId ? 4u : 3u) << c.tier;
    EXPECT_EQ(row.allowance[0].count, c.yuanbao);
    EXPECT_EQ(row.allowance[1].count, c.silver);
    EXPECT_EQ(row.allowance[2].itemId, ResourceKind::VipExp);
    EXPECT_EQ(row.allowance[2].count, c.vipExp);
    if (c.heroCardId) {
      EXPECT_EQ(row.allowance[3].itemId, ResourceKind::HeroFragments);
      // The card that the fragments belong to travels in the level field, while count holds how
      // many there are.
      EXPECT_EQ(row.allowance[3].level, c.heroCardId);
      EXPECT_EQ(row.allowance[3].count, 10);
    }
  }
}

TEST_F(MembershipRulesTest, TiersOneAndThreeHeldAreClaimedOnceEachADay) {
  EXPECT_FALSE(yongjiuhuiyuanShouldHasHongDian(playerId));
  EXPECT_EQ(claimMembership(1, playerId).outcome, MembershipClaim::NotHeld);
  // The month membership is tier 1 and the life membership is tier 3. Tier 2 stays unheld, so its
  // claim must still be refused.
  player().grant(ResourceKind::MembershipMonth, 1).grant(ResourceKind::MembershipLife, 1);
  EXPECT_TRUE(yongjiuhuiyuanShouldHasHongDian(playerId));
  EXPECT_EQ(claimMembership(2, playerId).outcome, MembershipClaim::NotHeld);

  // Read before either claim, since the later checks compare against these starting amounts.
  const int silver = stock(ResourceKind::Silver), fragments = eventtest::cardColumn(playerId, 68, "suipian");
  const MembershipResult three = claimMembership(3, playerId);
  ASSERT_EQ(three.outcome, MembershipClaim::Claimed);
  EXPECT_EQ(three.rewards.size(), 3u);
  EXPECT_EQ(stock(ResourceKind::Silver), silver + 500000);
  EXPECT_TRUE(yongjiuhuiyuanShouldHasHongDian(playerId)) << "tier 1 is still to claim";
  EXPECT_EQ(claimMembership(3, playerId).outcome, MembershipClaim::AlreadyClaimed);

  const MembershipResult one = claimMembership(1, playerId);
  ASSERT_EQ(one.outcome, MembershipClaim::Claimed);
  EXPECT_EQ(one.rewards.size(), 4u);
  EXPECT_EQ(eventtest::cardColumn(playerId, 68, "suipian"), fragments + 10);
  EXPECT_FALSE(yongjiuhuiyuanShouldHasHongDian(playerId));
  // Tier 3 paid 500000 and tier 1 paid 8000000, which makes 8500000. The repeated tier 3 claim
  // would have added another 500000.
  EXPECT_EQ(stock(ResourceKind::Silver), silver + 8500000) << "the refused claim paid nothing";

  // Rows are ordered by tier from index 0, so rows[0] is tier 1 and rows[2] is tier 3.
  const auto rows = getMembership(playerId);
  EXPECT_TRUE(rows[0].claimedToday);
  EXPECT_FALSE(rows[1].claimable());
  EXPECT_EQ(rows[1].held, 0);
  // The new day clears the claimed mark but leaves the memberships held, so both tiers can be
  // claimed again.
  resetDataRecordToNewDay(playerId, "2017-11-02 00:00:00");
  EXPECT_TRUE(getMembership(playerId)[0].claimable());
  EXPECT_TRUE(getMembership(playerId)[2].claimable());
}

TEST_F(MembershipRulesTest, TheVipExperienceOfAClaimCanRaiseTheVipLevel) {
  player().grant(ResourceKind::MembershipMonth, 1);
  const int vip = stock(ResourceKind::VipLevel);
  ASSERT_EQ(claimMembership(1, playerId).outcome, MembershipClaim::Claimed);
  // Exactly the 200 that tier 1 pays: from a start of zero, raising the level deducts no
  // experience.
  EXPECT_EQ(stock(ResourceKind::VipExp), 200);
  EXPECT_GT(stock(ResourceKind::VipLevel), vip) << "200 experience passes the first VIP step";
}

}  // namespace
