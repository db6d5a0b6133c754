/*
 * Reads and rearranges a stored line-up, in which a card row keeps its grid position in the column
 * of that line-up. Heads are built by position first, then filtered down to the occupied ones, and
 * the strip adds the number of usable slots to that list. A move checks its input and reads both
 * occupants before it opens a transaction, so a refused move writes nothing.
 */
#include "src/battleflow/FormationRules.h"

#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"

namespace GameDataHelper {

namespace {

using core::textf;

std::string heroRow(int playerId, int cardId) { return textf("playerid=%i and cardid=%i", playerId, cardId); }

HeroHead headOf(int cardId, int playerId) {
  // The card's first row, read alone: a player may hold copies of the card.
  const std::vector<std::vector<int64_t>> rows = DataBaseHelper::getTableColumnsNumbers(
      GameSchema::kCards, "pinjie,starlevel", heroRow(playerId, cardId) + " order by id limit 1");
  // A card without a row still yields a head with its id, so its position counts as occupied, with
  // grade and stars 0.
  if (rows.empty()) return {cardId, 0, 0};
  return {cardId, static_cast<int>(rows.front()[0]), static_cast<int>(rows.front()[1])};
}

}  // namespace

std::vector<HeroHead> getLineupHeads(int lineup, int playerId) {
  std::vector<HeroHead> heads(9);
  const std::vector<int> ids = getZhenRongCardIds(lineup, playerId);
  // Position p sits at index p - 1. A shorter id list leaves the remaining heads at cardId 0, and
  // ids past the ninth are ignored.
  for (size_t i = 0; i < ids.size() && i < heads.size(); ++i)
    if (ids[i] > 0) heads[i] = headOf(ids[i], playerId);
  return heads;
}

std::vector<HeroHead> getLineupHeroes(int lineup, int playerId) {
  std::vector<HeroHead> heroes;
  for (const HeroHead& h : getLineupHeads(lineup, playerId))
    if (h.cardId > 0) heroes.push_back(h);
  return heroes;
}

LineupStrip getLineupStrip(int lineup, int playerId) {
  return {getLineupHeroes(lineup, playerId), getCanShangZhenShu(playerId)};
}

FormationMove moveLineupHero(int lineup, int from, int to, int playerId) {
  const char* column = rules::sql::lineupColumnName(lineup);
  // This has to come before the updates, which use the column name as it is.
  if (!column || from < 1 || from > 9 || to < 1 || to > 9 || from == to) return FormationMove::Unchanged;
  const int moved = getZhenWeiCardId(from, lineup, playerId);
  if (moved <= 0) return FormationMove::Unchanged;
  const int there = getZhenWeiCardId(to, lineup, playerId);
  DataBaseHelper::ScopedTransaction tx;
  // For a drag from 2 to 5, the hero standing on 5 is written to 2 here and the dragged one to 5
  // below.
  if (there > 0)
    DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, column, textf("%i", from),
                                                     heroRow(playerId, there));
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, column, textf("%i", to),
                                                   heroRow(playerId, moved));
  // A failed commit looks like a refused move, so the caller can put the head back.
  if (!tx.commit()) return FormationMove::Unchanged;
  return there > 0 ? FormationMove::Swapped : FormationMove::Moved;
}

}  // namespace GameDataHelper
