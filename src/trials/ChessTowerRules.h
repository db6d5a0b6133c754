#pragma once

#include <string>
#include <vector>

#include "src/trials/BestStepRules.h"
#include "src/trials/TrialData.h"
#include "src/trials/TrialReward.h"

// The chess-floor tower: 500 floors cleared in order by battles of the chess
// line-up, a chest in every group of three, floors up to the best ever won
// cleared at a tap, a daily allowance of restarts and a VIP-gated sweep.
namespace GameDataHelper {

inline constexpr int kTowerFloors = 500;
inline constexpr int kChessResets = 5;  // ActivityType of the restarts

// Where a run stands: F the current floor (501 once all are cleared), its
// group g and the group's first floor, C the chests claimed.
struct TowerProgress {
  int floor = 1;
  int group = 0;
  int firstFloor = 1;
  int chests = 0;
  static TowerProgress of(int floorsCleared, int chestsClaimed);
};

// One of the four rows of the view, from the bottom: floors f1 and f1 + 1,
// the chest, floor f1 + 2.  `name` is the backing's node name, which says
// what a tap on it does.
struct TowerRow {
  bool chest = false;
  int number = 0;  // the floor, or the chest
  int tag = 0;
  std::string name;
  bool selected = false;  // the animated selection frame
  const char* stamp = nullptr;
  bool locked = false;
  bool chestOpen = false;
  int enemyId = 0;
  std::string label;
};
// The rows of a group, as pure rules of F, g and C (enemies and names not filled).
std::vector<TowerRow> towerRows(const TowerProgress& p);

struct TowerView {
  int best = 0;
  TowerProgress progress;
  std::vector<TowerRow> rows;
  trials::DailyTries restarts;
  bool unlimitedRestarts() const { return restarts.allowed == -1; }
  bool restartLeft() const { return restarts.used < restarts.allowed || unlimitedRestarts(); }
  bool bestStepDot = false;
  // The chain drops in when a new group opens.
  bool chainDrops() const { return progress.floor % 3 == 1; }
};
TowerView getTowerView(int playerId);

enum class FloorOutcome { InstantClear, ShortLineup, PreBattle, NotCurrent, NotSaved };
struct FloorResult {
  FloorOutcome outcome = FloorOutcome::PreBattle;
  int silver = 0, exp = 0;
  int fromLevel = 0, toLevel = 0;  // differ after a level-up (40 stamina a level paid)
  int placed = 0, allowed = 0;     // the chess line-up, for the short line-up dialog
  bool levelUp() const { return toLevel > fromLevel; }
};
// A tap on the current floor n: a floor at or below the best is cleared at
// once (its silver and experience, and its record, as one unit); above it the
// chess line-up is checked before the pre-battle screen.  Quest 3 is not
// counted here: the pre-battle screen counts it when the fight starts.
FloorResult tapTowerFloor(int floor, int playerId);

enum class TowerChestOutcome { Claimed, NotClaimable, NotSaved };
struct TowerChestResult {
  TowerChestOutcome outcome = TowerChestOutcome::Claimed;
  TrialReward reward;    // as stored: the yuanbao cap may keep part or all
  int hero = 0;          // the fragment's hero
  bool capped = false;   // the chest is claimed all the same
};
// The reward of a chest roll r (1..100); `heroDraw` picks the fragment's hero.
TrialReward towerChestReward(int roll, int heroDraw);
inline constexpr int kChestHeroes[] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 50, 51, 52, 53, 54};
// Claims the current group's chest: rolls random(1, 100) and, for a
// fragment, rand() for the hero; the grant and the record as one unit.
TowerChestResult claimTowerChest(int chest, int playerId);

// The best-floor rewards: (step + 50) x 2 yuanbao a step.
inline constexpr int kTowerStepYuanbao = 2;
enum class RestartOutcome { Restarted, NoTriesLeft, NotSaved };
// One restart: today's count and the wiped run as one unit.
RestartOutcome restartTower(int playerId);

struct SweepDialog {
  int best = 0;
  int unlockVip = 0;
  int vip = 0;
  bool allowed() const { return vip >= unlockVip; }
};
// Whether anything lies between the current floor and the best.
bool towerHasFloorsToSweep(int playerId);
SweepDialog towerSweepDialog(int playerId);

}  // namespace GameDataHelper
