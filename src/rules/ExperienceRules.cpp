/*
 * Adds experience to the player or to one card and raises the level as far as the new total
 * reaches. Both methods read the stored values, stop at the level cap, let a walk function step
 * through the cost table and store the outcome in one transaction. The level-up notice is queued
 * for after the commit, and the result is true only if the level rose and the commit succeeded.
 */
#include "src/core/CSVHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/Notifications.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"

using core::textf;

bool GameDataHelper::playerGetExpIsLevelUp(int64_t exp, int playerId) {
  QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kPlayer, textf("id=%i", playerId));
  // Without a player row there is nobody to level: report no level-up
  // rather than one computed from empty cells.
  if (rows.empty()) return false;
  const std::vector<std::string>& row = rows.front();
  const int level = rules::sql::cellInt(row, rules::sql::kPlayerLevel);
  const int rebirths = rules::sql::cellInt(row, rules::sql::kPlayerZhuansheng);
  // The cap grows by one per rebirth: with 3 rebirths, level 203 ends here. The experience offered
  // is then dropped, as nothing has been written yet.
  if (level >= 200 + rebirths) return false;

  const int64_t total = rules::sql::cellInt64(row, rules::sql::kPlayerExpsum) + exp;
  const auto walk = rules::walkPlayerLevels(level, rebirths, total, [](int l) {
    return g_playerlevelupexpcsvhelper->getIntDataByIDandTitle(l, "SumExp");
  });
  // Ten points for each level passed, so three levels in one grant give 30. Both the spendable and
  // the running total receive them.
  const int64_t points = 10LL * walk.passed;
  const int skillpoint = rules::clampToInt(rules::sql::cellInt64(row, rules::sql::kPlayerSkillpoint) + points);
  const int skillpointsum = rules::clampToInt(rules::sql::cellInt64(row, rules::sql::kPlayerSkillpointsum) + points);

  DataBaseHelper::ScopedTransaction tx;
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "level", textf("%i", walk.level));
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "expsum",
                                               textf("%lli", static_cast<long long>(walk.exp)));
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "skillpoint", textf("%i", skillpoint));
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "skillpointsum", textf("%i", skillpointsum));
  const bool rose = walk.level > level;
  // Carries the level before the rise: going from 10 to 13 posts one notice with "10".
  if (rose) DataBaseHelper::postAfterCommit(Notify::kPlayerLevelUp, eng::Value(textf("%i", level)));
  // A level that the database did not keep has not risen.
  return tx.commit() && rose;
}

bool GameDataHelper::cardGetExpIsLevelUp(int exp, int cardId, int playerId) {
  const std::string cond = textf("playerid=%i and cardid=%i", playerId, cardId);
  // Without a hero row the walk would start at level 0 and report (and post)
  // a level-up that no row holds.
  if (DataBaseHelper::getDataIDByConditionString(GameSchema::kCards, cond) == 0) return false;
  const int level = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kCards, "level", cond);
  const int playerLevel = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "level");
  const int rebirths = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "zhuansheng");
  const int cap = rules::heroLevelCap(playerLevel, rebirths);
  // The cap depends on the player's level and rebirths, so a card stopped here can gain again once
  // the player advances; what it was offered meanwhile is not saved.
  if (level >= cap) return false;

  const int64_t total = DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kCards, "levelexpsum", cond) + exp;
  const int reached = rules::walkHeroLevels(level, cap, total, [](int l) {
    return g_cardlevelupexpcsvhelper->getIntDataByIDandTitle(l, "SumExp");
  });

  DataBaseHelper::ScopedTransaction tx;
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, "level", textf("%i", reached), cond);
  // The card keeps its full total, where the player's row stores the experience the walk hands
  // back.
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, "levelexpsum", textf("%i", rules::clampToInt(total)),
                                                   cond);
  const bool rose = reached > level;
  if (rose) DataBaseHelper::postAfterCommit(Notify::kCardLevelUp, eng::Value(textf("%i-%i", cardId, level)));
  // The commit stands first on purpose: with the operands swapped, a gain without a level-up would
  // skip it and the new experience would not be committed.
  return tx.commit() && rose;
}
