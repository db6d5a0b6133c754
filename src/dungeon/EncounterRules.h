#pragma once

#include <string>
#include <vector>

#include "src/rules/RuleTypes.h"

class CSVHelper;

// What the objects of a dungeon floor give: an enemy's spoils (fought, or
// granted at once in a city cleared before), a money bag, a chest and the
// merchant's one offer.  Each grant is one unit that is stored whole or not
// at all; the loot it made is handed back for the floor to show.
namespace GameDataHelper {

inline constexpr int kDungeonLineups = 750;
inline constexpr int kStaminaPerLevel = 40;

// Sets up a meeting with an enemy (or the boss, whose line-up was drawn with
// the floor): the line-up and formation of the fight and its spoils, kept in
// the dungeon's globals for the pre-battle screen, the battle and its result.
// A fresh draw of the line-up number gives the formation for the boss too.
std::vector<BonusEntry> meetEnemy(bool boss, int bossLineupId, int city, int floor, int playerId);

struct LootGrant {
  bool saved = true;
  int fromLevel = 0, toLevel = 0;  // the player's level before and after
  std::vector<BonusEntry> loot;    // what was stored, in order (yuanbao the cap kept whole is left out)
  bool capped = false;             // the yuanbao cap kept part of the yuanbao
  bool levelledUp() const { return toLevel > fromLevel; }
};
// Grants every entry at once (an enemy of a city cleared before): resources,
// items at level 1, fragments, and experience with 40 stamina per level
// gained.
LootGrant grantLoot(const std::vector<BonusEntry>& entries, int playerId);

struct Opened {
  bool saved = true;
  std::vector<BonusEntry> loot;  // what was stored, in order (yuanbao the cap kept whole is left out)
  bool capped = false;           // the yuanbao cap kept part of the yuanbao
};
// A money bag: 100 x city + 20 x floor + 1000 silver.
Opened openMoneyBag(int city, int floor, int playerId);
// A chest: exactly one of 10 yuanbao, an artifact, a manual or a fragment
// (nothing when the city's loot table offers no row).
Opened openChest(int city, int floor, int playerId);

// The merchant's offer: an artifact or a manual unlocked for city + 10, or
// nothing at all when the drawn table has no row unlocked for it.
struct ShopOffer {
  bool any = false;
  bool artifact = true;
  int id = 0;
  int price = 0;  // yuanbao
  std::vector<std::string> description;  // an artifact's lines at level 1, or the manual's text
};
ShopOffer drawShopOffer(int city);
// The same from a loot table already open, for the good kind it holds.
ShopOffer shopOfferFrom(const CSVHelper& table, bool artifact, int city);

enum class BuyOutcome { Bought, NotEnoughYuanbao, NothingOffered, NotSaved };
// Pays the price and grants the good at level 1, as one unit.
BuyOutcome buyShopGood(const ShopOffer& offer, int playerId);

}  // namespace GameDataHelper
