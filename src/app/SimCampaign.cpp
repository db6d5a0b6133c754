/*
 * Collects what the campaign has already earned by walking the rules' own lists and acting on what
 * they report, with no state kept here.
 */
#include "src/app/SimCampaign.h"

#include "src/campaign/CampaignRules.h"
#include "src/core/GameKinds.h"
#include "src/heroes/EquipmentRules.h"

namespace sim {

namespace rules = GameDataHelper;

void claimCampaignChests(int playerId) {
  for (const int levelType : {LevelType::MainLine, LevelType::Elite}) {
    const rules::ChapterList list = rules::getChapterList(levelType, playerId);
    for (const rules::ChapterRow& row : list.rows) {
      // One chapter past the finished ones is included: with chaptersDone at 2, chapters 1 to 3
      // are looked at and 4 ends the walk, which relies on ascending rows.
      if (row.chapter > list.chaptersDone + 1) break;
      for (const rules::MapChest& c : rules::getChapterMap(levelType, row.chapter, playerId).chests) {
        if (c.state == rules::MapChest::State::Claimable) rules::claimChapterChest(levelType, c.id, playerId);
      }
    }
  }
}

void gradeAllEquipment(int cardId, int playerId) {
  for (int slot = 1; slot <= rules::kEquipmentSlots; ++slot) {
    // The call in the condition does the work; the first answer other than Raised moves on to the
    // next slot.
    while (rules::gradeEquipment(cardId, slot, playerId) == rules::EquipmentGradeUp::Raised) {
    }
  }
}

}  // namespace sim
