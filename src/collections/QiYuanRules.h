#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/collections/CollectionReads.h"

// Fortunes in a hero's eight slots: the list of unworn fortunes, the slot
// writes, and the upgrade of the fortune in a slot by consuming others.
namespace GameDataHelper {

// What a list row shows of a fortune; its texts are made only for the rows
// that come into view.
struct FortuneListRow {
  int id = 0, qiyuanId = 0, level = 0;
  std::string name() const;  // "QiName Lv.%i"
  int nameColour() const;    // QiColor of its kind
};
// The player's unworn fortunes: the equip and replace lists by descending
// kind then level, the material picker (`pickerOrder`) ascending; fortunes
// of one kind and level in the order they were gained.
std::vector<FortuneListRow> getFortuneList(bool pickerOrder, int playerId);
// "QiName" and " Lv.%i" of a fortune kind at a level.
std::string fortuneName(int qiyuanId, int level);

enum class SlotWrite { Done, NotSaved };
// Puts the fortune (`fortuneRowId`; 0 empties the slot) into slot 1..8 of the hero.
SlotWrite setFortuneSlot(int cardId, int slot, int fortuneRowId, int playerId);

struct FortuneUpgradeView {
  bool hasFortune = false;
  collections::FortuneRow fortune;  // the one in the slot
  std::string name;
  int kindColour = 0;  // QiColor of its kind
  bool atTop = false;  // level 10
  std::vector<collections::FortuneRow> materials;
  int64_t materialExp = 0;  // 0 at the top
  int64_t barExp = 0;
  int64_t need = 0;  // for the next level
  int64_t cost = 0;
};
FortuneUpgradeView getFortuneUpgradeView(int cardId, int slot, const std::vector<int>& picked, int playerId);

using FortuneUpgrade = collections::Raise;
FortuneUpgrade upgradeFortune(int cardId, int slot, const std::vector<int>& picked, int playerId);

// The player's unworn fortunes in ascending kind and level, for the one-click add.
std::vector<int> fortuneMaterialCandidates(int playerId);

}  // namespace GameDataHelper
