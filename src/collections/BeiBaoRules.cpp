/*
 * Reads the player's inventory, items and fortunes from the database and shapes them into the rows
 * the bag's tabs show. Goods stay one row per inventory record, while artifacts, manuals and
 * fortunes are merged by id and level with a count. Names and colours of the merged groups come
 * from the CSV tables, those of goods from the constants here. The order chosen in the queries is
 * the order on screen.
 */
#include "src/collections/BeiBaoRules.h"

#include <map>
#include <utility>

#include "src/collections/CollectionReads.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/core/TextNumbers.h"

using core::textf;
using namespace collections;

namespace GameDataHelper {

namespace {

struct GoodsText {
  int kind;
  const char* name;  // "%i" takes the level for gems and scrolls
  const char* effect;
};

// clang-format off
const GoodsText kGoods[] = {
    {ResourceKind::GradePill,         "升阶丹",      "升阶丹，侠客升品必备"},
    {ResourceKind::AttackGem,         "%i级攻击宝石", "攻击宝石，侠客升品、装备升品必备"},
    {ResourceKind::DefenceGem,        "%i级防御宝石", "防御宝石，侠客升品、装备升品必备"},
    {ResourceKind::LifeGem,           "%i级生命宝石", "生命宝石，侠客升品、装备升品必备"},
    {ResourceKind::AttackScroll,      "%i级攻击卷轴", "攻击卷轴，装备升品必备"},
    {ResourceKind::DefenceScroll,     "%i级防御卷轴", "防御卷轴，装备升品必备"},
    {ResourceKind::LifeScroll,        "%i级生命卷轴", "生命卷轴，装备升品必备"},
    {ResourceKind::UniversalFragment, "万能碎片",    "可用于所有侠客升星的碎片"},
};
// Both arrays are indexed by level - 1 and cover levels 1 to 4, the range bagGoodsText checks; a
// new pill level needs all three changed.
const char* const kPillNames[] = {"一级经验丹", "二级经验丹", "三级经验丹", "四级经验丹"};
const int kPillExp[] = {3000, 5000, 10000, 30000};
// clang-format on

bool listedGoods(int kind) {
  // A range test on the kind's number, so a kind numbered between these two is listed even if
  // kGoods has no text for it.
  return (kind >= ResourceKind::ExpPill && kind <= ResourceKind::LifeScroll) ||
         kind == ResourceKind::UniversalFragment;
}

// Groups rows by (id, level) in the order of first appearance.
template <class Row, class Describe>
std::vector<BagGroup> grouped(const std::vector<Row>& rows, Describe describe) {
  std::vector<BagGroup> out;
  // Holds indexes into `out` rather than pointers, since push_back may move the elements.
  std::map<std::pair<int, int>, size_t> at;
  for (const Row& r : rows) {
    const auto key = describe(r);
    auto found = at.find({key.id, key.level});
    if (found != at.end()) {
      // Repeats only raise the count of the first entry, which starts at 1: the rows (5,2), (7,2),
      // (5,2) become (5,2) twice and (7,2) once.
      ++out[found->second].count;
      continue;
    }
    at[{key.id, key.level}] = out.size();
    out.push_back(key);
  }
  return out;
}

}  // namespace

// Both texts are cleared first, so an unknown kind or a pill level outside 1 to 4 leaves them
// empty. A level 2 pill takes the second name and 5000 experience.
void bagGoodsText(int kind, int level, std::string& name, std::string& effect) {
  name.clear();
  effect.clear();
  if (kind == ResourceKind::ExpPill) {
    if (level < 1 || level > 4) return;
    name = kPillNames[level - 1];
    effect = textf("经验丹，用于侠客升级，每颗经验丹增加%i经验", kPillExp[level - 1]);
    return;
  }
  for (const GoodsText& g : kGoods) {
    if (g.kind != kind) continue;
    // Only graded kinds pass through the formatter, with the level for "%i"; other names are taken
    // as they are.
    name = ResourceKind::isGradedItem(kind) ? textf(g.name, level) : g.name;
    effect = g.effect;
  }
}

std::vector<BagGoodsRow> getBagGoods(int playerId) {
  std::vector<BagGoodsRow> out;
  const QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kInventory, textf("playerid=%i", playerId));
  int place = 0;
  // id, playerid, itemid, level, count
  for (const auto& r : rows) {
    // Counted before the checks below, so skipped records still use up a place: if the second of
    // three is empty, the delays are 0 and 2.
    const int here = place++;
    if (r.size() < 5) continue;
    BagGoodsRow g;
    g.rowId = core::atoiLike(r[0]);
    g.kind = core::atoiLike(r[2]);
    g.level = core::atoiLike(r[3]);
    g.count = core::atollLike(r[4]);
    // Used-up goods and kinds that this tab doesn't list are left out.
    if (g.count == 0 || !listedGoods(g.kind)) continue;
    g.delay = here;
    bagGoodsText(g.kind, g.level, g.name, g.effect);
    out.push_back(g);
  }
  return out;
}

std::vector<BagGroup> getBagItems(int type, int playerId) {
  const CSVHelper& table = tableOfType(type);
  // Grouping keeps the order of first appearance, so this sorting by colour and then level,
  // highest first, carries over to the groups.
  return grouped(itemRows(textf("playerid=%i and type=%i order by color desc, level desc", playerId, type)),
                 [&](const ItemRow& r) {
                   return BagGroup{r.itemId, r.level, 1, table.getDataByIDandTitle(r.itemId, "Name"),
                                   table.getIntDataByIDandTitle(r.itemId, "Color")};
                 });
}

std::vector<BagGroup> getBagFortunes(int playerId) {
  const CSVHelper& table = *g_qiyuanbasecsvhelper;
  return grouped(fortuneRows(GameSchema::kQiYuan, textf("playerid=%i order by color desc, level desc", playerId)),
                 [&](const FortuneRow& r) {
                   // The level is part of the name, as in "  Lv.3", so groups of the same fortune
                   // can be told apart.
                   return BagGroup{r.qiyuanId, r.level, 1,
                                   table.getDataByIDandTitle(r.qiyuanId, "QiName") + textf("  Lv.%i", r.level),
                                   table.getIntDataByIDandTitle(r.qiyuanId, "QiColor")};
                 });
}

}  // namespace GameDataHelper

namespace GameDataHelper {
int64_t getBagFortunePoints(int playerId) { return held(ResourceKind::FortunePoints, playerId); }
}  // namespace GameDataHelper
