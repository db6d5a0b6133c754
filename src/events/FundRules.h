#pragma once

#include <vector>

#include "src/events/EventRows.h"

// The yuanbao fund: a holder of membership tier 1 or 2 buys it once for 5000
// yuanbao; then each row of "JiJinConfig.csv" pays its yuanbao once the
// protagonist's fund level (the level, or 200 + rebirths once reborn)
// reaches the row's level, rows claimed strictly in order of level.
namespace GameDataHelper {

inline constexpr int kFundPrice = 5000;
inline constexpr int kFundRows = 11;
inline constexpr int kFundDone = 200;  // the target once the last row is paid

enum class FundRowState { NotHeld, NotDue, Claimable, Claimed };
struct FundRow {
  int row = 0;  // 1 to 11
  int level = 0, yuanbao = 0;
  FundRowState state = FundRowState::NotHeld;
};
struct Fund {
  bool held = false;
  int fundLevel = 0;  // the progress: the stored one, raised to the player's fund level
  std::vector<FundRow> rows;
};
// The rows by the fund's progress (a read: nothing is stored).
Fund getFund(int playerId);

enum class FundBuy { Bought, NotMember, NotEnoughYuanbao, AlreadyHeld, NotSaved };
// The charge and the holding as one unit; refused while the fund is held.
FundBuy buyFund(int playerId);

enum class FundClaim { Claimed, NotHeld, NotDue, OutOfOrder, AlreadyClaimed, NotSaved };
struct FundClaimResult {
  FundClaim outcome = FundClaim::Claimed;
  EventReward reward;   // the yuanbao as stored: the cap may keep part or all of the row's
  bool capped = false;  // the row is claimed all the same
};
FundClaimResult claimFund(int row, int playerId);

}  // namespace GameDataHelper
