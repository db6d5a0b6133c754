#pragma once

#include <string>
#include <vector>

#include "src/events/EventRows.h"

// The daily sign-in: every new day counts one sign-in day, and each day
// counted pays one reward, strictly in order, from a cycle of nine; each
// completed cycle starts the next with larger amounts (the heroes stay).
namespace GameDataHelper {

inline constexpr int kSignInSlots = 9;

enum class SignInState { NotDue, EarlierUnclaimed, Claimable, Claimed };
// The state of sign-in day `day` with `days` counted and `claimed` paid.
SignInState signInState(int day, int days, int claimed);

struct SignInSlot {
  int slot = 0;  // 1 to 9
  int day = 0;   // over all cycles, from 1
  SignInState state = SignInState::NotDue;
  std::string name;    // "银两x10万", "2星" and the hero's name from the card table
  EventReward reward;  // a hero card: level the stars, count the card id
  bool hero() const;
};
// The reward of slot 1 to 9 in cycle `cycle` (0 for the first).
SignInSlot signInSlot(int slot, int cycle);

struct SignIn {
  int claimed = 0;  // rewards paid over all cycles
  std::vector<SignInSlot> slots;  // the nine of the cycle that holds the next day to claim
};
SignIn getSignIn(int playerId);

enum class SignInClaim { Claimed, NotDue, EarlierUnclaimed, AlreadyClaimed, NotSaved };
struct SignInResult {
  SignInClaim outcome = SignInClaim::Claimed;
  EventReward reward;   // as stored: a count the yuanbao cap cut is the part received
  bool capped = false;  // the cap kept part or all of it; the day is claimed all the same
};
// Claims slot 1 to 9 of the cycle shown: the grant and the claim as one unit.
SignInResult claimSignIn(int slot, int playerId);

}  // namespace GameDataHelper
