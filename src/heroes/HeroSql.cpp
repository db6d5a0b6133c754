/*
 * Builds the condition strings and reads or writes single cells for the hero rules through
 * DataBaseHelper. The card functions share cardCondition, so a read and a later write for the same
 * player and card address the same row. Nothing here opens a transaction: a caller whose writes
 * must stand or fall together opens one around them.
 */
#include "src/heroes/HeroSql.h"

#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"

using core::textf;

namespace heroes::sql {

std::string cardCondition(int cardId, int playerId) { return textf("playerid=%i and cardid=%i", playerId, cardId); }

int64_t held(int kind, int playerId) {
  return DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kInventory, "count",
                                                           textf("playerid=%i and itemid=%i", playerId, kind));
}

int64_t heldAt(int kind, int level, int playerId) {
  return DataBaseHelper::getCellInt64DataByConditionString(
      GameSchema::kInventory, "count", textf("playerid=%i and itemid=%i and level=%i", playerId, kind, level));
}

int playerInt(int playerId, const char* column) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, column);
}

int cardInt(int cardId, int playerId, const std::string& column) {
  return DataBaseHelper::getCellIntDataByConditionString(GameSchema::kCards, column, cardCondition(cardId, playerId));
}

bool setCardInt(int cardId, int playerId, const std::string& column, int64_t value) {
  // The value travels as text; the cast to long long matches %lli on platforms where int64_t is
  // another type.
  return DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, column,
                                                          textf("%lli", static_cast<long long>(value)),
                                                          cardCondition(cardId, playerId));
}

}  // namespace heroes::sql
