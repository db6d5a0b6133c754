/*
 * Derives the state of a daily beast panel from the level table, where each pair of beast and
 * difficulty has a level number of its own, and from the reward table. dailyLevel() gives the
 * numbering that the queries and the fight share, and every beast number first passes through
 * dailyBeastShown(), so a value outside 1 to 4 acts as the first beast.
 */
#include "src/campaign/DailyDungeonRules.h"

#include <algorithm>

#include "src/campaign/CampaignRules.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"

using core::textf;

namespace GameDataHelper {

namespace {

constexpr int kBeastQuest = 4;
constexpr const char* kRewardTable = "RiChangFuBenJiangLi.csv";

const char* rewardColumn(int beast) {
  static const char* kColumns[kDailyBeasts] = {"Yinliang", "Jingyandan", "PlayerExp", "Yuanbao"};
  return kColumns[dailyBeastShown(beast) - 1];
}

int levelCell(int level, const char* column, int playerId) {
  return DataBaseHelper::getCellIntDataByConditionString(
      GameSchema::kLevels, column, textf("playerid=%i and level=%i and leveltype=%i", playerId, level, LevelType::Daily));
}

}  // namespace

// Beast 3 at difficulty 2 is (3 - 1) * 7 + 2 = level 16; beast 3 as a whole covers 15 to 21.
int dailyLevel(int beast, int difficulty) { return (dailyBeastShown(beast) - 1) * kDailyDifficulties + difficulty; }

int dailyBeastUnlockLevel(int beast) {
  static const int kLevels[kDailyBeasts] = {25, 35, 50, 70};
  return kLevels[dailyBeastShown(beast) - 1];
}

int dailyClearedCount(int beast, int playerId) {
  const int first = dailyLevel(beast, 1);
  // Only a stored result of exactly 100 counts; a beast beaten down part of the way does not.
  return DataBaseHelper::getRowCountByConditionString(
      GameSchema::kLevels, textf("playerid=%i and leveltype=%i and stargot=%i and level>=%i and level<=%i", playerId,
                                 LevelType::Daily, kDailyCleared, first, first + kDailyDifficulties - 1));
}

DailyPanel getDailyPanel(int beast, int selected, int cleared, int playerId) {
  DailyPanel p;
  p.beast = dailyBeastShown(beast);
  p.selected = std::clamp(selected, 1, kDailyDifficulties);
  p.cleared = cleared;
  p.levelLocked = !getStatusAccordingToPlayerLevel(dailyBeastUnlockLevel(p.beast), playerId);
  // With 2 difficulties cleared the third is open and the fourth locked. The level lock hides this
  // one.
  p.difficultyLocked = !p.levelLocked && p.selected > p.cleared + 1;
  const int first = dailyLevel(p.beast, 1);
  // Attempts used are summed over all seven difficulties, while the allowance is read from the
  // selected one's row.
  p.used = DataBaseHelper::getCellIntDataByConditionString(
      GameSchema::kLevels, "sum(todaycount)",
      textf("playerid=%i and leveltype=%i and level>=%i and level<=%i", playerId, LevelType::Daily, first,
            first + kDailyDifficulties - 1));
  p.allowance = levelCell(dailyLevel(p.beast, p.selected), "totalcount", playerId);
  p.unlimited = p.allowance == -1;
  if (p.levelLocked) p.refusal = DailyPanel::Refusal::LevelLocked;
  if (p.difficultyLocked) p.refusal = DailyPanel::Refusal::DifficultyLocked;
  // Overwrites a lock found above, but levelLocked and difficultyLocked stay set, so a caller can
  // still tell.
  if (!p.unlimited && p.used >= p.allowance) p.refusal = DailyPanel::Refusal::NoAttempts;
  CSVHelper rewards;
  rewards.openAndResolveFile(kRewardTable);
  p.reward = rewards.getIntDataByIDandTitle(p.selected, rewardColumn(p.beast));
  return p;
}

void startDailyFight(int playerId) { addOneTimeForMeiRiRenWu(kBeastQuest, playerId); }

}  // namespace GameDataHelper
