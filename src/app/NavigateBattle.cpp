// The pre-battle screen, the quick formation, the battle and its result.
#include "src/app/AppScreens.h"
#include "src/battle/BattleLayer.h"
#include "src/battleflow/BattleResultLayer.h"
#include "src/battleflow/RapidBuZhenLayer.h"
#include "src/battleflow/StartLevelGameLayer.h"
#include "src/battleflow/TopZhenRongLayer.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/ui/Depths.h"

namespace go {

eng::Node* startLevelGameLayer(eng::Node* parent) {
  return app::addPopup(parent, StartLevelGameLayer::createStartLevelGameLayer(), Depth::kPreBattle);
}

eng::Node* rapidBuZhenLayer(eng::Node* parent) {
  return app::addPopup(parent, RapidBuZhenLayer::createLayer(), Depth::kQuickFormation);
}

eng::Node* topZhenRongLayer(eng::Node* parent, int cardId) {
  return app::addPopup(parent, TopZhenRongLayer::createTopZhenRongLayer(cardId), Depth::kBars);
}

eng::Node* battleLayer(eng::Node* parent) {
  return app::addPopup(parent, BattleLayer::createBattleLayer(), Depth::kBattle);
}

eng::Node* battleResultLayer(eng::Node* parent, bool win, int value, int resultKind) {
  const int depth = resultKind == ResultKind::Fought ? Depth::kResultInBattle : Depth::kReward;
  return app::addPopup(parent, BattleResultLayer::createBattleResultLayer(win, value, resultKind), depth);
}

}  // namespace go
