/*
 * Reads and writes the fortunes behind the dialog: the unworn list, the slot columns of the hero's
 * card row and the upgrade. getFortuneUpgradeView() works out materials, experience and cost for
 * the page, and upgradeFortune() calls it again before writing, so what is shown and what is
 * charged follow the same arithmetic. Writes run inside a transaction and count as done once its
 * commit succeeds.
 */
#include "src/collections/QiYuanRules.h"

#include <algorithm>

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

std::string slotColumn(int slot) { return textf("qiyuan%i", slot); }
std::string heroCondition(int cardId, int playerId) { return textf("playerid=%i and cardid=%i", playerId, cardId); }
std::string lli(int64_t v) { return textf("%lli", static_cast<long long>(v)); }

// Keeps the picks that the player still owns and no hero wears, in the order picked, up to
// kMostMaterials. The worn check also keeps the fortune being upgraded from serving as its own
// material. The ids are expected to be distinct, as repeats are not merged.
std::vector<FortuneRow> usableMaterials(const std::vector<int>& picked, int playerId) {
  std::vector<FortuneRow> out;
  for (int id : picked) {
    const std::vector<FortuneRow> rows = fortuneRows(GameSchema::kQiYuan, textf("id=%i and playerid=%i", id, playerId));
    if (rows.empty() || isFortuneWorn(id)) continue;
    out.push_back(rows.front());
    if (static_cast<int>(out.size()) == kMostMaterials) break;
  }
  return out;
}

}  // namespace

std::string fortuneName(int qiyuanId, int level) {
  return g_qiyuanbasecsvhelper->getDataByIDandTitle(qiyuanId, "QiName") + textf(" Lv.%i", level);
}

std::string FortuneListRow::name() const { return fortuneName(qiyuanId, level); }

int FortuneListRow::nameColour() const { return g_qiyuanbasecsvhelper->getIntDataByIDandTitle(qiyuanId, "QiColor"); }

std::vector<FortuneListRow> getFortuneList(bool pickerOrder, int playerId) {
  std::vector<FortuneListRow> out;
  const std::set<int> worn = wornFortuneIds();
  // The kind-and-level index hands the rows over in ascending order without a sort.
  const std::vector<int64_t> cells = DataBaseHelper::getTableColumnsNumbersFlat(
      GameSchema::kQiYuan, "id,qiyuanid,level", textf("playerid=%i order by qiyuanid,level,id", playerId));
  // The cells come flat, three to a row: id, kind, level. Testing i + 2 keeps the reads inside the
  // vector even if the last row is cut short.
  for (size_t i = 0; i + 2 < cells.size(); i += 3) {
    const int id = static_cast<int>(cells[i]);
    if (!worn.count(id)) out.push_back({id, static_cast<int>(cells[i + 1]), static_cast<int>(cells[i + 2])});
  }
  if (pickerOrder) return out;
  // Descending kind and level, each kind and level still in the order gained.
  std::reverse(out.begin(), out.end());
  // Reversing the whole list also turned round the ids within a kind and level, so each such run
  // is turned back. Kind/level/id 1/1/4, 1/1/7, 2/1/5 becomes 2/1/5, 1/1/7, 1/1/4 and then 2/1/5,
  // 1/1/4, 1/1/7.
  for (auto run = out.begin(); run != out.end();) {
    const auto end = std::find_if(run, out.end(), [&](const FortuneListRow& f) {
      return f.qiyuanId != run->qiyuanId || f.level != run->level;
    });
    std::reverse(run, end);
    run = end;
  }
  return out;
}

SlotWrite setFortuneSlot(int cardId, int slot, int fortuneRowId, int playerId) {
  // The slot number becomes part of a column name, so anything outside 1 to 8 is refused before a
  // query is built.
  if (slot < 1 || slot > 8) return SlotWrite::NotSaved;
  DataBaseHelper::ScopedTransaction tx;
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, slotColumn(slot), textf("%i", fortuneRowId),
                                                   heroCondition(cardId, playerId));
  return tx.commit() ? SlotWrite::Done : SlotWrite::NotSaved;
}

// Returns early with the remaining fields at their defaults: without a fortune hasFortune stays
// false, and at the top level the experience, need and cost stay 0.
FortuneUpgradeView getFortuneUpgradeView(int cardId, int slot, const std::vector<int>& picked, int playerId) {
  FortuneUpgradeView v;
  if (slot < 1 || slot > 8) return v;
  const int id = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kCards, slotColumn(slot),
                                                                 heroCondition(cardId, playerId));
  v.fortune = id > 0 ? fortuneRow(GameSchema::kQiYuan, id) : FortuneRow{};
  v.hasFortune = v.fortune.id > 0;
  if (!v.hasFortune) return v;
  v.name = fortuneName(v.fortune.qiyuanId, v.fortune.level);
  v.kindColour = g_qiyuanbasecsvhelper->getIntDataByIDandTitle(v.fortune.qiyuanId, "QiColor");
  v.materials = usableMaterials(picked, playerId);
  v.atTop = v.fortune.level >= kMostFortuneLevel;
  if (v.atTop) return v;
  // A material is worth its whole sumExp; a negative one counts as 0, so it can't lower the total
  // or the cost.
  for (const FortuneRow& m : v.materials) v.materialExp += std::max<int64_t>(m.sumExp, 0);
  // With hasExp 30 and materials worth 50 and 20, materialExp is 70 and the bar shows 100. The
  // cost is charged on the 70, not on what the bar already held.
  v.barExp = v.fortune.hasExp + v.materialExp;
  v.need = FortuneNeeds().at(v.fortune.level + 1, v.kindColour);
  v.cost = kSilverPerExp * v.materialExp;
  return v;
}

FortuneUpgrade upgradeFortune(int cardId, int slot, const std::vector<int>& picked, int playerId) {
  const FortuneUpgradeView v = getFortuneUpgradeView(cardId, slot, picked, playerId);
  if (!v.hasFortune) return FortuneUpgrade::NoItem;
  if (v.atTop) return FortuneUpgrade::AtTop;
  // Also catches materials that are present but worth nothing, so they aren't consumed for no
  // gain.
  if (v.materialExp <= 0) return FortuneUpgrade::NoMaterials;
  if (!silverCovers(v.cost, playerId)) return FortuneUpgrade::NotEnoughSilver;
  int level = v.fortune.level;
  int64_t exp = v.barExp;
  // The local level and exp go in as the stored level and the filled bar; they are the values
  // written below.
  const bool rose = raiseFortune(FortuneNeeds(), v.fortune.colour, level, exp);
  // Payment, gains and the removal of materials share one transaction, so a failed commit doesn't
  // take the silver or fortunes without the experience.
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Silver, 0, rules::clampToInt(-v.cost), playerId);
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kQiYuan, v.fortune.id, "hasexp", lli(exp));
  // sumexp grows by the full material worth even when the level rises and hasexp is used up. A
  // fortune at 200 that takes in 70 is itself worth 270 as a material later.
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kQiYuan, v.fortune.id, "sumexp",
                                               lli(v.fortune.sumExp + v.materialExp));
  if (rose) DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kQiYuan, v.fortune.id, "level", textf("%i", level));
  // The id alone is enough here, because usableMaterials() has already matched each row to the
  // player.
  for (const FortuneRow& m : v.materials)
    DataBaseHelper::deleteDataByConditionString(GameSchema::kQiYuan, textf("id=%i", m.id));
  if (!tx.commit()) return FortuneUpgrade::NotSaved;
  return rose ? FortuneUpgrade::Raised : FortuneUpgrade::GainedExp;
}

// Uses the picker order, so a caller filling free places from the front takes the lowest kinds and
// levels first.
std::vector<int> fortuneMaterialCandidates(int playerId) {
  std::vector<int> ids;
  for (const FortuneListRow& f : getFortuneList(true, playerId)) ids.push_back(f.id);
  return ids;
}

}  // namespace GameDataHelper
