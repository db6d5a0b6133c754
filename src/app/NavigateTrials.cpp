// Sect conquest, the chess-floor tower, the city defence, the leaderboards.
#include "src/app/AppScreens.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"
#include "src/trials/LeadboardScene.h"
#include "src/trials/YiTongJiangHuScene.h"
#include "src/trials/ZhanXiangYangScene.h"
#include "src/trials/ZhenLongQiJuLevelScene.h"

namespace go {

void yiTongJiangHuScene() { app::replaceWith<YiTongJiangHuScene>(); }
void zhenLongQiJuLevelScene() {
  // Has to come before replaceWith, which creates the scene at once. The 4 overwrites whatever
  // lineup was current and stays after the tower is left, until something else writes
  // g_currentzhenrong.
  g_currentzhenrong = 4;
  app::replaceWith<ZhenLongQiJuLevelScene>();
}
void zhanXiangYangScene() { app::replaceWith<ZhanXiangYangScene>(); }
void leadboardScene(int board) { app::replaceWithScene(LeadboardScene::createScene(board)); }

}  // namespace go
