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
  row.id = col::cellInt(r, 0);
  row.cardId = col::cellInt(r, col::kCardCardid);
  row.level = col::cellInt(r, col::kCardLevel);
  row.starlevel = col::cellInt(r, col::kCardStarlevel);
  row.pinjie = col::cellInt(r, col::kCardPinjie);
  row.suipian = col::cellInt(r, col::kCardSuipian);
  row.qijudead = col::cellInt(r, col::kCardQijudead);
  row.zhanli = col::cellInt64(r, col::kCardZhanli);
  fillFromTables(row);
  row.read = true;
  return row;
}

// The hero list's order and sections, in this order, then the line-up's
// position: all on the power index, so 500 heroes cost no sort and no lookup
// of their wide rows.
constexpr const char* kOrderColumns = "id,cardid,osts,qijudead";
enum OrderColumn { kOrderId, kOrderCardid, kOrderOsts, kOrderQijudead, kOrderPosition };
// What a shown row adds, in this order.
constexpr const char* kRowColumns = "id,level,starlevel,pinjie,suipian,zhanli";
enum RowColumn { kRowId, kRowLevel, kRowStarlevel, kRowPinjie, kRowSuipian, kRowZhanli };

HeroListRow orderRowOf(const std::vector<int64_t>& r) {
  HeroListRow row;
  row.id = static_cast<int>(r[kOrderId]);
  row.cardId = static_cast<int>(r[kOrderCardid]);
  row.qijudead = static_cast<int>(r[kOrderQijudead]);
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

HeroList getHeroListOrder(int mode, int zhenrong, int playerId) {
  HeroList list;
  const char* position = col::lineupColumnName(zhenrong);
  // Equal power keeps the order a sort of the rows by card and row gave.
  const std::vector<std::vector<int64_t>> rows = DataBaseHelper::getTableColumnsNumbers(
      GameSchema::kCards, std::string(kOrderColumns) + "," + (position ? position : "0"),
      textf("playerid=%i order by zhanli desc, cardid, id", playerId));
  for (const std::vector<int64_t>& r : rows) {
    const bool owned = r[kOrderOsts] == 1;
    const int at = static_cast<int>(r[kOrderPosition]);
    if (!owned) {
      list.missing.push_back(orderRowOf(r));
    } else if (mode == kBrowseHeroes) {
      list.owned.push_back(orderRowOf(r));
      if (at >= 1 && at <= 9 && list.lineupIds[at - 1] == 0) list.lineupIds[at - 1] = static_cast<int>(r[kOrderCardid]);
    } else if (at == 0) {
      if (zhenrong == kChessLineup && r[kOrderQijudead] == 1) {
        list.fallen.push_back(orderRowOf(r));
      } else {
        list.owned.push_back(orderRowOf(r));
      }
    }
  }
  return list;
}

void readHeroListRows(std::vector<HeroListRow>& rows, std::size_t from, std::size_t count, int playerId) {
  const std::size_t end = std::min(rows.size(), from + std::min(count, rows.size()));
  std::map<int, HeroListRow*> unread;
  std::string ids;
  for (std::size_t i = from; i < end; ++i) {
    if (rows[i].read) continue;
    unread[rows[i].id] = &rows[i];
    ids += textf("%s%i", ids.empty() ? "" : ",", rows[i].id);
  }
  if (unread.empty()) return;
  const HeroTables tables;
  for (const std::vector<int64_t>& r : DataBaseHelper::getTableColumnsNumbers(
           GameSchema::kCards, kRowColumns, textf("playerid=%i and id in (%s)", playerId, ids.c_str()))) {
    const auto found = unread.find(static_cast<int>(r[kRowId]));
    if (found == unread.end()) continue;
    HeroListRow& row = *found->second;
    row.level = static_cast<int>(r[kRowLevel]);
    row.starlevel = static_cast<int>(r[kRowStarlevel]);
    row.pinjie = static_cast<int>(r[kRowPinjie]);
    row.suipian = static_cast<int>(r[kRowSuipian]);
    row.zhanli = r[kRowZhanli];
  }
  // A row gone since the order was read keeps its zeros, with its card's
  // name, and is not asked for again.
  for (auto& [id, row] : unread) {
    tables.fill(*row);
    row->read = true;
  }
}

HeroList getHeroList(int mode, int zhenrong, int playerId) {
  HeroList list = getHeroListOrder(mode, zhenrong, playerId);
  for (std::vector<HeroListRow>* section : {&list.owned, &list.fallen, &list.missing})
    readHeroListRows(*section, 0, section->size(), playerId);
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
