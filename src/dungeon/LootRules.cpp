/*
 * Works out how loot looks on the floor, without storing anything. lootEntryIcon reduces an entry
 * to a kind and a value, lootIcons makes one icon or several coins from such a pair, and
 * burstLanding places each icon by its index. Names and colours come from the global tables, which
 * must be loaded before lootItemName is called.
 */
#include "src/dungeon/LootRules.h"

#include <cstdlib>

#include "src/core/CSVHelper.h"

namespace dungeon {

namespace {

// Each set adds up to 1. Counts below 3 use the three-coin set and counts above 5 the five-coin
// set, so the icons made can differ from `coins`.
const std::vector<float>& coinShares(int coins) {
  static const std::vector<float> three{0.2f, 0.3f, 0.5f};
  static const std::vector<float> four{0.1f, 0.2f, 0.3f, 0.4f};
  static const std::vector<float> five{0.1f, 0.15f, 0.2f, 0.25f, 0.3f};
  if (coins <= 3) return three;
  return coins == 4 ? four : five;
}

}  // namespace

int iconKindOfLoot(int lootType) {
  switch (lootType) {
    case kLootYuanbao: return kIconYuanbao;
    case kLootArtifact: return kIconArtifact;
    case kLootManual: return kIconManual;
    case kLootHeroFragment: return kIconHeroFragment;
    case kLootSilver: return kIconSilver;
    case kLootPlayerExp: return kIconExp;
    default: return 0;
  }
}

std::vector<LootIcon> lootIcons(int kind, int value, int coins) {
  const int v = std::abs(value);
  if (kind == kIconSilver) {
    std::vector<LootIcon> out;
    // In double, so 1000 x 0.3 is 300 and not 299.
    for (float share : coinShares(coins))
      out.push_back({kIconSilver, static_cast<int>(static_cast<double>(v) * static_cast<double>(share) + 1e-6)});
    return out;
  }
  // Relies on the icon kinds from yuanbao to manual being numbered without gaps.
  if (kind >= kIconYuanbao && kind <= kIconManual) return {{kind, v}};
  return {};
}

LootIcon lootEntryIcon(const BonusEntry& entry) {
  const int kind = iconKindOfLoot(valueOf(entry, "type"));
  const bool amount = kind == kIconSilver || kind == kIconYuanbao || kind == kIconExp;
  return {kind, valueOf(entry, amount ? "count" : "id")};
}

LootName lootItemName(int kind, int id) {
  switch (kind) {
    case kIconHeroFragment: return {g_cardfactorcsvhelper->getDataByIDandTitle(id, "CardName"), 0};
    case kIconArtifact:
      return {g_shenqicsvhelper->getDataByIDandTitle(id, "Name"), g_shenqicsvhelper->getIntDataByIDandTitle(id, "Color")};
    case kIconManual:
      return {g_mijicsvhelper->getDataByIDandTitle(id, "Name"), g_mijicsvhelper->getIntDataByIDandTitle(id, "Color")};
    default: return {};
  }
}

MapPoint burstLanding(MapPoint origin, int k, int count, const std::function<int()>& jitter) {
  if (count <= 1) return origin;
  const int row = k / 3, column = k % 3;
  // A draw of 0 to 9 shifts x by -30 to +24. Icon 4 has row 1 and column 1, so it lands around the
  // origin itself.
  const float x = origin.x - 120 + 120.f * static_cast<float>(column) + 6.f * static_cast<float>(jitter() - 5);
  // Returns before the second draw: a pair uses one jitter per icon, larger bursts two.
  if (count == 2) return {x, origin.y};
  return {x, origin.y + 60 - 60.f * static_cast<float>(row) + 3.f * static_cast<float>(jitter() - 5)};
}

}  // namespace dungeon
