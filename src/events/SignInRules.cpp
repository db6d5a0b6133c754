/*
 * Turns two numbers of the SignInDays task row, days reached (finish) and days claimed (bonus),
 * into a repeating cycle of nine gifts. The cycle follows from the claimed count alone, and
 * signInState judges a day the same way for the list and for a claim. Days are claimed strictly in
 * order, each claim raising bonus by one.
 */
#include "src/events/SignInRules.h"

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"

using core::textf;

namespace GameDataHelper {

namespace {

// The last field has two meanings: an amount that grows with the cycle, or for HeroCard a card id
// that must not be multiplied.
struct SlotGift {
  int kind;        // ResourceKind, or HeroCard
  int level;       // item level, or the hero's stars
  int perCycle;    // amount for cycle multiplier m = 1, or the card id
};

// clang-format off
const SlotGift kSlots[kSignInSlots] = {
    // kind                     level  amount / card
    {ResourceKind::Silver,       0,    100000},
    {ResourceKind::HeroCard,     2,    17},
    {ResourceKind::ExpPill,      2,    5},
    {ResourceKind::Yuanbao,      0,    100},
    {ResourceKind::HeroCard,     2,    18},
    {ResourceKind::Silver,       0,    500000},
    {ResourceKind::HeroCard,     2,    19},
    {ResourceKind::Yuanbao,      0,    200},
    {ResourceKind::HeroCard,     3,    11},
};
// clang-format on

}  // namespace

bool SignInSlot::hero() const { return reward.itemId == ResourceKind::HeroCard; }

// With 3 days reached and 1 claimed, day 1 is Claimed, day 2 Claimable, day 3 EarlierUnclaimed and
// day 4 NotDue. The NotDue test comes first because day 4 would pass the second test too.
SignInState signInState(int day, int days, int claimed) {
  if (day > days) return SignInState::NotDue;
  if (day > claimed + 1) return SignInState::EarlierUnclaimed;
  if (day <= claimed) return SignInState::Claimed;
  return SignInState::Claimable;
}

SignInSlot signInSlot(int slot, int cycle) {
  SignInSlot s;
  s.slot = slot;
  // Slot 4 of cycle 2 is day 22, and its yuanbao is 100 * 3 = 300. A slot out of range gets a day
  // but no reward or name.
  s.day = kSignInSlots * cycle + slot;
  if (slot < 1 || slot > kSignInSlots) return s;
  const SlotGift& g = kSlots[slot - 1];
  const int m = cycle + 1;
  if (g.kind == ResourceKind::HeroCard) {
    s.reward = {g.kind, g.level, g.perCycle};
    // Without the card table the name is only the star count.
    const std::string hero = g_cardfactorcsvhelper ? g_cardfactorcsvhelper->getDataByIDandTitle(g.perCycle, "CardName") : "";
    s.name = textf("%i星", g.level) + hero;
    return s;
  }
  s.reward = {g.kind, g.level, g.perCycle * m};
  switch (g.kind) {
    // Silver amounts in the table are multiples of 10000, so the division is exact: slot 1 in
    // cycle 1 gives 200000, shown as 20万.
    case ResourceKind::Silver: s.name = textf("银两x%i万", s.reward.count / 10000); break;
    case ResourceKind::ExpPill: s.name = textf("二级经验丹x%i", s.reward.count); break;
    default: s.name = textf("元宝x%i", s.reward.count); break;
  }
  return s;
}

SignIn getSignIn(int playerId) {
  const events::TaskRow row = events::taskRow(TaskType::SignInDays, playerId);
  SignIn s;
  s.claimed = row.bonus;
  // Bonus 8 stays in cycle 0 with day 9 next; bonus 9 opens cycle 1.
  const int cycle = row.bonus / kSignInSlots;
  for (int slot = 1; slot <= kSignInSlots; ++slot) {
    SignInSlot one = signInSlot(slot, cycle);
    one.state = signInState(one.day, row.finish, row.bonus);
    s.slots.push_back(one);
  }
  return s;
}

SignInResult claimSignIn(int slot, int playerId) {
  const events::TaskRow row = events::taskRow(TaskType::SignInDays, playerId);
  const SignInSlot s = signInSlot(slot, row.bonus / kSignInSlots);
  // Only day bonus + 1 gets through, and it falls in slots 1 to 9 of this cycle, so a slot out of
  // range is refused here as well.
  switch (signInState(s.day, row.finish, row.bonus)) {
    case SignInState::NotDue: return {SignInClaim::NotDue, {}};
    case SignInState::EarlierUnclaimed: return {SignInClaim::EarlierUnclaimed, {}};
    case SignInState::Claimed: return {SignInClaim::AlreadyClaimed, {}};
    case SignInState::Claimable: break;
  }
  DataBaseHelper::ScopedTransaction tx;
  const EventReward stored = events::grant(s.reward, playerId);
  events::setTaskColumn(TaskType::SignInDays, "bonusnumber", row.bonus + 1, playerId);
  if (!tx.commit()) return {SignInClaim::NotSaved, {}};
  // Compares the reward asked for with what was stored to tell whether the cap cut it.
  return {SignInClaim::Claimed, stored, events::cutByCap(s.reward, stored)};
}

}  // namespace GameDataHelper
