// Sect conquest, the chess-floor tower, the city defence, the leaderboards.
#include "src/app/AppScreens.h"
#include "src/app/StandIn.h"
#include "src/app/StandInLevels.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"
#include "src/trials/ZhanXiangYangScene.h"
#include "src/trials/ZhenLongQiJuLevelScene.h"

namespace go {

void yiTongJiangHuScene() {
  app::standInLevels("YiTongJiangHuScene", core::textf("sect=%i", g_currentlevel), {LevelType::SectConquest, true, 0});
}
void zhenLongQiJuLevelScene() { app::replaceWith<ZhenLongQiJuLevelScene>(); }
void zhanXiangYangScene() { app::replaceWith<ZhanXiangYangScene>(); }
void leadboardScene(int board) { app::standIn("LeadboardScene", core::textf("board=%i", board)); }

}  // namespace go
