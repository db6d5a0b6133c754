/*
 * Decides what the yuanbao fund sells and pays, from one task row of the player and the fund's
 * table. In that row targetnumber above 0 means held, finishnumber is the progress and bonusnumber
 * the level last paid; stateOf compares a table row's level with them. getFund just reads, while
 * buyFund and claimFund make their checks first and then write stock and task row inside one
 * transaction.
 */
#include "src/events/FundRules.h"

#include "engine/base/Log.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/RedDots.h"

namespace GameDataHelper {

namespace {

constexpr const char* kFundTable = "JiJinConfig.csv";

struct FundTable {
  CSVHelper csv;
  FundTable() {
    if (!csv.openAndResolveFile(kFundTable) || csv.getRowLength() < 2)
      eng::logTagged(eng::LogLevel::Error, "events", "%s is missing or empty; the fund pays nothing", kFundTable);
  }
  // Row 0 holds the titles, so data rows run from 1 to rows(): a length of 12 gives 11. A length
  // of 0 gives -1, which is why callers test for a range or for more than 0.
  int rows() const { return csv.getRowLength() - 1; }
  int level(int row) const { return csv.getIntDataByIDandTitle(row, "Level"); }
  int yuanbao(int row) const { return csv.getIntDataByIDandTitle(row, "Yuanbao"); }
};

// With progress 30 and 20 last paid, level 20 is Claimed, 30 Claimable and 40 NotDue.
FundRowState stateOf(const events::TaskRow& fund, int level) {
  if (fund.target <= 0) return FundRowState::NotHeld;
  if (level > fund.finish) return FundRowState::NotDue;
  return level > fund.bonus ? FundRowState::Claimable : FundRowState::Claimed;
}

// The fund's row with its progress raised to the player's fund level (not stored).
events::TaskRow raisedFund(int playerId) {
  events::TaskRow fund = events::taskRow(TaskType::Fund, playerId);
  fund.finish = fundProgress(playerId);
  return fund;
}

}  // namespace

Fund getFund(int playerId) {
  const events::TaskRow fund = raisedFund(playerId);
  const FundTable table;
  Fund f;
  f.held = fund.target > 0;
  f.fundLevel = fund.finish;
  for (int row = 1; row <= kFundRows; ++row) {
    FundRow r{row, table.level(row), table.yuanbao(row)};
    r.state = stateOf(fund, r.level);
    f.rows.push_back(r);
  }
  return f;
}

FundBuy buyFund(int playerId) {
  if (events::taskRow(TaskType::Fund, playerId).target > 0) return FundBuy::AlreadyHeld;
  if (events::held(ResourceKind::MembershipMonth, playerId) <= 0 &&
      events::held(ResourceKind::MembershipYear, playerId) <= 0)
    return FundBuy::NotMember;
  // Exactly 5000 is enough.
  if (events::held(ResourceKind::Yuanbao, playerId) < kFundPrice) return FundBuy::NotEnoughYuanbao;
  const FundTable table;
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Yuanbao, 0, -kFundPrice, playerId);
  // A table without rows still marks the fund held.
  events::setTaskColumn(TaskType::Fund, "targetnumber", table.rows() > 0 ? table.level(1) : kFundDone, playerId);
  return tx.commit() ? FundBuy::Bought : FundBuy::NotSaved;
}

FundClaimResult claimFund(int row, int playerId) {
  const events::TaskRow fund = raisedFund(playerId);
  const FundTable table;
  // Comes before the table is read, so a row number outside it never reaches level().
  if (row < 1 || row > table.rows()) return {FundClaim::NotDue, {}};
  const int level = table.level(row);
  switch (stateOf(fund, level)) {
    case FundRowState::NotHeld: return {FundClaim::NotHeld, {}};
    case FundRowState::NotDue: return {FundClaim::NotDue, {}};
    case FundRowState::Claimed: return {FundClaim::AlreadyClaimed, {}};
    case FundRowState::Claimable: break;
  }
  // Paying a level marks every lower one as paid too. With 20 last paid, claiming 40 while a row
  // of 30 exists is refused, or the 30 would be lost.
  for (int i = 1; i <= table.rows(); ++i)
    if (table.level(i) < level && table.level(i) > fund.bonus) return {FundClaim::OutOfOrder, {}};
  const EventReward reward{ResourceKind::Yuanbao, 0, table.yuanbao(row)};
  DataBaseHelper::ScopedTransaction tx;
  const EventReward stored = events::grant(reward, playerId);
  events::setTaskColumn(TaskType::Fund, "finishnumber", fund.finish, playerId);
  // Points at the next row's level; after the last row kFundDone keeps it above 0, so the fund
  // still counts as held.
  events::setTaskColumn(TaskType::Fund, "targetnumber", row < table.rows() ? table.level(row + 1) : kFundDone,
                        playerId);
  // This is what makes the row read as Claimed from now on and stops a second payment.
  events::setTaskColumn(TaskType::Fund, "bonusnumber", level, playerId);
  if (!tx.commit()) return {FundClaim::NotSaved, {}};
  return {FundClaim::Claimed, stored, events::cutByCap(reward, stored)};
}

}  // namespace GameDataHelper
