#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/battleflow/FoughtResult.h"
#include "src/battleflow/ResultGrants.h"

class ResultDice;

// A sweep settles cleared battles in one go: its yield is drawn in full when
// the preview opens, and a claim grants exactly that and records the
// attempts, as one player action.
namespace GameDataHelper {

// Everything one sweep yields (the tallies of the preview).
struct SweepTally {
  int kind = 0;   // ResultKind 2..6
  int level = 0;  // the level swept (main line, elite)
  int chapter = 0;  // the elite chapter, the dungeon city
  // Main line and elite: sweeps; dungeon: runs; chess floors: the best floor.
  int count = 0;
  // The base rows: silver and experience before and with their bonuses,
  // with the bonus text of the last battle counted.
  int64_t silverBase = 0, silverBonus = 0, expBase = 0, expBonus = 0;
  std::string silverText, expText;
  int silver = 0;        // base, bonuses and (chess) the chests' silver
  int64_t exp = 0;
  int chestSilver = 0;
  int yuanbao = 0;
  int gradePills = 0;
  int pills1 = 0, pills2 = 0;
  int gems[3] = {0, 0, 0};  // attack, defence, life
  int gemLevel = 1;
  int scrolls[3] = {0, 0, 0};
  int scrollLevel = 1;
  std::vector<int> cardIds;  // one hero id per fragment won
  std::vector<int> artifactIds, manualIds;
};

// Draws the whole yield of a sweep of `kind` (the main-line or elite level,
// the elite chapter or dungeon city as given) and writes nothing to the
// database.  The city defence's run totals and the dungeon's loot list are
// left in their globals, as a fought run leaves them.  Fills g_teamdatamap
// from the line-up first.
SweepTally computeSweep(int kind, int level, int chapter, int lineup, ResultDice& dice, int playerId);

// The cells of the preview that hold something, in the order they fill the
// grid.
std::vector<ResultDrop> sweepCells(const SweepTally& tally);

struct SweepClaim {
  enum class Outcome {
    Claimed,
    ShortOfStamina,  // main line and elite: 6 or 12 stamina a sweep
    NothingLeft,     // no attempt was left to sweep
    NotSaved,        // the database refused the unit; nothing was kept
  } outcome = Outcome::NothingLeft;
  LevelGain level;
  bool capped = false;  // the yuanbao cap kept part of the tally's yuanbao
};
// Takes the stamina, records the attempts and grants every tally, in one
// scoped transaction; a refused claim writes nothing.
SweepClaim claimSweep(const SweepTally& tally, int playerId);

}  // namespace GameDataHelper
