#pragma once

#include <cstdint>
#include <string>

// Meridian training: the level, its title and dots, the bonus the next step
// reaches, its price, and the step itself.
namespace GameDataHelper {

inline constexpr int kTopTitle = 13;

// The frame of title `index` (its strip icon, and the dots that lead to it).
std::string getChengHaoIconFrame(int index);

struct MeridianFigures {
  int sect = 0;        // the protagonist's sect, for its figure
  int level = 0;       // TAaaA.jingmailevel
  int title = 0;       // current title 0..13
  int nextTitle = 0;   // the next, or the current at the top
  int dots = 0;        // lit dots 0..8
  int act = 0, def = 0, hp = 0;  // the bonus the next step reaches
  int pieceCost = 0, silverCost = 0;
  int64_t piecesOwned = 0;
};
MeridianFigures getMeridianFigures(int playerId);

// NotSaved: the writes could not be stored, and nothing changed.
enum class Training { Trained, NotEnoughPieces, NotEnoughSilver, HighestTitle, NotSaved };
// One step: pieces are tested before silver, both taken with the level raised
// as one unit.  `guided` skips the highest-title test, as the guide's step does.
Training trainMeridian(int playerId, bool guided = false);

}  // namespace GameDataHelper
