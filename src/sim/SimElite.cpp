#include <algorithm>

#include "src/sim/SimFight.h"
#include "src/sim/SimDailyChores.h"
#include "src/sim/SimModes.h"
#include "src/battleflow/PreBattleRules.h"
#include "src/campaign/CampaignRules.h"
#include "src/core/GameKinds.h"

namespace sim {

namespace {

constexpr int kMainLevelsPerChapter = 15, kEliteLevelsPerChapter = 5;
constexpr int kMainLineQuest = 1, kEliteQuest = 2;  // the elite quest opens with the elite line
constexpr int kTriesPerDay = 3;

// Wins a level already won again (a fight, not a sweep, which the quest does
// not count) while the quest wants wins and the stamina and attempts last:
// a chapter behind the last won, which the line-up wins surely, where the
// last won itself stands at the edge of its strength and is often lost.
void replayForQuest(int levelType, int quest, int levelsPerChapter, ResultDice& dice, int playerId) {
  const int last = GameDataHelper::lastWonLevel(levelType, playerId);
  if (last < 1) return;
  const int level = std::max(1, last - levelsPerChapter);
  const int chapter = (level - 1) / levelsPerChapter + 1;
  for (int lost = 0; lost < kTriesPerDay && dailyQuestStepsLeft(quest, playerId) > 0;) {
    bool left = false;
    for (const GameDataHelper::MapLevel& l : GameDataHelper::getChapterMap(levelType, chapter, playerId).levels) {
      if (l.level == level) left = !l.exhausted;
    }
    if (!left || GameDataHelper::startLevelChallenge(levelType, playerId) != GameDataHelper::LevelStart::Started)
      return;
    if (!playAndSettle(levelType, level, chapter, kLineup, playerId, dice).result.win) ++lost;
  }
}

}  // namespace

void finishCampaignQuests(int playerId, ResultDice& dice, ModeTally& tally) {
  const ModeGains gains(playerId, tally, Mode::Quests);
  replayForQuest(LevelType::MainLine, kMainLineQuest, kMainLevelsPerChapter, dice, playerId);
  if (dailyQuestOpen(kEliteQuest, playerId))
    replayForQuest(LevelType::Elite, kEliteQuest, kEliteLevelsPerChapter, dice, playerId);
}

void playElite(int playerId, ResultDice& dice, ModeTally& tally) {
  if (!dailyQuestOpen(kEliteQuest, playerId)) return;
  const ModeGains gains(playerId, tally, Mode::Elite);
  int lost = 0;
  for (;;) {
    const int level = GameDataHelper::lastWonLevel(LevelType::Elite, playerId) + 1;
    const int chapter = (level - 1) / kEliteLevelsPerChapter + 1;
    bool open = false;
    for (const GameDataHelper::ChapterRow& row : GameDataHelper::getChapterList(LevelType::Elite, playerId).rows) {
      if (row.chapter == chapter) open = row.lock == GameDataHelper::ChapterRow::Lock::Open;
    }
    if (!open) return;
    for (const GameDataHelper::MapLevel& l :
         GameDataHelper::getChapterMap(LevelType::Elite, chapter, playerId).levels) {
      if (l.level == level) open = !l.exhausted && !l.locked;
    }
    if (!open || GameDataHelper::startLevelChallenge(LevelType::Elite, playerId) != GameDataHelper::LevelStart::Started)
      return;
    ++tally.eliteFights;
    // A lost level is tried again, a few times a day.
    if (playAndSettle(LevelType::Elite, level, chapter, kLineup, playerId, dice).result.win) {
      ++tally.eliteWins;
    } else if (++lost >= kTriesPerDay) {
      return;
    }
  }
}

}  // namespace sim
