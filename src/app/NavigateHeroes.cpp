// The hero list, the hero screen and the hero preview.
#include "src/app/AppScreens.h"
#include "src/core/Navigation.h"
#include "src/heroes/AllXiaKeScene.h"
#include "src/heroes/XiaKeDetailLayer.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Depths.h"

namespace go {

void allXiaKeScene(int mode, int data) { app::replaceWithScene(AllXiaKeScene::createScene(mode, data)); }
// Sets the lineup before the list is created. The value outlasts the list, and allXiaKeScene alone
// leaves it untouched, so call this one when the lineup matters.
void allXiaKeSceneOfLineup(int lineup, int mode, int data) {
  g_currentzhenrong = lineup;
  allXiaKeScene(mode, data);
}
void xiaKeDetailScene(int cardId) { app::replaceWithScene(XiaKeDetailScene::createScene(cardId)); }
// Unlike xiaKeDetailScene, this keeps the running scene and lies over the parent.
eng::Node* xiaKeDetailLayer(eng::Node* parent, int cardId) {
  return app::addPopup(parent, XiaKeDetailLayer::createXiaKeDetailLayer(cardId), Depth::kReward);
}

}  // namespace go
