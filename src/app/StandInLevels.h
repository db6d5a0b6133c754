#pragma once

#include <string>

#include "src/app/StandIn.h"

namespace app {

// What a screen that starts fights and sweeps does with them, while the
// screen itself is not built: the level type it sets, whether a fight opens
// the pre-battle screen first (or adds the battle at once), and the result
// kind of its sweep (0: it has none).
struct LevelOpener {
  int levelType = 0;
  bool preBattle = true;
  int sweepKind = 0;
  bool fights = true;
};

// The stand-in of such a screen: besides its name and the way home, a
// "挑战" button ("standinfight") that starts a fight of the level the
// globals name, the way the real screen will, and a "扫荡" button
// ("standinsweep") that opens its sweep.
class StandInLevelScene : public StandInScene {
 public:
  static eng::Scene* createScene(const std::string& destination, const std::string& arguments, LevelOpener opener);
  bool init(const std::string& destination, const std::string& arguments, LevelOpener opener);

 protected:
  void build() override;

 private:
  void fight();
  LevelOpener _opener;
};

// Replaces the running scene with the stand-in of a level screen.
void standInLevels(const std::string& destination, const std::string& arguments, LevelOpener opener);

}  // namespace app
