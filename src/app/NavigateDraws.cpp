// Draws and shops, the pool preview, the money tree.
#include "src/app/AppScreens.h"
#include "src/core/Navigation.h"
#include "src/draws/QiYuScene.h"
#include "src/draws/QiYuYuLanScene.h"
#include "src/draws/YaoQianShuScene.h"

namespace go {

void qiYuScene(int tab) { app::replaceWithScene(QiYuScene::createScene(tab)); }
void qiYuYuLanScene() { app::replaceWith<QiYuYuLanScene>(); }
void yaoQianShuScene() { app::replaceWith<YaoQianShuScene>(); }

}  // namespace go
