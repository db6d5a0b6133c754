#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/dungeon/FloorGrid.h"
#include "src/rules/RuleTypes.h"

// How a dungeon event's loot is shown: the icons an entry becomes, where a
// burst drops them, and how high each arrival's label rises above the
// figure.  Display arithmetic only; the grants are the encounters' rules.
namespace dungeon {

// The kind of one loot icon; also its node name ("1" to "6").
enum LootIconKind : int {
  kIconSilver = 1,
  kIconYuanbao = 2,
  kIconExp = 3,
  kIconHeroFragment = 4,
  kIconArtifact = 5,
  kIconManual = 6,
};

struct LootIcon {
  int kind = 0;
  int tag = 0;  // an amount (silver, yuanbao, experience) or an id
};

// The icon kind that shows a loot entry of a DungeonLootKind (0 for none).
int iconKindOfLoot(int lootType);

// The icons of one loot entry.  A silver entry splits into `coins` (3 to 5)
// coins by fixed shares, each truncated; other kinds make one icon; the
// value's magnitude is used; an unknown kind makes nothing.
std::vector<LootIcon> lootIcons(int kind, int value, int coins);
// The icon kind and value a loot entry is queued as: its amount for silver,
// yuanbao and experience, its id for the items (kind 0 for an unknown type).
LootIcon lootEntryIcon(const BonusEntry& entry);

// The name an item icon shows (kinds 4 to 6: a hero's fragments, an artifact,
// a manual) and the ItemColour that colours it (0 for a hero's white).
struct LootName {
  std::string text;
  int colour = 0;
};
LootName lootItemName(int kind, int id);

// Where icon k of a burst of `count` lands: one icon on the origin; two side
// by side at its height, the first 120 to the left; three or more in rows of
// three, 120 apart, the first row 60 above the origin.  `jitter` gives the
// raw draws (0 to 9) of the spread, x before y.
MapPoint burstLanding(MapPoint origin, int k, int count, const std::function<int()>& jitter);

// The seconds icon k of a burst waits on its landing point before it flies.
inline float burstWait(int k) { return 0.5f + 0.2f * static_cast<float>(k); }

// The rise of the label of an arrival that finds `inFlight` icons of its own
// burst still on their way, itself included: (inFlight + 1) x 40 points over
// 0.2 + 0.2 inFlight seconds, so the labels end stacked 40 apart with the
// first arrival on top.  Each burst counts only its own icons, so a second
// burst never shortens the first one's rises.
inline float labelRise(int inFlight) { return 40.f * static_cast<float>(inFlight + 1); }
inline float labelRiseSeconds(int inFlight) { return 0.2f + 0.2f * static_cast<float>(inFlight); }

}  // namespace dungeon
