/*
 * Guards and starts the city defence, reading the best wave, the day's tries and the VIP level
 * afresh on each call. Starting spends a try in a transaction, while the sweep check only answers
 * and writes nothing.
 */
#include "src/trials/CityDefenceRules.h"

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/RuleSql.h"
#include "src/ui/RedDots.h"

namespace GameDataHelper {

namespace {

constexpr int kDefenceQuest = 9;

}  // namespace

CityDefenceView getCityDefence(int playerId) {
  return {trials::playerInt("xiangyangbest", playerId), trials::dailyTries(kCityDefenceTries, playerId),
          chengjiurenwuShouldHasHongDian(TaskType::BestDefenceWave, playerId)};
}

DefenceOutcome startCityDefence(int playerId) {
  const trials::DailyTries t = trials::dailyTries(kCityDefenceTries, playerId);
  // Refused before the transaction opens, so neither the quest nor the try count moves.
  if (t.used >= t.allowed) return DefenceOutcome::NoTriesLeft;
  DataBaseHelper::ScopedTransaction tx;
  addOneTimeForMeiRiRenWu(kDefenceQuest, playerId);
  trials::setTriesUsed(kCityDefenceTries, t.used + 1, playerId);
  if (!tx.commit()) return DefenceOutcome::NotSaved;
  // Cleared only after the commit, so a start that was not saved leaves the previous run's totals
  // alone.
  g_zhanxygetyuanbao = g_zhanxygetexp = g_zhanxygetyinliang = 0;
  return DefenceOutcome::Started;
}

SweepDialog cityDefenceSweepDialog(int playerId) {
  return {trials::playerInt("xiangyangbest", playerId), trials::minimumSweepVip("SaoXiangyang"),
          rules::sql::vipLevel(playerId)};
}

DefenceSweepOutcome checkCityDefenceSweep(int playerId) {
  // VIP is tested first: a player short on both counts is told about the VIP level, not the tries.
  if (!cityDefenceSweepDialog(playerId).allowed()) return DefenceSweepOutcome::VipTooLow;
  const trials::DailyTries t = trials::dailyTries(kCityDefenceTries, playerId);
  if (t.used >= t.allowed) return DefenceSweepOutcome::NoTriesLeft;
  return DefenceSweepOutcome::Allowed;
}

}  // namespace GameDataHelper
