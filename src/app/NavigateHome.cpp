// Start, the home hub, the opening story and the sect choice.
#include "src/app/AppScreens.h"
#include "src/core/LoadingScene.h"
#include "src/core/Navigation.h"
#include "src/home/HomeScene.h"
#include "src/home/MenPaiSelectScene.h"
#include "src/home/StoryScene.h"
#include "src/home/XinShouGuideLayer.h"
#include "src/home/XinShouHelpLayer.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Depths.h"

namespace go {

void loadingScene() { app::replaceWith<LoadingScene>(); }
void homeScene() { app::replaceWith<HomeScene>(); }
void storyScene() { app::replaceWith<StoryScene>(); }
// charge is handed straight to the scene; when no scene comes back, the running one stays.
void menPaiSelectScene(int charge) { app::replaceWithScene(MenPaiSelectScene::createScene(charge)); }
eng::Node* xinShouHelpLayer(eng::Node* parent) {
  return app::addPopup(parent, XinShouHelpLayer::createXinShouHelpLayer(), Depth::kHelp);
}

// Null is an ordinary answer here, since outside the guide there is nothing to show.
// g_guideinprocess is tested before the create call, so no guide layer is made in that case.
eng::Node* xinShouGuideLayer(eng::Node* bottomMenu) {
  if (!g_guideinprocess || !bottomMenu) return nullptr;
  return app::addPopup(bottomMenu, XinShouGuideLayer::createXinShouGuideLayer(), Depth::kGuideInBottomMenu);
}

}  // namespace go
