#pragma once

#include <string>
#include <vector>

// The home hub's rules: the line-up in use, the heroes of the turntable,
// the sect choice, the fun-facts views, the free yuanbao and the clearing of
// the game data.
namespace GameDataHelper {

// ---- The line-up in use ----
// The stored line-up; anything outside 1..4 (a missing row, a damaged cell)
// reads as line-up 1.
int getStoredZhenRong(int playerId);
// Stores the line-up in use (1 to 4); false when it could not be written.
bool chooseZhenRong(int zhenrong, int playerId);

// One hero on the turntable.
struct HomeHero {
  int cardId = 0;
  int position = 0;  // in the line-up, 1 to 9
  int grade = 0;
  int zhiye = 0;     // class 1 to 4
  std::string name;
};
// What the turntable shows: the line-up's heroes in position order and how
// many heroes a line-up may hold.
struct HomeLineup {
  std::vector<HomeHero> heroes;
  int allowed = 0;
};
HomeLineup getHomeLineup(int zhenrong, int playerId);
// The hero on the lowest occupied position of the line-up, 0 for none.
int getFirstLineupCard(int zhenrong, int playerId);

// ---- Red dots of the hub's buttons and of the power-up hints ----
struct HomeDots {
  bool events = false, newbieGift = false, bag = false, powerUp = false, meridians = false;
};
// Tested once, when the hub is built.
HomeDots getHomeDots(int playerId);
// The power-up hints' three shortcuts, tested when the panel is built.
struct PowerUpDots {
  bool freeDraw = false, protagonist = false, lineup = false;
};
PowerUpDots getPowerUpDots(int playerId);

// ---- The sect choice ----
// Stores the sect (1 to 4) and marks it chosen, gives back every sect skill
// point earned and clears the five sect skills, as one unit; false (and
// nothing changed) for a sect outside 1..4 or a failed write.
bool choosePlayerSect(int sect, int playerId);
// A change of sect: takes `charge` yuanbao with the choice above, in the
// same unit, so a choice left unfinished (a quit, a crash) costs nothing.
enum class SectChoice { Chosen, NotEnoughYuanbao, NotSaved };
SectChoice choosePlayerSect(int sect, int charge, int playerId);

// ---- Fun facts (ad views for points) ----
struct QuWenFigures {
  int used = 0;       // views today
  int allowance = 0;  // views a day
  int points = 0;     // points of the points shop held
  int nextReward = 0;
};
QuWenFigures getQuWenFigures(int playerId);
// A watched view: its points and one more view today, as one unit.
// Returns the points granted (0 when nothing was written).
int rewardQuWenView(int playerId);

// ---- Free yuanbao (ten in the life of the installation) ----
// Counts one take and grants the yuanbao; false once ten were taken.
bool takeFreeYuanbao(int playerId);
inline constexpr int kFreeYuanbaoCount = 100;

// ---- Clearing the game data ----
// Drops every table in one unit, trying at most three times; on success the
// settings are set so the next start creates a new player.  On a failure the
// tables and the settings stay as they were and a line is logged.
bool dropTablesAndResetSettings();

}  // namespace GameDataHelper
