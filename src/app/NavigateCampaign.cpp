// The campaign hub, the level maps and the trials hub.
#include "src/app/AppScreens.h"
#include "src/campaign/JiangHuScene.h"
#include "src/campaign/JingYingFuBenListScene.h"
#include "src/campaign/LiLianScene.h"
#include "src/campaign/ZhuXianFuBenListScene.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"

namespace go {

void jiangHuScene() { app::replaceWith<JiangHuScene>(); }
// The type is written first because jiangHuScene creates the scene at once, which would otherwise
// be built with the previous type in place.
void jiangHuSceneAt(int levelType) {
  g_currentfubentype = levelType;
  jiangHuScene();
}
void jiangHuSceneAtBeast(int beast) {
  g_currentrichangflag = beast;
  jiangHuSceneAt(LevelType::Daily);
}
void zhuXianFuBenListScene() { app::replaceWith<ZhuXianFuBenListScene>(); }
void jingYingFuBenListScene() { app::replaceWith<JingYingFuBenListScene>(); }
// Elite has its own map; any other type opens the main-line map while g_currentfubentype keeps the
// type given. g_currentlevel is left as it was.
void levelMapAt(int levelType, int chapter) {
  g_currentfubentype = levelType;
  g_currentchapter = chapter;
  g_levelsaodang = false;
  if (levelType == LevelType::Elite) {
    jingYingFuBenListScene();
  } else {
    zhuXianFuBenListScene();
  }
}
void liLianScene() { app::replaceWith<LiLianScene>(); }

// A type without a case still stays in g_currentfubentype while the trials hub opens. The
// chess-floor case also changes the current lineup, through the function it calls.
void trialScene(int levelType) {
  g_currentfubentype = levelType;
  switch (levelType) {
    case LevelType::ChessFloor: zhenLongQiJuLevelScene(); return;
    case LevelType::Dungeon:
      g_levelsaodang = false;
      diXiaChengLevelScene();
      return;
    case LevelType::CityDefence: zhanXiangYangScene(); return;
    case LevelType::SectConquest: yiTongJiangHuScene(); return;
    default: liLianScene(); return;
  }
}

}  // namespace go
