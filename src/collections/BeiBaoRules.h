#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the bag lists: the growth goods of the inventory one row each, and
// artifacts, manuals and fortunes grouped by id and level with a count.
namespace GameDataHelper {

struct BagGoodsRow {
  int rowId = 0;  // the inventory row
  int kind = 0, level = 0;
  int64_t count = 0;
  int delay = 0;  // the row's place in the inventory, which staggers its slide-in
  std::string name, effect;
};
// Experience pills, grade-up pills, gems, scrolls and universal fragments
// with a count, in inventory order.
std::vector<BagGoodsRow> getBagGoods(int playerId);
// The name and effect text of a growth good (empty for a pill of an unknown level).
void bagGoodsText(int kind, int level, std::string& name, std::string& effect);

struct BagGroup {
  int id = 0, level = 0;  // item or fortune kind, stars or level
  int count = 0;
  std::string name;
  int nameColour = 0;
};
// The player's artifacts (type 21) or manuals (22), worn ones included, by
// colour then stars descending, one group per id and stars.
std::vector<BagGroup> getBagItems(int type, int playerId);
// The player's fortunes grouped the same way.
std::vector<BagGroup> getBagFortunes(int playerId);

}  // namespace GameDataHelper

namespace GameDataHelper {
// The fortune points the fortune tab's header shows.
int64_t getBagFortunePoints(int playerId);
}  // namespace GameDataHelper
