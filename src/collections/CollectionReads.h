#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CSVHelper;

// What the collection rules share: the rows of artifacts, manuals and
// fortunes as numbers, who wears them, the price tables and the picking of
// up to five materials.  Experience and prices are 64-bit: experience
// gathers without bound in one item as it devours others.
namespace collections {

inline constexpr int kArtifactType = 21;  // TShenQiMiJi.type, ResourceKind::Artifact
inline constexpr int kManualType = 22;
inline constexpr int kArtifactKind = 5;  // EquipItemKind
inline constexpr int kManualKind = 6;
inline constexpr int kMostStars = 50;
inline constexpr int kMostFortuneLevel = 10;
inline constexpr int kMostMaterials = 5;
inline constexpr int64_t kSilverPerExp = 500;

// 21 for the artifact kind 5, 22 for any other; and back.
int typeOfKind(int kind);
int kindOfType(int type);
// ShenQiConfig for artifacts, MiJiConfig for manuals.
const CSVHelper& tableOfType(int type);

// The count of the player's first inventory row of a ResourceKind (0 without one).
int64_t held(int resourceKind, int playerId);

struct ItemRow {
  int id = 0, itemId = 0, type = 0, level = 0;
  int64_t hasExp = 0, sumExp = 0;
  int colour = 0;
};
std::vector<ItemRow> itemRows(const std::string& condition);
// The item of that id (id 0 when there is none).
ItemRow itemRow(int id);
// Whether a hero wears the item: its id in "shenqiid" (artifacts) or "mijiid".
bool isItemWorn(int id, int type);
// Every item of the type that a hero wears, read in one pass.
std::set<int> wornItemIds(int type);

struct FortuneRow {
  int id = 0, qiyuanId = 0, level = 0;
  int64_t hasExp = 0, sumExp = 0;
  int colour = 0;
};
// Rows of TQiYuan or of the seek bag TQiYuanTemp.
std::vector<FortuneRow> fortuneRows(const char* table, const std::string& condition);
FortuneRow fortuneRow(const char* table, int id);
// Whether the fortune stands in one of a hero's eight slots.
bool isFortuneWorn(int id);
// Every fortune that stands in a hero's slot, read in one pass: a list of
// hundreds asks once rather than once a row.
std::set<int> wornFortuneIds();

// Star prices of one item: star r costs int(CostEXP of row r x the item's Cost).
class StarPrices {
 public:
  StarPrices(int itemId, int type);
  ~StarPrices();
  int64_t price(int star) const;

 private:
  CSVHelper* _cost;
  double _multiplier;
};
// Buys stars from `level` with `exp` at the item's prices while they last,
// never past 50; what is left stays in `exp`.  True when a star was bought.
bool buyStars(const StarPrices& prices, int& level, int64_t& exp);

// The experience a fortune of a colour needs for each level (QiYuanExp.csv).
class FortuneNeeds {
 public:
  FortuneNeeds();
  ~FortuneNeeds();
  // Row `level`, column "Color<colour>" (0 for a missing cell).
  int64_t at(int level, int colour) const;

 private:
  CSVHelper* _exp;
};
// Raises a fortune from `level` with `exp` while it covers the next step,
// never past 10; true when it rose.
bool raiseFortune(const FortuneNeeds& needs, int colour, int& level, int64_t& exp);

// What raising a worn item or fortune by consuming materials came to.
enum class Raise { Raised, GainedExp, AtTop, NoMaterials, NotEnoughSilver, NoItem, NotSaved };

// Picking materials: a tap toggles an id; a sixth is refused.
enum class MaterialPick { Added, Removed, Full };
MaterialPick toggleMaterial(std::vector<int>& picked, int id);
// Appends the candidates, in order, that are not picked yet, while fewer
// than five are picked.
void completeMaterials(std::vector<int>& picked, const std::vector<int>& candidates);

// A cost of 500 silver a point of experience, refused (false) when it is
// negative or more than the silver held.
bool silverCovers(int64_t cost, int playerId);

}  // namespace collections
