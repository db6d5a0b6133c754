// The protagonist, meridian training, the VIP panel and the level-up pop-up.
#include "src/app/AppScreens.h"
#include "src/core/Navigation.h"
#include "src/player/TianShuScene.h"
#include "src/player/VIPTeQuanLayer.h"
#include "src/player/ZhuJueScene.h"
#include "src/player/ZhuJueLevelUpLayer.h"
#include "src/ui/Depths.h"

namespace go {

void zhuJueScene() { app::replaceWith<ZhuJueScene>(); }
void tianShuScene() { app::replaceWith<TianShuScene>(); }

// The panel is made first and the parent tested second, inside addPopup; null comes back when
// either is missing.
eng::Node* vipTeQuanLayer(eng::Node* parent) {
  return app::addPopup(parent, VIPTeQuanLayer::createVIPTeQuanLayer(), Depth::kVipPanel);
}

// The old level comes first and the new one second: the destination list's 1 and 2 stand for a
// rise of one level.
eng::Node* zhuJueLevelUpLayer(eng::Node* parent, int fromLevel, int toLevel) {
  return app::addPopup(parent, ZhuJueLevelUpLayer::createZhuJueLevelUpLayer(fromLevel, toLevel), Depth::kReward);
}

}  // namespace go
