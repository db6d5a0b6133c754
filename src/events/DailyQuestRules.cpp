/*
 * Works out the state of the daily quests and activity chests from their task rows, and pays
 * claims for them. A quest claim adds its points to the ActivityPoints row, whose finish value
 * decides which chests are ready and whose bonus value is the threshold of the last chest claimed.
 * The claim functions work out the state again from stored rows before paying, using the same
 * helpers as the list. Each payment and its record are written inside one transaction.
 */
#include "src/events/DailyQuestRules.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"

namespace GameDataHelper {

namespace {

constexpr const char* kQuestTable = "MeiRiRenWuConfig.csv";

// Loads the quest table when constructed. A missing or short table is only logged, so callers
// carry on with whatever the lookups return.
struct QuestTable {
  CSVHelper csv;
  QuestTable() {
    if (!csv.openAndResolveFile(kQuestTable) || csv.getRowLength() <= kDailyQuests)
      eng::logTagged(eng::LogLevel::Error, "events", "%s is missing or short; its quests read as empty", kQuestTable);
  }
  int number(int type, const char* column) const { return csv.getIntDataByIDandTitle(type, column); }
};

// A chest pays both rewards at once. The rows must stay in rising order of threshold, since claims
// compare against the rows before.
struct ChestRow {
  int threshold;
  EventReward first, second;
};
// clang-format off
const ChestRow kChests[kActivityChests] = {
    // points  first                                 second
    {100,      {ResourceKind::Silver,  0, 50000},    {ResourceKind::ExpPill, 1, 10}},
    {300,      {ResourceKind::Yuanbao, 0, 100},      {ResourceKind::Stamina, 0, 100}},
    {500,      {ResourceKind::ExpPill, 3, 3},        {ResourceKind::ExpPill, 2, 5}},
    {800,      {ResourceKind::Yuanbao, 0, 300},      {ResourceKind::Stamina, 0, 240}},
};
// Indexed by type - 1, so the order is that of the quest types; types 8 and 10 both lead to the
// hero draws.
const QuestDestination kDestinations[kDailyQuests] = {
    QuestDestination::MainLine,       QuestDestination::Elite,         QuestDestination::ChessFloors,
    QuestDestination::DailyDungeons,  QuestDestination::EssentialsShop, QuestDestination::DungeonCities,
    QuestDestination::VipWelfare,     QuestDestination::HeroDraws,     QuestDestination::CityDefence,
    QuestDestination::HeroDraws,
};
// clang-format on

bool validQuest(int type) { return type >= TaskType::FirstDailyQuest && type <= TaskType::LastDailyQuest; }

// lastChest is a high-water mark: at 300 the chests for 100 and 300 count as claimed, and the one
// for 500 is ready once the points reach 500.
ChestState chestState(int threshold, int points, int lastChest) {
  if (lastChest >= threshold) return ChestState::Claimed;
  return points >= threshold ? ChestState::Ready : ChestState::TooFewPoints;
}

}  // namespace

// `claimed` holds the target that was paid, not a flag. With target 3 and progress 3, a value of 0
// gives Claimable and 3 gives Claimed. The level matters only while the progress is short of the
// target.
QuestState dailyQuestState(int progress, int target, int claimed, bool openByLevel) {
  if (progress >= target) return claimed < target ? QuestState::Claimable : QuestState::Claimed;
  return openByLevel ? QuestState::Open : QuestState::Locked;
}

// Fills in the fixed data only; the state stays at its default until getDailyQuests sets it. An
// index out of range gives threshold 0 and no rewards.
ActivityChest activityChest(int index) {
  ActivityChest c;
  c.index = index;
  if (index < 0 || index >= kActivityChests) return c;
  c.threshold = kChests[index].threshold;
  c.rewards = {kChests[index].first, kChests[index].second};
  return c;
}

// Stays within 0 to 1: 200 points give 0.25, negative points 0. The cast keeps the division from
// being a whole-number one.
float DailyQuests::barShare() const {
  if (points >= kActivityBarFull) return 1.0f;
  return std::max(0, points) / static_cast<float>(kActivityBarFull);
}

DailyQuests getDailyQuests(int playerId) {
  const QuestTable table;
  DailyQuests d;
  const events::TaskRow activity = events::taskRow(TaskType::ActivityPoints, playerId);
  d.points = activity.finish;
  d.lastChest = activity.bonus;
  for (int k = 0; k < kActivityChests; ++k) {
    ActivityChest c = activityChest(k);
    c.state = chestState(c.threshold, d.points, d.lastChest);
    d.chests.push_back(c);
  }
  for (int type = TaskType::FirstDailyQuest; type <= TaskType::LastDailyQuest; ++type) {
    const events::TaskRow row = events::taskRow(type, playerId);
    DailyQuest q;
    q.type = type;
    q.title = table.csv.getDataByIDandTitle(type, "ItemName");
    q.points = table.number(type, "Jifen");
    q.silver = table.number(type, "Yinliang");
    q.level = table.number(type, "Level");
    q.progress = row.finish;
    q.target = row.target;
    // The level gate only holds back quests that are not finished yet.
    const bool open = row.finish >= row.target || getStatusAccordingToPlayerLevel(q.level, playerId);
    q.state = dailyQuestState(row.finish, row.target, row.bonus, open);
    d.quests.push_back(q);
  }
  // Sorts by the enum's declared order, so reordering QuestState would reorder the list. Stability
  // keeps quest order within a state.
  std::stable_sort(d.quests.begin(), d.quests.end(),
                   [](const DailyQuest& a, const DailyQuest& b) { return a.state < b.state; });
  return d;
}

QuestClaimResult claimDailyQuest(int type, int playerId) {
  if (!validQuest(type)) return {QuestClaim::NotFinished, {}, 0};
  const events::TaskRow row = events::taskRow(type, playerId);
  // The level can be passed as open because Open and Locked are both refused as NotFinished, and a
  // finished quest isn't held back by it.
  switch (dailyQuestState(row.finish, row.target, row.bonus, true)) {
    case QuestState::Claimed: return {QuestClaim::AlreadyClaimed, {}, 0};
    case QuestState::Open:
    case QuestState::Locked: return {QuestClaim::NotFinished, {}, 0};
    case QuestState::Claimable: break;
  }
  const QuestTable table;
  QuestClaimResult r{QuestClaim::Claimed, {ResourceKind::Silver, 0, table.number(type, "Yinliang")},
                     table.number(type, "Jifen")};
  const int points = events::taskRow(TaskType::ActivityPoints, playerId).finish;
  DataBaseHelper::ScopedTransaction tx;
  // From here the result carries what was stored, not what the table promised.
  r.reward = events::grant(r.reward, playerId);
  // The column takes the new total, not an increase: 90 points and a quest worth 20 write 110.
  events::setTaskColumn(TaskType::ActivityPoints, "finishnumber", static_cast<int64_t>(points) + r.points, playerId);
  // Storing the target makes the next dailyQuestState call return Claimed, which is what stops a
  // second payment.
  events::setTaskColumn(type, "bonusnumber", row.target, playerId);
  if (!tx.commit()) return {QuestClaim::NotSaved, {}, 0};
  return r;
}

ChestClaimResult claimActivityChest(int index, int playerId) {
  if (index < 0 || index >= kActivityChests) return {ChestClaim::TooFewPoints, {}};
  const events::TaskRow activity = events::taskRow(TaskType::ActivityPoints, playerId);
  const ActivityChest chest = activityChest(index);
  switch (chestState(chest.threshold, activity.finish, activity.bonus)) {
    case ChestState::Claimed: return {ChestClaim::AlreadyClaimed, {}};
    case ChestState::TooFewPoints: return {ChestClaim::TooFewPoints, {}};
    case ChestState::Ready: break;
  }
  // Claiming out of order would raise the mark past the chests skipped and make them count as
  // claimed. With 520 points and a mark of 100, the chest for 500 is refused because 300 is still
  // unclaimed.
  for (int k = 0; k < index; ++k)
    if (activity.bonus < kChests[k].threshold) return {ChestClaim::EarlierUnclaimed, {}};
  DataBaseHelper::ScopedTransaction tx;
  const events::Granted g = events::grantAll(chest.rewards, playerId);
  // Moves the mark up to this chest, in the same transaction as its rewards.
  events::setTaskColumn(TaskType::ActivityPoints, "bonusnumber", chest.threshold, playerId);
  if (!tx.commit()) return {ChestClaim::NotSaved, {}};
  return {ChestClaim::Claimed, g.rewards, g.capped};
}

// The range check also guards the array index; a type outside the daily quests falls back to the
// main line.
QuestDestination dailyQuestDestination(int type) {
  return validQuest(type) ? kDestinations[type - 1] : QuestDestination::MainLine;
}

QuestGoResult goDailyQuest(int type, int playerId) {
  const QuestTable table;
  const QuestGo outcome =
      getStatusAccordingToPlayerLevel(table.number(type, "Level"), playerId) ? QuestGo::Go : QuestGo::Locked;
  // The destination is filled in for Locked too, so callers must look at the outcome before going
  // there.
  return {outcome, dailyQuestDestination(type)};
}

}  // namespace GameDataHelper
