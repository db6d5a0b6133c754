// VIP welfare over a new player's database: the rows open up to the VIP
// level, each pays its gift once a day and counts daily quest 7.
#include "src/events/VipWelfareRules.h"

#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/RedDots.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;

class VipWelfareRulesTest : public support::GameTest {
 protected:
  // Grants only the difference, since a grant adds to the level held: going from 3 to 10 grants 7.
  void vip(int level) { player().grant(ResourceKind::VipLevel, level - rules(playerId).vipLevel); }
  static VipWelfare rules(int id) { return getVipWelfare(id); }
  int stock(int kind) { return eventtest::stock(playerId, kind); }
};

TEST_F(VipWelfareRulesTest, RowsUpToTheVipLevelAreClaimableAndTheRestOnlyShowTheirGifts) {
  struct Case {
    int vip;
    int claimableUpTo;
  } cases[] = {{0, 0}, {3, 3}, {10, 10}};
  for (const Case& c : cases) {
    vip(c.vip);
    const VipWelfare w = getVipWelfare(playerId);
    // Rows run from VIP 0 to VIP 10, hence eleven; the size must hold before the states are
    // compared.
    ASSERT_EQ(w.rows.size(), 11u);
    EXPECT_EQ(w.vipLevel, c.vip);
    for (const VipWelfareRow& row : w.rows)
      EXPECT_EQ(row.state, row.vipLevel <= c.claimableUpTo ? VipWelfareState::Claimable : VipWelfareState::AboveVipLevel)
          << "VIP " << c.vip << " row " << row.vipLevel;
    // At VIP 10 this asks for row 11, past the last row, and expects the same refusal as for a row
    // that is merely locked.
    EXPECT_EQ(claimVipWelfare(c.claimableUpTo + 1, playerId).outcome, VipWelfareClaim::AboveVipLevel);
  }
}

TEST_F(VipWelfareRulesTest, AClaimPaysTheRowsGiftCountsQuestSevenAndLeavesTheRowClaimedForTheDay) {
  // The top level opens all the rows, so one player can claim the four cases in turn.
  vip(10);
  CSVHelper table;
  // Expected amounts come from the gift table itself, so a change to its numbers does not break
  // the test.
  ASSERT_TRUE(table.openAndResolveFile("VIPLiBaoConfig.csv"));
  struct Case {
    int row;
    int heroCardId;  // the hero whose ten fragments replace the pills
  } cases[] = {{0, 0}, {1, 0}, {5, 70}, {10, 74}};
  // Kept as a running count across the cases: each successful claim must raise it by exactly one.
  int quest = eventtest::taskColumn(playerId, 7, "finishnumber");
  for (const Case& c : cases) {
    // Stocks are read again for each case because the earlier claims have already added to them.
    const int silver = stock(ResourceKind::Silver), pills = stock(ResourceKind::GradePill),
              yuanbao = stock(ResourceKind::Yuanbao), fragments = stock(ResourceKind::UniversalFragment);
    const int heroFragments = c.heroCardId ? eventtest::cardColumn(playerId, c.heroCardId, "suipian") : 0;
    // Table ids start at 1 while rows start at VIP 0, so row 5 reads id 6.
    const int y = table.getIntDataByIDandTitle(c.row + 1, "Yinliang"), s = table.getIntDataByIDandTitle(c.row + 1, "Shengjiedan"),
              b = table.getIntDataByIDandTitle(c.row + 1, "YuanBao"), p = table.getIntDataByIDandTitle(c.row + 1, "SuiPian");

    const VipWelfareResult r = claimVipWelfare(c.row, playerId);
    ASSERT_EQ(r.outcome, VipWelfareClaim::Claimed) << c.row;
    // The table gives silver in units of ten thousand: an entry of 3 would pay 30000.
    EXPECT_EQ(stock(ResourceKind::Silver), silver + y * 10000) << c.row;
    // A row with a hero must leave the pill stock unchanged, even if its pill column holds a
    // number.
    EXPECT_EQ(stock(ResourceKind::GradePill), pills + (c.heroCardId ? 0 : s)) << c.row;
    EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao + b) << c.row;
    EXPECT_EQ(stock(ResourceKind::UniversalFragment), fragments + p) << c.row;
    if (c.heroCardId) {
      EXPECT_EQ(eventtest::cardColumn(playerId, c.heroCardId, "suipian"), heroFragments + 10);
    }
    // Records: silver, then the pills or the hero's fragments, then yuanbao and fragments only when any.
    ASSERT_EQ(r.rewards.size(), 2u + (b > 0) + (p > 0)) << c.row;
    EXPECT_EQ(r.rewards[0].itemId, ResourceKind::Silver);
    EXPECT_EQ(r.rewards[1].itemId, c.heroCardId ? ResourceKind::HeroFragments : ResourceKind::GradePill);
    // For hero fragments, level carries the hero's card id, such as 70 for row 5; for pills it is
    // 0.
    EXPECT_EQ(r.rewards[1].level, c.heroCardId);
    EXPECT_EQ(eventtest::taskColumn(playerId, 7, "finishnumber"), ++quest) << c.row;
    // Indexing by c.row relies on the rows being ordered by VIP level from 0.
    EXPECT_EQ(getVipWelfare(playerId).rows[c.row].state, VipWelfareState::Claimed);
    EXPECT_EQ(claimVipWelfare(c.row, playerId).outcome, VipWelfareClaim::AlreadyClaimed);
  }
  EXPECT_EQ(eventtest::taskColumn(playerId, 7, "finishnumber"), quest) << "a refused claim counts nothing";
}

TEST_F(VipWelfareRulesTest, ACountAboveTheAllowanceLeavesNoLiveClaim) {
  // Two uses against an allowance of one: a check for equality alone would take this row as still
  // open.
  eventtest::setCounter(playerId, 9, 2, 1);  // the VIP 0 row, used more often than allowed
  EXPECT_EQ(getVipWelfare(playerId).rows[0].state, VipWelfareState::Claimed);
  EXPECT_EQ(claimVipWelfare(0, playerId).outcome, VipWelfareClaim::AlreadyClaimed);
  // A new player is at VIP 0, so this is the only row that could light the dot.
  EXPECT_FALSE(vipfuliShouldHasHongDian(playerId));
}

TEST_F(VipWelfareRulesTest, TheNextDayOpensEveryClaimedRowAgain) {
  vip(2);
  for (int r = 0; r <= 2; ++r) EXPECT_EQ(claimVipWelfare(r, playerId).outcome, VipWelfareClaim::Claimed);
  // The dot must be out before the reset; otherwise its return below would prove nothing.
  EXPECT_FALSE(vipfuliShouldHasHongDian(playerId));
  resetDataRecordToNewDay(playerId, "2017-11-02 00:00:00");
  EXPECT_TRUE(vipfuliShouldHasHongDian(playerId));
  for (const VipWelfareRow& row : getVipWelfare(playerId).rows) {
    // Rows above VIP 2 are skipped because a new day does not open them.
    if (row.vipLevel <= 2) {
      EXPECT_EQ(row.state, VipWelfareState::Claimable) << row.vipLevel;
    }
  }
}

}  // namespace
