/*
 * Collects chapter chests and spends grading materials by asking the rules for the current state
 * and calling the matching claim or grade rule.
 */
#include "src/sim/SimCampaign.h"

#include "src/campaign/CampaignRules.h"
#include "src/core/GameKinds.h"
#include "src/heroes/EquipmentRules.h"

namespace sim {

void claimCampaignChests(int playerId) {
  for (const int levelType : {LevelType::MainLine, LevelType::Elite}) {
    const GameDataHelper::ChapterList list = GameDataHelper::getChapterList(levelType, playerId);
    for (const GameDataHelper::ChapterRow& row : list.rows) {
      // Reads up to one chapter past the finished ones: with chaptersDone at 3, chapters 1 to 4.
      // Stopping here relies on rows in ascending chapter order.
      if (row.chapter > list.chaptersDone + 1) break;
      for (const GameDataHelper::MapChest& c : GameDataHelper::getChapterMap(levelType, row.chapter, playerId).chests) {
        if (c.state == GameDataHelper::MapChest::State::Claimable)
          GameDataHelper::claimChapterChest(levelType, c.id, playerId);
      }
    }
  }
}

void gradeAllEquipment(int cardId, int playerId) {
  for (int slot = 1; slot <= GameDataHelper::kEquipmentSlots; ++slot) {
    // Any outcome but Raised ends the slot, so earlier slots draw on shared materials first.
    while (GameDataHelper::gradeEquipment(cardId, slot, playerId) == GameDataHelper::EquipmentGradeUp::Raised) {}
  }
}

}  // namespace sim
