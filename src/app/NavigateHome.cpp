// Start, the home hub, the opening story and the sect choice.
#include "src/app/AppScreens.h"
#include "src/app/StandIn.h"
#include "src/core/LoadingScene.h"
#include "src/core/Navigation.h"
#include "src/home/HomeScene.h"
#include "src/home/MenPaiSelectScene.h"
#include "src/home/StoryScene.h"
#include "src/ui/Depths.h"

namespace go {

void loadingScene() { app::replaceWith<LoadingScene>(); }
void homeScene() { app::replaceWith<HomeScene>(); }
void storyScene() { app::replaceWith<StoryScene>(); }
void menPaiSelectScene() { app::replaceWith<MenPaiSelectScene>(); }
eng::Node* xinShouGuideLayer(eng::Node* bottomMenu) {
  return app::standInPopup(bottomMenu, Depth::kGuideInBottomMenu, "XinShouGuideLayer");
}
eng::Node* xinShouHelpLayer(eng::Node* parent) { return app::standInPopup(parent, Depth::kReward, "XinShouHelpLayer"); }

}  // namespace go
