// The daily sign-in over a new player's database: slot states from the days
// counted and the rewards paid, the rewards of each cycle, and claims in
// strict order across new days.
#include "src/events/SignInRules.h"

#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/RedDots.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;

class SignInRulesTest : public support::GameTest {
 protected:
  // Sets both numbers the states depend on: the days counted and, in the last argument, the
  // rewards paid, which the tests read back as bonusnumber.
  void signIn(int days, int claimed) { eventtest::setTask(playerId, TaskType::SignInDays, days, 1, claimed); }
  // Reads the slots afresh on each call, so a test can call it again after a claim and see the new
  // states in slot order.
  std::vector<SignInState> states() {
    std::vector<SignInState> out;
    for (const SignInSlot& s : getSignIn(playerId).slots) out.push_back(s.state);
    return out;
  }
};

// One letter per state lets each expected row read as a strip of nine days, the cycle's first day
// on the left.
constexpr SignInState N = SignInState::NotDue, E = SignInState::EarlierUnclaimed, C = SignInState::Claimable,
                      D = SignInState::Claimed;

// Days up to the paid count are Claimed, the one after it is Claimable if already counted, later
// counted days wait as EarlierUnclaimed, and the rest are NotDue. With 5 counted and 2 paid, days
// 1 and 2 are paid, 3 can be claimed, 4 and 5 wait, 6 to 9 are not due.
TEST_F(SignInRulesTest, EachShownDayTakesItsStateFromTheDaysCountedAndTheRewardsPaid) {
  struct Case {
    int days, claimed;
    // The paid count picks the cycle, not the days counted: 8 paid still shows day 1 first, while
    // 9 and 11 paid both show day 10 first.
    int firstDay;
    std::vector<SignInState> want;
  } cases[] = {
      {1, 0, 1, {C, N, N, N, N, N, N, N, N}},   // a new player after the first reset
      {5, 2, 1, {D, D, C, E, E, N, N, N, N}},   // days missed in between wait their turn
      {9, 8, 1, {D, D, D, D, D, D, D, D, C}},
      {9, 9, 10, {N, N, N, N, N, N, N, N, N}},  // the next cycle shows once the ninth is paid
      {20, 9, 10, {C, E, E, E, E, E, E, E, E}},
      {12, 11, 10, {D, D, C, N, N, N, N, N, N}},
  };
  for (const Case& c : cases) {
    signIn(c.days, c.claimed);
    const SignIn s = getSignIn(playerId);
    EXPECT_EQ(s.claimed, c.claimed);
    EXPECT_EQ(s.slots.front().day, c.firstDay) << c.days << "/" << c.claimed;
    EXPECT_EQ(states(), c.want) << c.days << "/" << c.claimed;
    // The dot needs a counted day that is still unpaid, so it is lit at 9/8 and dark at 9/9.
    EXPECT_EQ(meiriqiandaoShouldHasHongDian(playerId), c.days > c.claimed) << c.days << "/" << c.claimed;
  }
}

TEST_F(SignInRulesTest, EachCycleGrowsTheAmountsAndNamesTheHeroesFromTheCardTable) {
  const auto hero = [](int id) { return g_cardfactorcsvhelper->getDataByIDandTitle(id, "CardName"); };
  // An empty name would let the hero rows below match on the star prefix alone.
  ASSERT_FALSE(hero(11).empty());
  struct Case {
    // Slots count from 1 but cycles from 0, so slot 3 of cycle 1 is day 9 * 1 + 3 = 12.
    int slot, cycle;
    // For a hero card, level holds the stars and count holds the card id, not an amount. That is
    // why slot 2 has the same reward in cycles 0 and 3, while slot 1's silver goes from 100000 to
    // 200000.
    EventReward reward;
    std::string name;
  } cases[] = {
      {1, 0, {ResourceKind::Silver, 0, 100000}, "银两x10万"},
      {1, 1, {ResourceKind::Silver, 0, 200000}, "银两x20万"},
      {2, 0, {ResourceKind::HeroCard, 2, 17}, "2星" + hero(17)},
      {2, 3, {ResourceKind::HeroCard, 2, 17}, "2星" + hero(17)},
      {3, 1, {ResourceKind::ExpPill, 2, 10}, "二级经验丹x10"},
      {4, 1, {ResourceKind::Yuanbao, 0, 200}, "元宝x200"},
      {5, 0, {ResourceKind::HeroCard, 2, 18}, "2星" + hero(18)},
      {6, 1, {ResourceKind::Silver, 0, 1000000}, "银两x100万"},
      {7, 0, {ResourceKind::HeroCard, 2, 19}, "2星" + hero(19)},
      {8, 1, {ResourceKind::Yuanbao, 0, 400}, "元宝x400"},
      {9, 0, {ResourceKind::HeroCard, 3, 11}, "3星" + hero(11)},
  };
  for (const Case& c : cases) {
    const SignInSlot s = signInSlot(c.slot, c.cycle);
    EXPECT_EQ(s.day, 9 * c.cycle + c.slot);
    EXPECT_EQ(s.reward.itemId, c.reward.itemId) << c.slot << "/" << c.cycle;
    EXPECT_EQ(s.reward.level, c.reward.level) << c.slot << "/" << c.cycle;
    EXPECT_EQ(s.reward.count, c.reward.count) << c.slot << "/" << c.cycle;
    EXPECT_EQ(s.name, c.name) << c.slot << "/" << c.cycle;
  }
}

TEST_F(SignInRulesTest, OnlyTheNextDayPaysAndEveryOtherTapIsRefusedWithoutAWrite) {
  signIn(5, 2);
  // Taken before the refused taps, so the final check of exactly 100 more also proves that the
  // early tap on slot 4 paid nothing.
  const int yuanbao = eventtest::stock(playerId, ResourceKind::Yuanbao);
  struct Case {
    int slot;
    SignInClaim want;
  } refused[] = {{1, SignInClaim::AlreadyClaimed}, {4, SignInClaim::EarlierUnclaimed}, {6, SignInClaim::NotDue}};
  for (const Case& c : refused) EXPECT_EQ(claimSignIn(c.slot, playerId).outcome, c.want) << c.slot;
  EXPECT_EQ(eventtest::taskColumn(playerId, TaskType::SignInDays, "bonusnumber"), 2);

  const int pills = eventtest::stock(playerId, ResourceKind::ExpPill, 2);
  const SignInResult r = claimSignIn(3, playerId);
  ASSERT_EQ(r.outcome, SignInClaim::Claimed);
  EXPECT_EQ(r.reward.count, 5);
  EXPECT_EQ(eventtest::stock(playerId, ResourceKind::ExpPill, 2), pills + 5);
  EXPECT_EQ(eventtest::taskColumn(playerId, TaskType::SignInDays, "bonusnumber"), 3);
  // Paying day 3 moves day 4 from waiting to claimable, so the slot refused above succeeds on the
  // next line.
  EXPECT_EQ(states(), (std::vector<SignInState>{D, D, D, C, E, N, N, N, N}));
  EXPECT_EQ(claimSignIn(4, playerId).outcome, SignInClaim::Claimed);
  EXPECT_EQ(eventtest::stock(playerId, ResourceKind::Yuanbao), yuanbao + 100);
}

TEST_F(SignInRulesTest, ADayAtATimeANewPlayerWalksThroughTheFirstCycleIntoTheSecond) {
  const int silver = eventtest::stock(playerId, ResourceKind::Silver);
  for (int day = 1; day <= 10; ++day) {
    // Day 1 uses the new player's own first counted day; each later pass needs a reset to count
    // one more.
    if (day > 1) resetDataRecordToNewDay(playerId, core::textf("2017-11-%02i 00:00:00", day));
    // The slot wraps every nine days: day 9 claims slot 9, day 10 claims slot 1 again.
    EXPECT_EQ(claimSignIn((day - 1) % 9 + 1, playerId).outcome, SignInClaim::Claimed) << day;
    // After day 9 is paid this taps slot 1, which by then stands for day 10 and is not due yet.
    EXPECT_EQ(claimSignIn(day % 9 + 1, playerId).outcome, SignInClaim::NotDue) << day;
  }
  EXPECT_EQ(getSignIn(playerId).claimed, 10);
  EXPECT_EQ(getSignIn(playerId).slots.front().day, 10);
  // Slots 1 and 6 of the first cycle, slot 1 of the second.
  EXPECT_EQ(eventtest::stock(playerId, ResourceKind::Silver), silver + 100000 + 500000 + 200000);
  EXPECT_EQ(eventtest::cardColumn(playerId, 11, "osts"), 1) << "the ninth day's hero";
}

}  // namespace
