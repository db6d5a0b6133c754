#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/collections/CollectionReads.h"

// Artifacts and manuals: the lists of unworn items, putting one on a hero or
// taking it off, raising the worn one's stars by consuming others, and
// combining five into a new one.  `kind` is the EquipItemKind (5 artifact,
// 6 manual).  Each player action is one call and one unit of writes.
namespace GameDataHelper {

// ---- the list
struct ItemListRow {
  collections::ItemRow item;
  std::string name;
  int nameColour = 0;  // ItemColour of the item's row
};
// The first 100 of the player's items of the kind, less the worn ones: the
// equip and replace lists by descending item id then stars, the material
// picker (`pickerOrder`) ascending.
std::vector<ItemListRow> getItemList(int kind, bool pickerOrder, int playerId);
// A manual's effect at a star level: its SkillDes0 filled with ChuFaBu + level - 1.
std::string manualEffectText(int itemId, int level);

enum class Wearing { Done, NotSaved };
// Puts the item (`itemRowId`; 0 takes the worn one off) on the hero of `cardId`.
Wearing wearItem(int kind, int cardId, int itemRowId, int playerId);

// ---- star-up of the worn item
struct StarUpView {
  bool hasItem = false;  // the hero wears an item of the kind
  collections::ItemRow item;
  std::string name;
  int nameColour = 0;  // ItemColour of the item's row
  bool atTop = false;  // 50 stars
  std::vector<collections::ItemRow> materials;  // in picking order
  int64_t materialExp = 0;  // 0 at the top
  int64_t barExp = 0;       // hasexp + materialExp
  int64_t nextPrice = 0;    // price of the next star
  int64_t cost = 0;         // silver
};
StarUpView getStarUpView(int kind, int cardId, const std::vector<int>& picked, int playerId);

using ItemStarUp = collections::Raise;
// Consumes the picked materials (the player's unworn items of the kind; any
// other id is passed over) into the hero's item, for 500 silver a point.
ItemStarUp starUpItem(int kind, int cardId, const std::vector<int>& picked, int playerId);

// The player's unworn items of the kind in ascending item id and stars, for
// the one-click add.
std::vector<int> materialCandidates(int kind, int playerId);

// ---- synthesis
inline constexpr int64_t kSynthesisPrice = 10000;
struct SynthesisView {
  std::vector<collections::ItemRow> materials;
};
SynthesisView getSynthesisView(int kind, const std::vector<int>& picked, int playerId);

enum class Synthesis { Made, NotEnoughMaterials, NotEnoughSilver, EmptyTable, NotSaved };
struct SynthesisResult {
  SynthesisResult() = default;
  SynthesisResult(Synthesis o) : outcome(o) {}  // a refusal
  Synthesis outcome = Synthesis::Made;
  int itemId = 0, level = 0, colour = 0;
  std::string name;
};
// Five picked materials and 10000 silver become one new item; the rolls are
// eng::random(0, 10) for the band's top, then the candidate's index.
SynthesisResult synthesizeItem(int kind, const std::vector<int>& picked, int playerId);
// The candidate rows of the kind's table for a band: every row with
// low <= KPI <= high, the bottom lowered by 10 while none fits; once the
// bottom is below the smallest KPI, the rows nearest the band.
std::vector<int> synthesisCandidates(const CSVHelper& table, int64_t low, int64_t high);
// "绿色%i星" ... "红色%i星": the stars within their colour band.
std::string starBandText(int level);

}  // namespace GameDataHelper
