/*
 * Values the unworn items and carries out the one-click recycling. The view and the recycling both
 * take their items from recyclable and their price from recycleValue, so the total shown and the
 * silver paid follow one rule. recycleItems reads the rows again instead of taking a figure from
 * the view: it sums, checks the room for silver, and then deletes and pays inside one transaction.
 */
#include "src/collections/HuiShouRules.h"

#include <algorithm>
#include <climits>

#include "src/collections/CollectionReads.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"

using core::textf;
using namespace collections;

namespace GameDataHelper {

namespace {

bool isTicked(const std::vector<int>& ticked, int colour) {
  return std::find(ticked.begin(), ticked.end(), colour) != ticked.end();
}

// The player's unworn items of the type whose colour is 1..5.
std::vector<ItemRow> recyclable(int type, int playerId) {
  std::vector<ItemRow> out;
  const std::set<int> wornArtifacts = wornItemIds(kArtifactType);
  const std::set<int> wornManuals = wornItemIds(kManualType);
  for (const ItemRow& r : itemRows(textf("playerid=%i and type=%i order by id", playerId, type))) {
    // This range also keeps the index colour - 1 in getRecycleView within the five entries.
    if (r.colour < ItemColour::Green || r.colour > ItemColour::Red) continue;
    if (!wornArtifacts.count(r.id) && !wornManuals.count(r.id)) out.push_back(r);
  }
  return out;
}

}  // namespace

// A negative sumExp counts as 0. An item of colour 3 with 40 experience gives 40 x 100 x 3 = 12000
// silver.
int64_t recycleValue(int64_t sumExp, int colour) { return std::max<int64_t>(sumExp, 0) * 100 * colour; }

RecycleView getRecycleView(int type, const std::vector<int>& tickedColours, int playerId) {
  RecycleView v;
  for (const ItemRow& r : recyclable(type, playerId)) {
    RecycleColour& c = v.colours[static_cast<size_t>(r.colour - 1)];
    ++c.count;
    c.value += recycleValue(r.sumExp, r.colour);
  }
  for (int colour = ItemColour::Green; colour <= ItemColour::Red; ++colour) {
    // Runs over all five colours so that one without items still gets its tick; unticked colours
    // keep their value but stay out of the total.
    RecycleColour& c = v.colours[static_cast<size_t>(colour - 1)];
    c.ticked = isTicked(tickedColours, colour);
    if (c.ticked) v.total += c.value;
  }
  return v;
}

RecycleResult recycleItems(int type, const std::vector<int>& tickedColours, int playerId) {
  RecycleResult r;
  std::vector<std::string> deletes;
  for (const ItemRow& item : recyclable(type, playerId)) {
    if (!isTicked(tickedColours, item.colour)) continue;
    deletes.push_back(textf("delete from %s where id=%i;", GameSchema::kShenQiMiJi, item.id));
    r.silver += recycleValue(item.sumExp, item.colour);
    ++r.removed;
  }
  // Tested before the transaction opens, so a refusal deletes nothing; it also makes the sum fit
  // the int cast below. With 2147483000 held, 647 is accepted and 648 refused.
  if (r.silver > INT_MAX - held(ResourceKind::Silver, playerId)) return {Recycle::SilverFull};
  DataBaseHelper::ScopedTransaction tx;
  DataBaseHelper::operateDataBaseByTransition(deletes);
  playerGetResource(ResourceKind::Silver, 0, static_cast<int>(r.silver), playerId);
  if (!tx.commit()) return {Recycle::NotSaved};
  return r;
}

}  // namespace GameDataHelper
