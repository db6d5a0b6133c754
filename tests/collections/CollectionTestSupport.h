#pragma once

// What the collection tests share: items, fortunes and seek-bag rows made
// with the exact experience a case needs, heroes wearing them, and reads of
// the stocks the rules change.
#include <cstdint>
#include <string>

#include "src/collections/CollectionReads.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"

namespace coltest {

using core::textf;

inline int lastId(const char* table) {
  return DataBaseHelper::getCellIntDataByConditionString(table, "id", "1=1 order by id desc");
}

// An artifact (type 21) or manual (22) of a configuration row.
inline int item(int playerId, int type, int itemId, int level, int64_t sumExp, int64_t hasExp = 0, int colour = -1) {
  if (colour < 0) colour = collections::tableOfType(type).getIntDataByIDandTitle(itemId, "Color");
  DataBaseHelper::insertData(GameSchema::kShenQiMiJi, "playerid,itemid,type,level,hasexp,sumexp,color",
                             textf("%i,%i,%i,%i,%lli,%lli,%i", playerId, itemId, type, level,
                                   static_cast<long long>(hasExp), static_cast<long long>(sumExp), colour));
  return lastId(GameSchema::kShenQiMiJi);
}

// A fortune in TQiYuan or a bag row in TQiYuanTemp.
inline int fortune(const char* table, int playerId, int qiyuanId, int level, int64_t sumExp, int colour,
                   int64_t hasExp = 0) {
  const bool bag = std::string(table) == GameSchema::kQiYuanTemp;
  DataBaseHelper::insertData(table, bag ? "playerid,qiyuanid,level,hasexp,sumexp,color,cardid"
                                        : "playerid,qiyuanid,level,hasexp,sumexp,color,cardid,qiyuanpos",
                             textf(bag ? "%i,%i,%i,%lli,%lli,%i,0" : "%i,%i,%i,%lli,%lli,%i,0,0", playerId, qiyuanId,
                                   level, static_cast<long long>(hasExp), static_cast<long long>(sumExp), colour));
  return lastId(table);
}

// Writes a column of a hero's row ("shenqiid", "mijiid", "qiyuan3").
inline void wear(int playerId, int cardId, const std::string& column, int id) {
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, column, textf("%i", id),
                                                   textf("playerid=%i and cardid=%i", playerId, cardId));
}
inline int heroColumn(int playerId, int cardId, const std::string& column) {
  return DataBaseHelper::getCellIntDataByConditionString(GameSchema::kCards, column,
                                                         textf("playerid=%i and cardid=%i", playerId, cardId));
}

inline int64_t stock(int playerId, int kind) {
  return DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kInventory, "count",
                                                           textf("playerid=%i and itemid=%i", playerId, kind));
}
// Sets the player's count of a kind (the first row of it, made when missing).
inline void setStock(int playerId, int kind, int64_t count) {
  const std::string cond = textf("playerid=%i and itemid=%i", playerId, kind);
  if (DataBaseHelper::getDataIDByConditionString(GameSchema::kInventory, cond) == 0) {
    DataBaseHelper::insertData(GameSchema::kInventory, "playerid,itemid,level,count",
                               textf("%i,%i,0,%lli", playerId, kind, static_cast<long long>(count)));
    return;
  }
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kInventory, "count",
                                                   textf("%lli", static_cast<long long>(count)), cond);
}

inline int rows(const char* table, const std::string& condition) {
  return DataBaseHelper::getRowCountByConditionString(table, condition);
}
inline int64_t cell(const char* table, int id, const char* column) {
  return DataBaseHelper::getCellInt64DataByIDAndColName(table, id, column);
}

}  // namespace coltest
