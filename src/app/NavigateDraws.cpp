// Draws and shops, the pool preview, the money tree.
#include "src/app/AppScreens.h"
#include "src/app/StandIn.h"
#include "src/core/Navigation.h"
#include "src/draws/QiYuScene.h"

namespace go {

void qiYuScene(int tab) { app::replaceWithScene(QiYuScene::createScene(tab)); }
void qiYuYuLanScene() { app::standIn("QiYuYuLanScene"); }
void yaoQianShuScene() { app::standIn("YaoQianShuScene"); }

}  // namespace go
