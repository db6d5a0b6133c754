// Events and quests.
#include "src/app/AppScreens.h"
#include "src/events/RenWuScene.h"
#include "src/core/Navigation.h"
#include "src/events/HuoDongScene.h"

namespace go {

// The page goes to createScene as given; if that returns null, the running scene stays.
void huoDongScene(int page) { app::replaceWithScene(HuoDongScene::createScene(page)); }
void renWuScene() { app::replaceWithScene(RenWuScene::createScene()); }

}  // namespace go
