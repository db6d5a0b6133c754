#include "src/heroes/HeroListRules.h"

#include <algorithm>
#include <map>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/core/TextNumbers.h"
#include "src/heroes/HeroSql.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"

using core::textf;
using namespace heroes::sql;
namespace col = rules::sql;

namespace GameDataHelper {

namespace {

constexpr int kChessLineup = 4;

// What the configuration tables say of a hero, their columns found once
// for a whole list.
class HeroTables {
 public:
  HeroTables()
      : _name(g_cardfactorcsvhelper->findColNoByTitler("CardName")),
        _colour(g_cardfactorcsvhelper->findColNoByTitler("CardColorID")),
        _zhiYe(g_cardfactorcsvhelper->findColNoByTitler("ZhiYe")) {}
  void fill(HeroListRow& row) const {
    const bool known = row.cardId >= 1 && row.cardId < g_cardfactorcsvhelper->getRowLength();
    row.name = known && _name >= 0 ? g_cardfactorcsvhelper->getData(row.cardId, _name) : std::string();
    row.colourId = known && _colour >= 0 ? core::atoiLike(g_cardfactorcsvhelper->getData(row.cardId, _colour)) : 0;
    row.zhiYe = known && _zhiYe >= 0 ? core::atoiLike(g_cardfactorcsvhelper->getData(row.cardId, _zhiYe)) : 0;
    auto need = _recruitNeed.find(row.colourId);
    if (need == _recruitNeed.end())
      need = _recruitNeed
                 .emplace(row.colourId,
                          g_cardstarlevelupcostcsvhelper->getIntDataByIDandTitle(1, textf("%i", row.colourId)))
                 .first;
    row.recruitNeed = need->second;
  }

 private:
  int _name, _colour, _zhiYe;
  mutable std::map<int, int> _recruitNeed;  // by aptitude colour
};

void fillFromTables(HeroListRow& row) { HeroTables().fill(row); }

HeroListRow rowOf(const std::vector<std::string>& r) {
  HeroListRow row;
  row.cardId = col::cellInt(r, col::kCardCardid);
  row.level = col::cellInt(r, col::kCardLevel);
  row.starlevel = col::cellInt(r, col::kCardStarlevel);
  row.pinjie = col::cellInt(r, col::kCardPinjie);
  row.suipian = col::cellInt(r, col::kCardSuipian);
  row.qijudead = col::cellInt(r, col::kCardQijudead);
  row.zhanli = col::cellInt64(r, col::kCardZhanli);
  fillFromTables(row);
  return row;
}

// The hero list's columns, in this order, then the line-up's position.
constexpr const char* kListColumns = "cardid,level,starlevel,pinjie,suipian,qijudead,zhanli,osts";
enum ListColumn { kListCardid, kListLevel, kListStarlevel, kListPinjie, kListSuipian, kListQijudead, kListZhanli,
                  kListOsts, kListPosition };

HeroListRow listRowOf(const std::vector<int64_t>& r, const HeroTables& tables) {
  HeroListRow row;
  row.cardId = static_cast<int>(r[kListCardid]);
  row.level = static_cast<int>(r[kListLevel]);
  row.starlevel = static_cast<int>(r[kListStarlevel]);
  row.pinjie = static_cast<int>(r[kListPinjie]);
  row.suipian = static_cast<int>(r[kListSuipian]);
  row.qijudead = static_cast<int>(r[kListQijudead]);
  row.zhanli = r[kListZhanli];
  tables.fill(row);
  return row;
}

bool setPosition(int cardId, int zhenrong, int position, int playerId) {
  const char* column = col::lineupColumnName(zhenrong);
  return column != nullptr && setCardInt(cardId, playerId, column, position);
}

}  // namespace

bool HeroList::inLineup(int cardId) const {
  return cardId > 0 && std::find(lineupIds.begin(), lineupIds.end(), cardId) != lineupIds.end();
}

HeroList getHeroList(int mode, int zhenrong, int playerId) {
  HeroList list;
  // Only the columns the list shows: a player may hold hundreds of heroes,
  // and the wide rows' other columns would be read for nothing.
  const char* position = col::lineupColumnName(zhenrong);
  // Read as numbers: turning 500 rows into text and back cost as much as the query.
  const std::vector<std::vector<int64_t>> rows = DataBaseHelper::getTableColumnsNumbers(
      GameSchema::kCards, std::string(kListColumns) + "," + (position ? position : "0"),
      textf("playerid=%i order by zhanli desc", playerId));
  const HeroTables tables;
  for (const std::vector<int64_t>& r : rows) {
    const bool owned = r[kListOsts] == 1;
    const int at = static_cast<int>(r[kListPosition]);
    if (!owned) {
      list.missing.push_back(listRowOf(r, tables));
    } else if (mode == kBrowseHeroes) {
      list.owned.push_back(listRowOf(r, tables));
      if (at >= 1 && at <= 9 && list.lineupIds[at - 1] == 0) list.lineupIds[at - 1] = static_cast<int>(r[kListCardid]);
    } else if (at == 0) {
      if (zhenrong == kChessLineup && r[kListQijudead] == 1) {
        list.fallen.push_back(listRowOf(r, tables));
      } else {
        list.owned.push_back(listRowOf(r, tables));
      }
    }
  }
  return list;
}

Recruit recruitHero(int cardId, int playerId) {
  const QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kCards, cardCondition(cardId, playerId));
  if (rows.empty()) return Recruit::FragmentsShort;
  const HeroListRow row = rowOf(rows.front());
  if (col::cellInt(rows.front(), col::kCardOsts) == 1) return Recruit::AlreadyOwned;
  if (!row.canRecruit()) return Recruit::FragmentsShort;
  DataBaseHelper::ScopedTransaction tx;
  playerGetCard(cardId, 1, playerId);
  return tx.commit() ? Recruit::Recruited : Recruit::NotSaved;
}

int lineupPosition(int cardId, int zhenrong, int playerId) {
  const char* column = col::lineupColumnName(zhenrong);
  return column ? cardInt(cardId, playerId, column) : 0;
}

Join joinLineup(int cardId, int zhenrong, int playerId) {
  const int p = getCanShangZhenZhenWei(zhenrong, playerId);
  if (p < 1 || p > 9) return Join::NoRoom;
  DataBaseHelper::ScopedTransaction tx;
  setPosition(cardId, zhenrong, p, playerId);
  return tx.commit() ? Join::Joined : Join::NotSaved;
}

bool leaveLineup(int cardId, int zhenrong, int playerId) {
  DataBaseHelper::ScopedTransaction tx;
  setPosition(cardId, zhenrong, 0, playerId);
  return tx.commit();
}

bool replaceInLineup(int newcomer, int replaced, int zhenrong, int playerId) {
  const int p = lineupPosition(replaced, zhenrong, playerId);
  DataBaseHelper::ScopedTransaction tx;
  setPosition(newcomer, zhenrong, p, playerId);
  setPosition(replaced, zhenrong, 0, playerId);
  return tx.commit();
}

bool placeInLineup(int cardId, int position, int zhenrong, int playerId) {
  if (position < 1 || position > 9) return false;
  DataBaseHelper::ScopedTransaction tx;
  setPosition(cardId, zhenrong, position, playerId);
  return tx.commit();
}

}  // namespace GameDataHelper
