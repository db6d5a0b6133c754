#include "src/app/SimCampaign.h"

#include "src/battleflow/PreBattleRules.h"
#include "src/campaign/CampaignRules.h"
#include "src/core/GameKinds.h"
#include "src/heroes/EquipmentRules.h"
#include "src/rules/GameDataHelper.h"

namespace sim {

namespace rules = GameDataHelper;

namespace {

// The elite level to play next, 0 when the line is done, closed, or its
// attempts are spent today.
int nextEliteLevel(int playerId) {
  const rules::CampaignLine line = rules::campaignLine(LevelType::Elite);
  const int last = rules::kCampaignChapters * line.levelsPerChapter;
  const int level = rules::lastWonLevel(LevelType::Elite, playerId) + 1;
  if (level > last) return 0;
  const int chapter = (level - 1) / line.levelsPerChapter + 1;
  for (const rules::ChapterRow& row : rules::getChapterList(LevelType::Elite, playerId).rows) {
    if (row.chapter == chapter && row.lock != rules::ChapterRow::Lock::Open) return 0;
  }
  for (const rules::MapLevel& l : rules::getChapterMap(LevelType::Elite, chapter, playerId).levels) {
    if (l.level == level) return l.exhausted ? 0 : level;
  }
  return 0;
}

}  // namespace

EliteTally fightEliteLine(int playerId, int chaptersBehind, int triesPerDay, const FightLevel& fight) {
  EliteTally t;
  const int eliteLevels = rules::campaignLine(LevelType::Elite).levelsPerChapter;
  const int mainLevels = rules::campaignLine(LevelType::MainLine).levelsPerChapter;
  int lost = 0;
  while (lost < triesPerDay) {
    const int level = nextEliteLevel(playerId);
    if (level == 0) break;
    const int chapter = (level - 1) / eliteLevels + 1;
    const int mainChapter = rules::lastWonLevel(LevelType::MainLine, playerId) / mainLevels + 1;
    if (chapter > mainChapter - chaptersBehind) break;
    if (rules::startLevelChallenge(LevelType::Elite, playerId) != rules::LevelStart::Started) break;
    ++t.fights;
    if (fight(LevelType::Elite, level, chapter)) {
      ++t.wins;
      lost = 0;
    } else {
      ++lost;
    }
  }
  return t;
}

void claimCampaignChests(int playerId) {
  for (const int levelType : {LevelType::MainLine, LevelType::Elite}) {
    const rules::ChapterList list = rules::getChapterList(levelType, playerId);
    for (const rules::ChapterRow& row : list.rows) {
      if (row.chapter > list.chaptersDone + 1) break;
      for (const rules::MapChest& c : rules::getChapterMap(levelType, row.chapter, playerId).chests) {
        if (c.state == rules::MapChest::State::Claimable) rules::claimChapterChest(levelType, c.id, playerId);
      }
    }
  }
}

void gradeAllEquipment(int cardId, int playerId) {
  for (int slot = 1; slot <= rules::kEquipmentSlots; ++slot) {
    while (rules::gradeEquipment(cardId, slot, playerId) == rules::EquipmentGradeUp::Raised) {
    }
  }
}

}  // namespace sim
