// The campaign hub, the level maps and the trials hub.
#include "src/app/AppScreens.h"
#include "src/campaign/JiangHuScene.h"
#include "src/campaign/JingYingFuBenListScene.h"
#include "src/campaign/LiLianScene.h"
#include "src/campaign/ZhuXianFuBenListScene.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"

namespace go {

void jiangHuScene() { app::replaceWith<JiangHuScene>(); }
void jiangHuSceneAt(int levelType) {
  g_currentfubentype = levelType;
  jiangHuScene();
}
void zhuXianFuBenListScene() { app::replaceWith<ZhuXianFuBenListScene>(); }
void jingYingFuBenListScene() { app::replaceWith<JingYingFuBenListScene>(); }
void liLianScene() { app::replaceWith<LiLianScene>(); }

}  // namespace go
