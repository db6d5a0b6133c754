// The dungeon city list and its floors.
#include "src/app/StandIn.h"
#include "src/core/Navigation.h"

namespace go {

void diXiaChengScene() { app::standIn("DiXiaChengScene"); }
void diXiaChengLevelScene() { app::standIn("DiXiaChengLevelScene"); }

}  // namespace go
