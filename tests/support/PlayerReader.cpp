/*
 * Answers each question with one query on the open database and keeps nothing but the player's id,
 * so a read after a rule has run sees what that rule wrote.
 */
#include "tests/support/PlayerReader.h"

#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"

namespace support {

using core::textf;

int64_t PlayerReader::stock(int resourceKind, int level) const {
  return DataBaseHelper::getCellInt64DataByConditionString(
      GameSchema::kInventory, "count", textf("playerid=%i and itemid=%i and level=%i", _id, resourceKind, level));
}

// The sum stands where a column name would, so the database adds up the rows of all levels.
int64_t PlayerReader::stockAllLevels(int resourceKind) const {
  return DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kInventory, "sum(count)",
                                                          textf("playerid=%i and itemid=%i", _id, resourceKind));
}

int64_t PlayerReader::column(const std::string& name) const {
  return DataBaseHelper::getCellInt64DataByIDAndColName(GameSchema::kPlayer, _id, name);
}

// The name goes into the query as it is, so an expression works here too.
int64_t PlayerReader::cardColumn(int cardId, const std::string& name) const {
  return DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kCards, name,
                                                          textf("playerid=%i and cardid=%i", _id, cardId));
}

}  // namespace support
