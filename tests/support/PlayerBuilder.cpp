/*
 * Puts a player's state into the game database one call at a time. Each method writes at once, so
 * order matters: a hero's row must exist before field or cardLevel can change it. Grants, stamina,
 * heroes and experience go through GameDataHelper, while places, hero levels and raw columns are
 * plain updates. A failed update is reported to the running test and the chain goes on.
 */
#include "tests/support/PlayerBuilder.h"

#include <gtest/gtest.h>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GuideRules.h"

namespace support {

using core::textf;

// The rule book takes the level before the count, the reverse of this method's order.
PlayerBuilder& PlayerBuilder::grant(int resourceKind, int count, int level) {
  GameDataHelper::playerGetResource(resourceKind, level, count, _id);
  return *this;
}

PlayerBuilder& PlayerBuilder::finishedGuide(int guide) {
  EXPECT_TRUE(GameDataHelper::markGuideFinished(guide));
  return *this;
}

PlayerBuilder& PlayerBuilder::stamina(int count) {
  GameDataHelper::playerGetTiLi(count, _id);
  return *this;
}

PlayerBuilder& PlayerBuilder::card(int cardId, int stars) {
  GameDataHelper::playerGetCard(cardId, stars, _id);
  return *this;
}

// The line-up picks the column: field(5, 5, 4) writes 5 into companyqiju. A line-up outside 1 to 4
// fails the test and writes nothing.
PlayerBuilder& PlayerBuilder::field(int cardId, int position, int lineup) {
  static const char* kColumns[] = {"companyno1", "companyno2", "companyno3", "companyqiju"};
  if (lineup < 1 || lineup > 4) {
    ADD_FAILURE() << "no line-up " << lineup;
    return *this;
  }
  EXPECT_TRUE(DataBaseHelper::updateCellDataByCondistionString(
      GameSchema::kCards, kColumns[lineup - 1], std::to_string(position),
      textf("playerid=%i and cardid=%i", _id, cardId)));
  return *this;
}

PlayerBuilder& PlayerBuilder::cardLevel(int cardId, int level) {
  EXPECT_TRUE(DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, "level", std::to_string(level),
                                                               textf("playerid=%i and cardid=%i", _id, cardId)));
  return *this;
}

// Feeds 1000 experience at a time and reads the level again after each grant. A grant may carry
// the player past the target, and a player already there is left alone. The guard ends the loop if
// the level stops rising.
PlayerBuilder& PlayerBuilder::level(int level) {
  for (int guard = 0; guard < 1000; ++guard) {
    const int now = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kPlayer, "level", textf("id=%i", _id));
    if (now >= level) return *this;
    GameDataHelper::playerGetExpIsLevelUp(1000, _id);
  }
  ADD_FAILURE() << "the player did not reach level " << level;
  return *this;
}

PlayerBuilder& PlayerBuilder::set(const std::string& column, const std::string& value) {
  EXPECT_TRUE(DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, _id, column, value));
  return *this;
}

}  // namespace support
