// The six endless achievements: rewards by target, targets that move on
// with each claim, and where the go buttons lead.
#include "src/events/AchievementRules.h"

#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "src/core/GameKinds.h"
#include "src/ui/RedDots.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;

// Achievement kinds 1 to 6 live in the task rows of types 12 to 17, hence the kind + 11
// throughout.
class AchievementRulesTest : public support::GameTest {
 protected:
  // Writes one value to both targetnumber and bonusnumber, as a claim does. Both hold the last
  // target claimed, so the default 0 means nothing is claimed yet and the first target is next.
  void progress(int kind, int finish, int target = 0) {
    eventtest::setTask(playerId, kind + 11, finish, target, target);
  }
  int stock(int kind) { return eventtest::stock(playerId, kind); }
};

// The kinds with large cases fit simple formulas: kind 1 is 100 * target + 1500, so 5 gives 2000
// and 50000000 gives 5000001500. Kind 3 is 10000 plus target / 25 rounded down, so 15 still gives
// 10000 and 35 gives 10001. Kinds 0 and 7 lie outside the range and pay 0.
TEST_F(AchievementRulesTest, RewardsFollowTheTargetWithoutOverflow) {
  struct Case {
    int kind;
    // 64 bits wide, because several expected rewards do not fit in an int.
    int64_t target, reward;
  } cases[] = {
      {1, 5, 2000},       {2, 5, 6000},        {3, 5, 10000},       {3, 15, 10000},     {3, 35, 10001},
      {4, 10, 2000},      {5, 500, 80},        {6, 50, 200},        {0, 5, 0},          {7, 5, 0},
      // Targets whose products pass 32 bits keep the formula's value.
      {1, 50000000, 5000001500LL}, {2, 10000000, 3000004500LL}, {3, 2147483647, 85909345},
      {4, 2000000000, 100000001500LL},
  };
  for (const Case& c : cases) EXPECT_EQ(getChengJiuBonus(c.kind, c.target), c.reward) << c.kind << "@" << c.target;
}

TEST_F(AchievementRulesTest, ANewPlayerSeesTheFirstTargetsAllInProgress) {
  const auto list = getAchievements(playerId);
  ASSERT_EQ(list.size(), 6u);
  const int targets[] = {5, 5, 5, 10, 500, 50};
  // With nothing claimable the list is in plain kind order, so index i holds kind i + 1.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(list[i].kind, i + 1);
    EXPECT_EQ(list[i].target, targets[i]);
    EXPECT_EQ(list[i].progress, 0);
    EXPECT_FALSE(list[i].claimable());
  }
  EXPECT_EQ(claimAchievement(1, playerId).outcome, AchievementClaim::NotReached);
}

// Kinds 1 to 4 pay silver, the kills (5) and kind 6 yuanbao.
TEST_F(AchievementRulesTest, EachKindPaysItsCurrency) {
  const struct {
    int kind, firstTarget, currency, paid;
  } cases[] = {{1, 5, ResourceKind::Silver, 2000},   {2, 5, ResourceKind::Silver, 6000},
               {3, 5, ResourceKind::Silver, 10000},  {4, 10, ResourceKind::Silver, 2000},
               {5, 500, ResourceKind::Yuanbao, 80},  {6, 50, ResourceKind::Yuanbao, 200}};
  for (const auto& c : cases) {
    // Exactly the first target: reaching it is enough, it need not be passed.
    progress(c.kind, c.firstTarget);
    // Both currencies are read before the claim, so the checks below also prove that the other one
    // did not move.
    const int silver = stock(ResourceKind::Silver), yuanbao = stock(ResourceKind::Yuanbao);
    const AchievementResult r = claimAchievement(c.kind, playerId);
    ASSERT_EQ(r.outcome, AchievementClaim::Claimed) << c.kind;
    EXPECT_EQ(r.reward.itemId, c.currency) << c.kind;
    EXPECT_EQ(stock(ResourceKind::Silver) - silver, c.currency == ResourceKind::Silver ? c.paid : 0) << c.kind;
    EXPECT_EQ(stock(ResourceKind::Yuanbao) - yuanbao, c.currency == ResourceKind::Yuanbao ? c.paid : 0) << c.kind;
  }
}

// Progress 40 covers the targets 5, 15 and 35 of kind 3, and 120 covers 50 and 100 of kind 6. Each
// claim pays one target only, so the player has to claim again for the next.
TEST_F(AchievementRulesTest, FarAboveSeveralTargetsEachClaimPaysOneTargetAndMovesItOneStep) {
  progress(3, 40);  // combat power in units of 10000
  progress(6, 120);
  // Kinds 3 and 6 are claimable and go before the rest; 3 is the lower of the two.
  EXPECT_EQ(getAchievements(playerId).front().kind, 3);
  struct Step {
    int kind;
    int target;
    int paid;
    bool stillClaimable;
  } steps[] = {{3, 5, 10000, true}, {3, 15, 10000, true}, {3, 35, 10001, false},
               {6, 50, 200, true},  {6, 100, 200, false}};
  for (const Step& s : steps) {
    const int kind = s.kind == 6 ? ResourceKind::Yuanbao : ResourceKind::Silver;
    const int before = stock(kind);
    const AchievementResult r = claimAchievement(s.kind, playerId);
    ASSERT_EQ(r.outcome, AchievementClaim::Claimed) << s.kind << "@" << s.target;
    EXPECT_EQ(r.reward.itemId, kind);
    EXPECT_EQ(r.reward.count, s.paid);
    EXPECT_EQ(stock(kind), before + s.paid);
    // The row stores the target just paid, not the next one, which is worked out from it.
    EXPECT_EQ(eventtest::taskColumn(playerId, s.kind + 11, "targetnumber"), s.target);
    EXPECT_EQ(eventtest::taskColumn(playerId, s.kind + 11, "bonusnumber"), s.target);
    // The red dot stays while the next target is covered too: after 15 it still shows, since 40
    // reaches 35, and after 35 it goes out. This call takes the task type, not the kind.
    EXPECT_EQ(chengjiurenwuShouldHasHongDian(s.kind + 11, playerId), s.stillClaimable) << s.kind << "@" << s.target;
  }
  EXPECT_EQ(claimAchievement(3, playerId).outcome, AchievementClaim::NotReached);
  // Claimable ones lead the list, each group in kind order.
  progress(2, 5);
  // Kinds 3 and 6 have used up their progress by now, so only 2 and 5 are claimable and lead the
  // list.
  progress(5, 600);
  std::vector<int> kinds;
  for (const Achievement& a : getAchievements(playerId)) kinds.push_back(a.kind);
  EXPECT_EQ(kinds, (std::vector<int>{2, 5, 1, 3, 4, 6}));
}

TEST_F(AchievementRulesTest, TheHeroGoButtonOpensTheFirstPlacedHeroOrTheList) {
  using D = AchievementDestination;
  // The second argument is the line-up. It matters for the hero achievement, kind 4; the other
  // kinds are simply given 1.
  EXPECT_EQ(goAchievement(1, 1, playerId).destination, D::MainLine);
  EXPECT_EQ(goAchievement(2, 1, playerId).destination, D::Elite);
  EXPECT_EQ(goAchievement(3, 1, playerId).destination, D::Home);
  EXPECT_EQ(goAchievement(5, 1, playerId).destination, D::MainLine);
  EXPECT_EQ(goAchievement(6, 1, playerId).destination, D::HeroDraws);
  EXPECT_EQ(goAchievement(4, 3, playerId).destination, D::HeroList) << "line-up 3 of a new player is empty";
  // Hero 17 is fielded first but at position 7, hero 5 second at position 2, so the order of
  // fielding cannot produce the expected answer.
  player().card(17).card(5).field(17, 7, 3).field(5, 2, 3);
  const AchievementGo go = goAchievement(4, 3, playerId);
  EXPECT_EQ(go.destination, D::HeroDetail);
  EXPECT_EQ(go.cardId, 5) << "the hero at the lowest position";
}

}  // namespace
