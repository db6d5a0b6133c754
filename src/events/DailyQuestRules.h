#pragma once

#include <string>
#include <vector>

#include "src/events/EventRows.h"

// The ten daily quests of "MeiRiRenWuConfig.csv": other screens count their
// progress, a finished quest pays its silver and activity points once a day,
// and four chests pay out in order as the day's activity points pass 100,
// 300, 500 and 800.
namespace GameDataHelper {

inline constexpr int kDailyQuests = 10;
inline constexpr int kActivityBarFull = 800;

// In the order the list shows the groups.
enum class QuestState { Claimable, Open, Locked, Claimed };
struct DailyQuest {
  int type = 0;  // TaskType 1 to 10, the table's row
  std::string title;
  int points = 0, silver = 0, level = 0;
  int progress = 0, target = 0;
  QuestState state = QuestState::Open;
};
QuestState dailyQuestState(int progress, int target, int claimed, bool openByLevel);

enum class ChestState { TooFewPoints, Ready, Claimed };
struct ActivityChest {
  int index = 0;  // 0 to 3
  int threshold = 0;
  ChestState state = ChestState::TooFewPoints;
  std::vector<EventReward> rewards;  // two, in the order paid
};
inline constexpr int kActivityChests = 4;
ActivityChest activityChest(int index);

struct DailyQuests {
  int points = 0;      // today's activity points
  int lastChest = 0;   // threshold of the last chest claimed today
  std::vector<DailyQuest> quests;  // claimable, open, locked, claimed; each group in quest order
  std::vector<ActivityChest> chests;
  // The bar's filled share, full from 800 points on.
  float barShare() const;
};
DailyQuests getDailyQuests(int playerId);

enum class QuestClaim { Claimed, NotFinished, AlreadyClaimed, NotSaved };
struct QuestClaimResult {
  QuestClaim outcome = QuestClaim::Claimed;
  EventReward reward;  // the silver as stored; the points are not shown
  int points = 0;
};
// The silver, the points and the claim as one unit.
QuestClaimResult claimDailyQuest(int type, int playerId);

enum class ChestClaim { Claimed, TooFewPoints, EarlierUnclaimed, AlreadyClaimed, NotSaved };
struct ChestClaimResult {
  ChestClaim outcome = ChestClaim::Claimed;
  std::vector<EventReward> rewards;  // as stored: yuanbao the cap kept whole is left out
  bool capped = false;               // the yuanbao cap kept part of the yuanbao
};
ChestClaimResult claimActivityChest(int index, int playerId);

// Where a quest's go button leads.
enum class QuestDestination {
  MainLine, Elite, ChessFloors, DailyDungeons, EssentialsShop, DungeonCities, VipWelfare, HeroDraws, CityDefence
};
QuestDestination dailyQuestDestination(int type);
enum class QuestGo { Go, Locked };
struct QuestGoResult {
  QuestGo outcome = QuestGo::Go;
  QuestDestination destination = QuestDestination::MainLine;
};
// The go button of quest `type`: refused while the quest is not open by level.
QuestGoResult goDailyQuest(int type, int playerId);

}  // namespace GameDataHelper
