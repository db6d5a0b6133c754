#pragma once

// The simulated player's day beyond the main line, each step through the
// rule call its screen makes: the day played as a few sessions (stamina
// regrows between them), the elite line, the chess tower, the dungeon crawl,
// the sect conquest, the city defence, the events it can open and the shops
// (the day's first stamina purchase among them).

#include <array>
#include <string>
#include <vector>

class ResultDice;

namespace sim {

// The modes whose silver and yuanbao are told apart.
enum class Mode { Elite, Quests, Tower, Dungeon, Sects, Defence, Events, Shops };
inline constexpr int kModes = 8;

// What the other modes gave in one day.
struct ModeTally {
  int sessions = 1;          // sessions played (the first is the day's start)
  int staminaRegrown = 0;    // regrown between sessions
  int staminaBought = 0;
  int eliteFights = 0, eliteWins = 0;
  int eliteSweeps = 0;       // elite levels swept for scrolls
  int towerFloor = 0;        // the run's floor at the day's end
  int towerBest = 0;
  int dungeonCity = 0;       // the best city cleared at the day's end
  int dungeonFights = 0, dungeonWins = 0;
  int defenceBest = 0;       // the city defence's best wave
  int sectsHeld = 0;         // sects taken at the day's end
  int sectLoot = 0;          // loot collected today
  int eventClaims = 0;       // VIP welfare, achievements, the newbie gift
  int shopBuys = 0;          // points-shop exchanges and essentials bought
  // Silver and yuanbao each mode gave (what it cost taken off), by Mode.
  std::array<long long, kModes> silver{}, yuanbao{};
};

// Adds to the mode's tally the silver and yuanbao that came (or went) while
// it lived.
class ModeGains {
 public:
  ModeGains(int playerId, ModeTally& tally, Mode mode);
  ~ModeGains();
  ModeGains(const ModeGains&) = delete;
  ModeGains& operator=(const ModeGains&) = delete;

 private:
  int _playerId;
  ModeTally& _tally;
  int _mode;
  long long _silver, _yuanbao;
};

// The day's sessions: where the clock stands and how many are left.
class DaySessions {
 public:
  // `start` is the day's first moment ("2027-01-01 09:00:00"): the clock is
  // set to it, and the device clock comes back when the day ends.  With
  // `several` false the day is one session on the device clock.
  DaySessions(int playerId, const std::string& start, ModeTally& tally, bool several = true);
  ~DaySessions();
  DaySessions(const DaySessions&) = delete;
  DaySessions& operator=(const DaySessions&) = delete;
  // The stamina is spent: moves to the next session, the regrown stamina
  // credited.  False after the last.
  bool next();

 private:
  int _playerId;
  long long _start;
  int _session = 0;
  bool _several;
  ModeTally& _tally;
};

// When the sessions start, in hours after the day's first.
inline constexpr int kSessionHours[] = {0, 4, 10};

// The elite line's next levels while they are won and the stamina lasts
// (SimElite.cpp).
void playElite(int playerId, ResultDice& dice, ModeTally& tally);
// The main-line and elite quests count wins only: levels already won are
// fought again until they are done (SimElite.cpp).
void finishCampaignQuests(int playerId, ResultDice& dice, ModeTally& tally);
// The tower, the dungeon crawl, the sect conquest, the city defence, the
// events and the shops.
void playOtherModes(int playerId, ResultDice& dice, ModeTally& tally);

// A table of what the other modes gave each day.
std::string modesText(const std::vector<ModeTally>& days);

}  // namespace sim
