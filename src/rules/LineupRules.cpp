/*
 * Reads line-ups from the hero rows, where one column per line-up holds the position a hero stands
 * on, and derives the free place, hero power and team sums from them. The list of nine card ids is
 * the base that the placement check, the team power and the team sums walk. A hero's power is read
 * through getCardDataMap, which also writes, so both team loops run inside a transaction.
 */
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"

using core::textf;

int GameDataHelper::getZhenWeiCardId(int position, int zhenrong, int playerId) {
  const char* column = rules::sql::lineupColumnName(zhenrong);
  if (!column) return 0;
  // The first hero row (lowest id) standing there, as a scan in table order finds it.
  return DataBaseHelper::getCellIntDataByConditionString(
      GameSchema::kCards, "cardid", textf("playerid=%i and %s=%i order by id asc", playerId, column, position));
}

// Index p - 1 of the result holds the card id on position p, and 0 marks an empty place: a hero on
// position 5 lands in ids[4].
std::vector<int> GameDataHelper::getZhenRongCardIds(int zhenrong, int playerId) {
  const char* column = rules::sql::lineupColumnName(zhenrong);
  if (!column) return {};
  QueryRows rows = DataBaseHelper::getTableDataInfo(
      GameSchema::kCards, textf("playerid=%i and %s>0 order by id asc", playerId, column));
  const int index = rules::sql::lineupColumnIndex(zhenrong);
  std::vector<int> ids(9, 0);
  for (int p = 1; p <= 9; ++p) {
    for (const auto& row : rows) {
      if (rules::sql::cellInt(row, index) == p) {
        ids[static_cast<size_t>(p - 1)] = rules::sql::cellInt(row, rules::sql::kCardCardid);
        break;  // two heroes on one position: the first row holds it
      }
    }
  }
  return ids;
}

int GameDataHelper::getCanShangZhenShu(int playerId) {
  const int level = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "level");
  const int rebirths = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "zhuansheng");
  return rules::lineupAllowance(level, rebirths);
}

// Returns the lowest free position from 1 to 9, or 0 when there is no room. At level 10 without
// rebirths three heroes are allowed, so with three placed the answer is 0 although six positions
// are empty. A line-up without a column also ends at 0, because its id list is empty.
int GameDataHelper::getCanShangZhenZhenWei(int zhenrong, int playerId) {
  const char* column = rules::sql::lineupColumnName(zhenrong);
  const int placed =
      column ? DataBaseHelper::getRowCountByConditionString(GameSchema::kCards, textf("playerid=%i and %s>0", playerId, column))
             : 0;
  if (placed >= getCanShangZhenShu(playerId)) return 0;
  const std::vector<int> ids = getZhenRongCardIds(zhenrong, playerId);
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == 0) return static_cast<int>(i) + 1;
  return 0;
}

int64_t GameDataHelper::getCardZhanLi(int act, int def, int hp, int actlv, int deflv, int hit) {
  return rules::cardZhanLi(act, def, hp, actlv, deflv, hit);
}

int64_t GameDataHelper::getCardZhanLi(int cardId, int playerId) {
  const CardDataMap m = getCardDataMap(cardId, playerId);
  return rules::cardZhanLi(valueOf(m, "act"), valueOf(m, "def"), valueOf(m, "hp"), valueOf(m, "actlv"),
                           valueOf(m, "deflv"), valueOf(m, "hit"));
}

int64_t GameDataHelper::getTeamZhanLi(int zhenrong, int playerId) {
  // Each card's map rewrites its stored power; one commit for the line-up.
  DataBaseHelper::ScopedTransaction tx;
  int64_t sum = 0;
  for (int id : getZhenRongCardIds(zhenrong, playerId))
    if (id > 0) sum += getCardZhanLi(id, playerId);
  tx.commit();
  return sum;
}

TeamDataMap GameDataHelper::getTeamDataMap(int zhenrong, int playerId) {
  static constexpr const char* kKeys[] = {"act", "def", "hp", "actlv", "deflv",
                                          "hit", "hitdouble", "caiyun", "qiyuan", "menpaijingyan"};
  TeamDataMap sums;
  // Each key exists from the start, so an empty line-up yields zeros rather than missing entries.
  for (const char* key : kKeys) sums[key] = 0;
  DataBaseHelper::ScopedTransaction tx;
  for (int id : getZhenRongCardIds(zhenrong, playerId)) {
    if (id <= 0) continue;
    const CardDataMap m = getCardDataMap(id, playerId);
    for (const char* key : kKeys) sums[key] += valueOf(m, key);
  }
  tx.commit();
  return sums;
}
