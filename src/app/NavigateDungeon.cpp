// The dungeon city list and its floors.
#include "src/app/AppScreens.h"
#include "src/core/Navigation.h"
#include "src/dungeon/DiXiaChengLevelScene.h"
#include "src/dungeon/DiXiaChengScene.h"
#include "src/rules/GameGlobals.h"

namespace go {

void diXiaChengScene() { app::replaceWith<DiXiaChengScene>(); }

void diXiaChengScene(int city) {
  g_currentchapter = city;
  g_currentlevel = 1;
  diXiaChengScene();
}

void diXiaChengLevelScene() { app::replaceWith<DiXiaChengLevelScene>(); }

}  // namespace go
