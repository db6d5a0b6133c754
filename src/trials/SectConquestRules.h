#pragma once

#include <string>
#include <vector>

#include "src/trials/TrialReward.h"

// Sect conquest: fifty sects taken one after the other on five map pages.
// A taken sect yields loot once its wait is over; collecting it makes the
// sect revolt (a sect of the first forty at most eighteen times), and a
// revolting sect is fought again like one not yet taken.
namespace GameDataHelper {

// The state of one sect (TYiTongJiangHu.status); no row reads as None.
namespace SectStatus {
enum : int { None = 0, Occupied = 1, Revolting = 2 };
}  // namespace SectStatus

inline constexpr int kSectCount = 50;
inline constexpr int kSectsPerPage = 10;
inline constexpr int kSectPages = 5;
// Sects up to this number stop revolting after kLastRevolt revolts, and
// their loot wait is halved from then on.
inline constexpr int kLimitedRevoltSects = 40;
inline constexpr int kLastRevolt = 18;

// The page (1..5) a sect lies on.
int sectPage(int sect);
// Clamped into 1..5.
int clampSectPage(int page);

// Hours a taken sect waits for its loot: the table's UpTime, halved (whole
// hours) for a sect of the first forty with eighteen revolts or more when
// `halved`.  Never below one hour: a wait of 0 would make the loot due again
// at once after every collection.
int sectLootWaitHours(int sect, int upTimeHours, int revolts, bool halved);
// Whole seconds left of the wait (0 or less: the loot is due).
int sectLootRemaining(int waitHours, int elapsedSeconds);
// What the sect's icon says of its wait.
std::string sectLootWaitText(int remaining);

// Copies of the fortune a collection adds for a roll of 1..100.
int sectFortuneCopies(int roll);

struct SectView {
  int sect = 0;
  std::string name;
  int status = SectStatus::None;
  int revolts = 0;
  int remaining = 0;  // of the (halved) wait; meaningful while occupied
  bool lootDue() const { return status == SectStatus::Occupied && remaining <= 0; }
  std::string label() const;  // "%i." and the name
};

// The page the map opens on: the page of the next sect to take, unless a
// taken sect's full wait is over (the lowest such sect's page).
int sectOpeningPage(int playerId);
// The ten sects of a page, as the map draws them.
std::vector<SectView> getSectPage(int page, int playerId);

enum class SectTap { CollectLoot, AttackPreviousFirst, PreBattle };
// What a tap on sect n does, from the stored states.
SectTap tapSect(int sect, int playerId);

enum class LootOutcome { Collected, TooEarly, NotOccupied, NotSaved };
struct LootResult {
  LootOutcome outcome = LootOutcome::Collected;
  std::vector<TrialReward> rewards;  // as stored, in the order granted (yuanbao the cap kept whole left out)
  bool revolts = false;  // the sect now revolts; its battle follows
  bool capped = false;   // the yuanbao cap kept part of the yuanbao
};
// Collects a taken sect's loot: every grant and the sect's new state (the
// wait restarted, or the revolting state) as one unit, so no kill can leave
// the loot paid and still collectable.  Rolls random(1, 100) for the fortune
// copies and then a row of the page's fortune set.
LootResult collectSectLoot(int sect, int playerId);

struct RevoltStart {
  int revolt = 0;  // the revolt's number, now stored
  std::string banner;
};
// Counts the revolt that a collection announced.
RevoltStart startSectRevolt(int sect, int playerId);

}  // namespace GameDataHelper
