// Sect conquest, the chess-floor tower, the city defence, the leaderboards.
#include "src/app/StandIn.h"
#include "src/app/StandInLevels.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameGlobals.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"

namespace go {

void yiTongJiangHuScene() {
  app::standInLevels("YiTongJiangHuScene", core::textf("sect=%i", g_currentlevel), {LevelType::SectConquest, true, 0});
}
void zhenLongQiJuLevelScene() {
  app::standInLevels("ZhenLongQiJuLevelScene", core::textf("floor=%i", g_currentlevel),
                     {LevelType::ChessFloor, true, ResultKind::ChessSweep});
}
void zhanXiangYangScene() {
  app::standInLevels("ZhanXiangYangScene", "", {LevelType::CityDefence, false, ResultKind::CityDefenceSweep});
}
void leadboardScene(int board) { app::standIn("LeadboardScene", core::textf("board=%i", board)); }

}  // namespace go
