/*
 * Lists, equips, raises and combines a player's artifacts and manuals, reading rows through
 * DataBaseHelper and names, colours and KPI from the kind's table. Star-up and synthesis both
 * start from picked row ids, which usableMaterials filters against the database at the moment of
 * the call. The refusals are tested first, then the result is worked out in local variables, and
 * the price, the result and the deletions go into one transaction. Star-up takes its figures from
 * getStarUpView, so the shown and the charged cost come from one calculation.
 */
#include "src/collections/ShenQiMiJiRules.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Random.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"

using core::textf;
using namespace collections;

namespace GameDataHelper {

namespace {

constexpr int kListRows = 100;

const char* wornColumn(int type) { return type == kArtifactType ? "shenqiid" : "mijiid"; }

std::string heroCondition(int cardId, int playerId) { return textf("playerid=%i and cardid=%i", playerId, cardId); }

// The card row holds the row id of the worn item, not its table id, so the result has to go
// through itemRow before any table lookup.
int wornItemId(int type, int cardId, int playerId) {
  return DataBaseHelper::getCellIntDataByConditionString(GameSchema::kCards, wornColumn(type),
                                                         heroCondition(cardId, playerId));
}

// The picked ids that are the player's unworn items of the type, in picking
// order: a stale or foreign id is never consumed.
std::vector<ItemRow> usableMaterials(int type, const std::vector<int>& picked, int playerId) {
  std::vector<ItemRow> out;
  for (int id : picked) {
    const std::vector<ItemRow> rows = itemRows(textf("id=%i and playerid=%i and type=%i", id, playerId, type));
    if (rows.empty() || isItemWorn(id, type)) continue;
    out.push_back(rows.front());
    // Ids passed over take no place: with seven picks of which the first two are worn, the
    // remaining five still count.
    if (static_cast<int>(out.size()) == kMostMaterials) break;
  }
  return out;
}

// A negative sumexp counts as zero, so one odd row cannot lower the total: 300, -20 and 50 give
// 350.
int64_t expOf(const std::vector<ItemRow>& materials) {
  int64_t sum = 0;
  for (const ItemRow& m : materials) sum += std::max<int64_t>(m.sumExp, 0);
  return sum;
}

bool deleteItems(const std::vector<ItemRow>& items) {
  for (const ItemRow& m : items) {
    if (!DataBaseHelper::deleteDataByConditionString(GameSchema::kShenQiMiJi, textf("id=%i", m.id))) return false;
  }
  return true;
}

std::string lli(int64_t v) { return textf("%lli", static_cast<long long>(v)); }

}  // namespace

std::vector<ItemListRow> getItemList(int kind, bool pickerOrder, int playerId) {
  const int type = typeOfKind(kind);
  const char* order = pickerOrder ? "itemid asc, level asc" : "itemid desc, level desc";
  const std::string condition = textf("playerid=%i and type=%i order by %s limit %i", playerId, type, order, kListRows);
  const CSVHelper& table = tableOfType(type);
  std::vector<ItemListRow> out;
  // The worn ids are read once for the whole list instead of asking isItemWorn per row. Worn items
  // drop out after the row limit was applied, so the list may come out shorter than kListRows.
  const std::set<int> worn = wornItemIds(type);
  for (const ItemRow& r : itemRows(condition)) {
    if (worn.count(r.id)) continue;
    out.push_back({r, table.getDataByIDandTitle(r.itemId, "Name"), table.getIntDataByIDandTitle(r.itemId, "Color")});
  }
  return out;
}

// The first star adds nothing to the base chance: with ChuFaBu 20, star 1 shows 20 and star 4
// shows 23.
std::string manualEffectText(int itemId, int level) {
  const double chance = g_mijicsvhelper->getFloatDataByIDandTitle(itemId, "ChuFaBu");
  return core::fillTableText(g_mijicsvhelper->getDataByIDandTitle(itemId, "SkillDes0"), chance + (level - 1));
}

// The hero has one column per type, so writing the new id also releases the item worn before; no
// second write is needed for it.
Wearing wearItem(int kind, int cardId, int itemRowId, int playerId) {
  DataBaseHelper::ScopedTransaction tx;
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, wornColumn(typeOfKind(kind)),
                                                   textf("%i", itemRowId), heroCondition(cardId, playerId));
  return tx.commit() ? Wearing::Done : Wearing::NotSaved;
}

StarUpView getStarUpView(int kind, int cardId, const std::vector<int>& picked, int playerId) {
  StarUpView v;
  const int type = typeOfKind(kind);
  const int id = wornItemId(type, cardId, playerId);
  v.item = id > 0 ? itemRow(id) : ItemRow{};
  v.hasItem = v.item.id > 0;
  // The early returns leave the later fields at their defaults. Without an item only `hasItem` and
  // `item` mean anything; at the top the name, colour and materials are filled while price, cost
  // and experience stay 0.
  if (!v.hasItem) return v;
  v.name = tableOfType(type).getDataByIDandTitle(v.item.itemId, "Name");
  v.nameColour = tableOfType(type).getIntDataByIDandTitle(v.item.itemId, "Color");
  v.materials = usableMaterials(type, picked, playerId);
  v.atTop = v.item.level >= kMostStars;
  if (v.atTop) return v;
  v.materialExp = expOf(v.materials);
  v.barExp = v.item.hasExp + v.materialExp;
  v.nextPrice = StarPrices(v.item.itemId, type).price(v.item.level + 1);
  // Materials worth 120 points cost 60000 silver at 500 a point.
  v.cost = kSilverPerExp * v.materialExp;
  return v;
}

ItemStarUp starUpItem(int kind, int cardId, const std::vector<int>& picked, int playerId) {
  const StarUpView v = getStarUpView(kind, cardId, picked, playerId);
  if (!v.hasItem) return ItemStarUp::NoItem;
  if (v.atTop) return ItemStarUp::AtTop;
  // Covers an empty pick, picks that were all passed over, and materials whose experience sums to
  // zero.
  if (v.materialExp <= 0) return ItemStarUp::NoMaterials;
  if (!silverCovers(v.cost, playerId)) return ItemStarUp::NotEnoughSilver;
  int level = v.item.level;
  int64_t exp = v.barExp;
  // Works on the local level and exp, starting from the item's own experience plus that of the
  // materials. What is left in exp afterwards becomes hasexp.
  const bool raised = buyStars(StarPrices(v.item.itemId, typeOfKind(kind)), level, exp);
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Silver, 0, rules::clampToInt(-v.cost), playerId);
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kShenQiMiJi, v.item.id, "hasexp", lli(exp));
  // sumexp grows by the full worth of the materials, even when stars were bought from it, because
  // expOf reads it when this item is itself consumed later.
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kShenQiMiJi, v.item.id, "sumexp",
                                               lli(v.item.sumExp + v.materialExp));
  if (raised) DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kShenQiMiJi, v.item.id, "level", textf("%i", level));
  deleteItems(v.materials);
  if (!tx.commit()) return ItemStarUp::NotSaved;
  return raised ? ItemStarUp::Raised : ItemStarUp::GainedExp;
}

// Has no row limit, unlike getItemList, so unworn items beyond the first hundred are offered too.
std::vector<int> materialCandidates(int kind, int playerId) {
  const int type = typeOfKind(kind);
  std::vector<int> ids;
  const std::set<int> worn = wornItemIds(type);
  for (const ItemRow& r : itemRows(textf("playerid=%i and type=%i order by itemid asc, level asc", playerId, type))) {
    if (!worn.count(r.id)) ids.push_back(r.id);
  }
  return ids;
}

SynthesisView getSynthesisView(int kind, const std::vector<int>& picked, int playerId) {
  return {usableMaterials(typeOfKind(kind), picked, playerId)};
}

// With KPIs 50, 80 and 200 and a band of 120 to 150, the bottom falls to 110, 100, 90 and then 80,
// where the second row fits. The returned row numbers serve as item ids.
std::vector<int> synthesisCandidates(const CSVHelper& table, int64_t low, int64_t high) {
  const int rows = table.getRowLength();
  // Items start at row 1, so fewer than two rows means there is nothing to choose from.
  if (rows < 2) return {};
  int64_t smallest = INT64_MAX;
  for (int r = 1; r < rows; ++r) smallest = std::min<int64_t>(smallest, table.getIntDataByIDandTitle(r, "KPI"));
  std::vector<int> out;
  for (;;) {
    for (int r = 1; r < rows; ++r) {
      const int64_t kpi = table.getIntDataByIDandTitle(r, "KPI");
      if (kpi >= low && kpi <= high) out.push_back(r);
    }
    // Ends the loop in every case: once the bottom lies under the smallest KPI, lowering it
    // further cannot admit another row.
    if (!out.empty() || low < smallest) break;
    low -= 10;
  }
  if (!out.empty()) return out;
  // Nothing lies in the band however low its bottom: every KPI is above
  // its top, so the rows nearest it are the ones of the smallest KPI.
  for (int r = 1; r < rows; ++r) {
    if (table.getIntDataByIDandTitle(r, "KPI") == smallest) out.push_back(r);
  }
  return out;
}

std::string starBandText(int level) {
  static const char* const kBands[] = {"绿色%i星", "蓝色%i星", "紫色%i星", "橙色%i星", "红色%i星"};
  // Subtracting one keeps the tenth star in its own band: 10 is green 10, 11 is blue 1, 20 is blue
  // 10 and 50 is red 10.
  const int band = level <= 10 ? 0 : std::min((level - 1) / 10, 4);
  return textf(kBands[band], level - 10 * band);
}

SynthesisResult synthesizeItem(int kind, const std::vector<int>& picked, int playerId) {
  SynthesisResult out;
  const int type = typeOfKind(kind);
  const std::vector<ItemRow> materials = usableMaterials(type, picked, playerId);
  if (static_cast<int>(materials.size()) < kMostMaterials) return {Synthesis::NotEnoughMaterials};
  if (!silverCovers(kSynthesisPrice, playerId)) return {Synthesis::NotEnoughSilver};
  const CSVHelper& table = tableOfType(type);
  // With at least one item row synthesisCandidates returns a non-empty list, which the index roll
  // below depends on.
  if (table.getRowLength() < 2) return {Synthesis::EmptyTable};
  int64_t sumKpi = 0, sumExp = 0;
  for (const ItemRow& m : materials) {
    sumKpi += table.getIntDataByIDandTitle(m.itemId, "KPI");
    sumExp += std::max<int64_t>(m.sumExp, 0);
  }
  // The two divisors put the band around the average of the five. Five items of KPI 100 sum to
  // 500, giving a bottom of 96 and a top between 106 and 116, depending on the roll.
  const int64_t low = rules::truncToInt64(static_cast<double>(sumKpi) / 5.2);
  const int64_t high = rules::truncToInt64(static_cast<double>(sumKpi) / 4.7 + eng::random(0, 10));
  const std::vector<int> candidates = synthesisCandidates(table, low, high);
  out.itemId = candidates[static_cast<size_t>(eng::random(0, static_cast<int>(candidates.size()) - 1))];
  int64_t exp = sumExp;
  // The new item begins at level 0 and buys its stars from the pooled experience of the materials;
  // the unspent rest is stored as hasexp and the whole pool as sumexp.
  buyStars(StarPrices(out.itemId, type), out.level, exp);
  out.colour = table.getIntDataByIDandTitle(out.itemId, "Color");
  out.name = table.getDataByIDandTitle(out.itemId, "Name");
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Silver, 0, -static_cast<int>(kSynthesisPrice), playerId);
  DataBaseHelper::insertData(GameSchema::kShenQiMiJi, "playerid,itemid,type,level,hasexp,sumexp,color",
                             textf("%i,%i,%i,%i,%lli,%lli,%i", playerId, out.itemId, type, out.level,
                                   static_cast<long long>(exp), static_cast<long long>(sumExp), out.colour));
  deleteItems(materials);
  // A fresh result is returned here, so the caller does not see the rolled item when nothing was
  // kept.
  if (!tx.commit()) return {Synthesis::NotSaved};
  return out;
}

}  // namespace GameDataHelper
