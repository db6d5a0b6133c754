/*
 * Reads a player's heroes from the cards table in sections, adds what the configuration tables say
 * of them, and writes recruitment and line-up changes. The counts and the row queries take their
 * conditions from the same function, so outside browsing a section's size and its rows follow one
 * rule. A caller can get the counts first and then fetch rows by range in a fixed order, or take
 * the whole list at once. Each writing function opens its own transaction and reports whether the
 * commit went through.
 */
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

// The one line-up for which qijudead divides the owned heroes into Owned and Fallen.
constexpr int kChessLineup = 4;

// What the configuration tables say of a hero, their columns found once
// for a whole list.
class HeroTables {
 public:
  // A title that is not found leaves a negative column, which fill tests before reading.
  HeroTables()
      : _name(g_cardfactorcsvhelper->findColNoByTitler("CardName")),
        _colour(g_cardfactorcsvhelper->findColNoByTitler("CardColorID")),
        _zhiYe(g_cardfactorcsvhelper->findColNoByTitler("ZhiYe")) {}
  void fill(HeroListRow& row) const {
    // Row 0 is not accepted as a hero. An id outside the table gets an empty name and zeros, so
    // the list can still hold its row.
    const bool known = row.cardId >= 1 && row.cardId < g_cardfactorcsvhelper->getRowLength();
    row.name = known && _name >= 0 ? g_cardfactorcsvhelper->getData(row.cardId, _name) : std::string();
    row.colourId = known && _colour >= 0 ? core::atoiLike(g_cardfactorcsvhelper->getData(row.cardId, _colour)) : 0;
    row.zhiYe = known && _zhiYe >= 0 ? core::atoiLike(g_cardfactorcsvhelper->getData(row.cardId, _zhiYe)) : 0;
    // The cost table is asked once per colour: a hundred heroes in four colours make four lookups.
    // The cache is mutable because fill is const.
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

// Builds the column lookups for a single row; a loop should keep one HeroTables, as
// getHeroListRows does.
void fillFromTables(HeroListRow& row) { HeroTables().fill(row); }

// Takes a full row of the cards table, indexed by the schema's columns. The shorter rows queried
// in getHeroListRows have a different order and must not be passed here.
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

// A section's heroes of the player, as a condition on the columns of the
// power index ("0" for a section the mode does not have).  A hero standing
// in the line-up is left out when filling or replacing.
std::string sectionCondition(int mode, int zhenrong, HeroSection section) {
  const char* position = col::lineupColumnName(zhenrong);
  // A null position counts as 0, that is, not placed. A line-up without a column adds no condition
  // at all.
  const std::string free = position ? textf(" and ifnull(%s,0)=0", position) : std::string();
  const bool chess = zhenrong == kChessLineup;
  switch (section) {
    case HeroSection::Owned:
      if (mode == kBrowseHeroes) return "osts=1";
      // In SQLite "is not 1" is also true for null, where "<> 1" would drop the row, so a hero
      // whose qijudead was not set still counts as standing. The missing section below treats osts
      // the same way.
      return "osts=1" + free + (chess ? " and qijudead is not 1" : "");
    case HeroSection::Fallen:
      if (mode == kBrowseHeroes || !chess) return "0";
      return "osts=1" + free + " and qijudead=1";
    case HeroSection::Missing:
      break;
  }
  return "osts is not 1";
}

// Equal power keeps the order a sort of the rows by card and row gave; the
// power index gives it without a sort.
constexpr const char* kListOrder = " order by zhanli desc, cardid, id";

// A shown hero's columns, in this order.
constexpr const char* kRowColumns = "id,cardid,level,starlevel,pinjie,suipian,zhanli,qijudead";
// Must follow the order of kRowColumns, since these values index the query's result: zhanli is the
// seventh column and so has index 6.
enum RowColumn { kRowId, kRowCardid, kRowLevel, kRowStarlevel, kRowPinjie, kRowSuipian, kRowZhanli, kRowQijudead };

// The column is tested first, so an unknown line-up writes nothing and gives false. Position 0
// takes the hero out.
bool setPosition(int cardId, int zhenrong, int position, int playerId) {
  const char* column = col::lineupColumnName(zhenrong);
  return column != nullptr && setCardInt(cardId, playerId, column, position);
}

}  // namespace

// Empty positions hold 0, so without the first test a card id of 0 would be found in a line-up
// with a gap.
bool HeroList::inLineup(int cardId) const {
  return cardId > 0 && std::find(lineupIds.begin(), lineupIds.end(), cardId) != lineupIds.end();
}

HeroListShape getHeroListShape(int mode, int zhenrong, int playerId) {
  HeroListShape shape;
  // One pass over the power index, no row of the table read: all heroes and
  // the owned ones (the rest are missing), then the owned ones the mode
  // shows and the fallen ones.
  const bool browse = mode == kBrowseHeroes;
  // A comparison yields 1 or 0 in SQLite, so its sum counts the matching rows: 60 heroes of which
  // 25 are owned leave 35 missing.
  std::string sums = "count(*),sum(osts=1)";
  if (!browse)
    sums += ",sum(" + sectionCondition(mode, zhenrong, HeroSection::Owned) + "),sum(" +
            sectionCondition(mode, zhenrong, HeroSection::Fallen) + ")";
  const std::vector<std::vector<int64_t>> counts =
      DataBaseHelper::getTableColumnsNumbers(GameSchema::kCards, sums, textf("playerid=%i", playerId));
  if (!counts.empty()) {
    const std::vector<int64_t>& c = counts.front();
    shape.counts[static_cast<size_t>(HeroSection::Missing)] = static_cast<int>(c[0] - c[1]);
    // Browsing asks for two sums only, so the third and fourth values may be read in the other
    // modes alone.
    shape.counts[static_cast<size_t>(HeroSection::Owned)] = static_cast<int>(browse ? c[1] : c[2]);
    shape.counts[static_cast<size_t>(HeroSection::Fallen)] = browse ? 0 : static_cast<int>(c[3]);
  }
  // Browsing marks the line-up: at each position the first owned hero there.
  const char* position = col::lineupColumnName(zhenrong);
  if (mode != kBrowseHeroes || !position) return shape;
  for (const std::vector<int64_t>& r : DataBaseHelper::getTableColumnsNumbers(
           GameSchema::kCards, textf("cardid,%s", position),
           textf("playerid=%i and osts=1 and %s>0 and %s<=9%s", playerId, position, position, kListOrder))) {
    const int64_t p = r[1];
    if (p < 1 || p > 9) continue;  // a position stored as a fraction
    int& at = shape.lineupIds[static_cast<size_t>(p - 1)];
    // Rows come strongest first, so when two heroes hold the same position the stronger one keeps
    // it. Position 3 is stored at index 2.
    if (at == 0) at = static_cast<int>(r[0]);
  }
  return shape;
}

// A count of -1 lifts the limit in SQLite, and a negative start is taken as 0. The order ends with
// the id, so it is the same for each query and ranges fetched one after another fit together as
// long as the data does not change.
std::vector<HeroListRow> getHeroListRows(int mode, int zhenrong, HeroSection section, int from, int count,
                                         int playerId) {
  std::vector<HeroListRow> rows;
  const HeroTables tables;
  for (const std::vector<int64_t>& r : DataBaseHelper::getTableColumnsNumbers(
           GameSchema::kCards, kRowColumns,
           textf("playerid=%i and (%s)%s limit %i offset %i", playerId,
                 sectionCondition(mode, zhenrong, section).c_str(), kListOrder, count, std::max(from, 0)))) {
    // The reference points into the vector, so it is good only until the next row is added; each
    // pass takes a fresh one.
    HeroListRow& row = rows.emplace_back();
    row.id = static_cast<int>(r[kRowId]);
    row.cardId = static_cast<int>(r[kRowCardid]);
    row.level = static_cast<int>(r[kRowLevel]);
    row.starlevel = static_cast<int>(r[kRowStarlevel]);
    row.pinjie = static_cast<int>(r[kRowPinjie]);
    row.suipian = static_cast<int>(r[kRowSuipian]);
    row.zhanli = r[kRowZhanli];
    row.qijudead = static_cast<int>(r[kRowQijudead]);
    row.read = true;
    tables.fill(row);
  }
  return rows;
}

// Fetches the sections without a limit. The fallen query runs in each mode and comes back empty
// where the condition is "0".
HeroList getHeroList(int mode, int zhenrong, int playerId) {
  HeroList list;
  list.lineupIds = getHeroListShape(mode, zhenrong, playerId).lineupIds;
  list.owned = getHeroListRows(mode, zhenrong, HeroSection::Owned, 0, -1, playerId);
  list.fallen = getHeroListRows(mode, zhenrong, HeroSection::Fallen, 0, -1, playerId);
  list.missing = getHeroListRows(mode, zhenrong, HeroSection::Missing, 0, -1, playerId);
  return list;
}

// A card without a row is answered as short of fragments. Ownership is tested before the
// fragments, so an owned hero is reported as such however many fragments it has.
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

// Gives 0 for a line-up without a column, the same value that marks a hero as not placed.
int lineupPosition(int cardId, int zhenrong, int playerId) {
  const char* column = col::lineupColumnName(zhenrong);
  return column ? cardInt(cardId, playerId, column) : 0;
}

Join joinLineup(int cardId, int zhenrong, int playerId) {
  // Positions run from 1 to 9; a result outside that range means there is no place to give, and
  // nothing is written.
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
  // The position has to be read before the replaced hero is set to 0. If that hero stands at 5,
  // the newcomer gets 5, and one transaction covers both writes so that the swap is not stored by
  // halves.
  const int p = lineupPosition(replaced, zhenrong, playerId);
  DataBaseHelper::ScopedTransaction tx;
  setPosition(newcomer, zhenrong, p, playerId);
  setPosition(replaced, zhenrong, 0, playerId);
  return tx.commit();
}

bool placeInLineup(int cardId, int position, int zhenrong, int playerId) {
  // Position 0 is refused as well, so taking a hero out goes through leaveLineup.
  if (position < 1 || position > 9) return false;
  DataBaseHelper::ScopedTransaction tx;
  setPosition(cardId, zhenrong, position, playerId);
  return tx.commit();
}

}  // namespace GameDataHelper
