// The dungeon city list and its floors.
#include "src/app/StandIn.h"
#include "src/app/StandInLevels.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"
#include "src/core/Navigation.h"

namespace go {

void diXiaChengScene() {
  app::standInLevels("DiXiaChengScene", core::textf("city=%i floor=%i", g_currentchapter, g_currentlevel),
                     {LevelType::Dungeon, true, 0});
}
void diXiaChengLevelScene() {
  app::standInLevels("DiXiaChengLevelScene", core::textf("city=%i", g_currentchapter),
                     {LevelType::Dungeon, false, ResultKind::DungeonSweep, false});
}

}  // namespace go
