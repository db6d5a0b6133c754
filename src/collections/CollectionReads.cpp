/*
 * Turns database rows of items and fortunes into plain number structs and holds the arithmetic
 * shared by the code that raises, recycles and picks them. Rows are read through DataBaseHelper
 * with an SQL condition, prices through CSV tables. The buying loops and the pick helpers touch no
 * database: they change the level, experience or list passed by reference, and storing the result
 * is left to the caller.
 */
#include "src/collections/CollectionReads.h"

#include <algorithm>

#include "src/core/CSVHelper.h"
#include "src/core/ConfigTables.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/core/TextNumbers.h"
#include "src/rules/RuleArithmetic.h"

using core::textf;

namespace collections {

namespace {

int cellInt(const std::vector<std::string>& row, size_t i) { return i < row.size() ? core::atoiLike(row[i]) : 0; }
int64_t cellInt64(const std::vector<std::string>& row, size_t i) {
  return i < row.size() ? core::atollLike(row[i]) : 0;
}

}  // namespace

int typeOfKind(int kind) { return kind == kArtifactKind ? kArtifactType : kManualType; }
int kindOfType(int type) { return type == kArtifactType ? kArtifactKind : kManualKind; }
const CSVHelper& tableOfType(int type) { return type == kArtifactType ? *g_shenqicsvhelper : *g_mijicsvhelper; }

int64_t held(int resourceKind, int playerId) {
  return DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kInventory, "count",
                                                           textf("playerid=%i and itemid=%i", playerId, resourceKind));
}

std::vector<ItemRow> itemRows(const std::string& condition) {
  std::vector<ItemRow> out;
  // id, playerid, itemid, type, level, hasexp, sumexp, color, cardid
  for (const auto& r : DataBaseHelper::getTableDataInfo(GameSchema::kShenQiMiJi, condition)) {
    // Cells are taken by position: 1 (playerid) and 8 (cardid) are left out, and the order here
    // must follow ItemRow's fields.
    out.push_back({cellInt(r, 0), cellInt(r, 2), cellInt(r, 3), cellInt(r, 4), cellInt64(r, 5), cellInt64(r, 6),
                   cellInt(r, 7)});
  }
  return out;
}

ItemRow itemRow(int id) {
  const std::vector<ItemRow> rows = itemRows(textf("id=%i", id));
  return rows.empty() ? ItemRow{} : rows.front();
}

bool isItemWorn(int id, int type) {
  const char* column = type == kArtifactType ? "shenqiid" : "mijiid";
  return DataBaseHelper::getDataIDByConditionString(GameSchema::kCards, textf("%s=%i", column, id)) > 0;
}

std::vector<FortuneRow> fortuneRows(const char* table, const std::string& condition) {
  std::vector<FortuneRow> out;
  // Read as numbers: a list of hundreds turned into text and back cost as much as the query.
  for (const auto& r :
       DataBaseHelper::getTableColumnsNumbers(table, "id,qiyuanid,level,hasexp,sumexp,color", condition)) {
    out.push_back({static_cast<int>(r[0]), static_cast<int>(r[1]), static_cast<int>(r[2]), r[3], r[4],
                   static_cast<int>(r[5])});
  }
  return out;
}

FortuneRow fortuneRow(const char* table, int id) {
  const std::vector<FortuneRow> rows = fortuneRows(table, textf("id=%i", id));
  return rows.empty() ? FortuneRow{} : rows.front();
}

bool isFortuneWorn(int id) {
  std::string condition;
  for (int slot = 1; slot <= 8; ++slot) condition += textf("%sqiyuan%i=%i", slot > 1 ? " or " : "", slot, id);
  return DataBaseHelper::getDataIDByConditionString(GameSchema::kCards, condition) > 0;
}

std::set<int> wornItemIds(int type) {
  const char* column = type == kArtifactType ? "shenqiid" : "mijiid";
  std::set<int> worn;
  for (const std::vector<int64_t>& r :
       DataBaseHelper::getTableColumnsNumbers(GameSchema::kCards, column, textf("%s<>0", column)))
    worn.insert(static_cast<int>(r[0]));
  return worn;
}

std::set<int> wornFortuneIds() {
  std::set<int> worn;
  // SQLite's max of several values is null as soon as one of them is, so ifnull keeps a hero with
  // an unset slot from dropping out. A hero with 12, null and zeros gives 12 and is read; slots
  // that read 0 are skipped in the loop.
  for (const std::vector<int64_t>& r : DataBaseHelper::getTableColumnsNumbers(
           GameSchema::kCards, "qiyuan1,qiyuan2,qiyuan3,qiyuan4,qiyuan5,qiyuan6,qiyuan7,qiyuan8",
           "max(ifnull(qiyuan1,0),ifnull(qiyuan2,0),ifnull(qiyuan3,0),ifnull(qiyuan4,0),ifnull(qiyuan5,0),"
           "ifnull(qiyuan6,0),ifnull(qiyuan7,0),ifnull(qiyuan8,0))<>0"))
    for (int64_t id : r)
      if (id != 0) worn.insert(static_cast<int>(id));
  return worn;
}

// Opens the cost table for this object, which owns it until the destructor; build one per item and
// pass it by reference, as buyStars does.
StarPrices::StarPrices(int itemId, int type)
    : _cost(new CSVHelper), _multiplier(tableOfType(type).getFloatDataByIDandTitle(itemId, "Cost")) {
  _cost->openAndResolveFile("ShenQiMiJiLevelUpCost.csv");
}

StarPrices::~StarPrices() { delete _cost; }

int64_t StarPrices::price(int star) const {
  // The product is formed in single precision and then cut, not rounded: 125 x 1.5 = 187.5 costs
  // 187. Computing in double could move some prices by one.
  const float base = static_cast<float>(_cost->getIntDataByIDandTitle(star, "CostEXP"));
  return rules::truncToInt64(static_cast<double>(base * static_cast<float>(_multiplier)));
}

bool buyStars(const StarPrices& prices, int& level, int64_t& exp) {
  bool raised = false;
  while (level < kMostStars) {
    // The price is that of the star being reached. With level 3, 250 experience and prices of 100,
    // 120 and 200 for stars 4 to 6, two stars are bought and 30 is left; an exact match still
    // buys.
    const int64_t price = prices.price(level + 1);
    if (exp < price) break;
    exp -= price;
    ++level;
    raised = true;
  }
  return raised;
}

FortuneNeeds::FortuneNeeds() : _exp(new CSVHelper) { _exp->openAndResolveFile("QiYuanExp.csv"); }
FortuneNeeds::~FortuneNeeds() { delete _exp; }

int64_t FortuneNeeds::at(int level, int colour) const {
  return _exp->getIntDataByIDandTitle(level, textf("Color%i", colour));
}

bool raiseFortune(const FortuneNeeds& needs, int colour, int& level, int64_t& exp) {
  bool rose = false;
  while (level < kMostFortuneLevel) {
    // At level 9 with 500 experience and a need of 400 the fortune reaches 10, the loop ends and
    // the remaining 100 stays in exp.
    const int64_t need = needs.at(level + 1, colour);
    if (exp < need) break;
    exp -= need;
    ++level;
    rose = true;
  }
  return rose;
}

MaterialPick toggleMaterial(std::vector<int>& picked, int id) {
  // The search comes before the limit, so a tap can still remove one of five picked ids.
  const auto at = std::find(picked.begin(), picked.end(), id);
  if (at != picked.end()) {
    picked.erase(at);
    return MaterialPick::Removed;
  }
  if (static_cast<int>(picked.size()) >= kMostMaterials) return MaterialPick::Full;
  picked.push_back(id);
  return MaterialPick::Added;
}

void completeMaterials(std::vector<int>& picked, const std::vector<int>& candidates) {
  for (int id : candidates) {
    // Earlier picks stay in front: {4, 9} with candidates {9, 2, 7, 1, 3} becomes {4, 9, 2, 7, 1},
    // and 3 finds the list full.
    if (static_cast<int>(picked.size()) >= kMostMaterials) return;
    if (std::find(picked.begin(), picked.end(), id) == picked.end()) picked.push_back(id);
  }
}

bool silverCovers(int64_t cost, int playerId) {
  // A negative cost would pass the comparison with the silver held, hence the first test; a cost
  // of 0 passes even with no silver.
  return cost >= 0 && cost <= held(ResourceKind::Silver, playerId);
}

}  // namespace collections
