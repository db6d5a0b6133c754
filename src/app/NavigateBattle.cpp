// The pre-battle screen, the quick formation, the battle and its result.
#include "src/app/AppScreens.h"
#include "src/app/StandIn.h"
#include "src/battle/BattleLayer.h"
#include "src/battleflow/BattleResultLayer.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Depths.h"

namespace go {

eng::Node* startLevelGameLayer(eng::Node* parent) {
  return app::standInPopup(parent, Depth::kPreBattle, "StartLevelGameLayer",
                           core::textf("type=%i chapter=%i level=%i", g_currentfubentype, g_currentchapter,
                                       g_currentlevel));
}

eng::Node* rapidBuZhenLayer(eng::Node* parent) {
  return app::standInPopup(parent, Depth::kQuickFormation, "RapidBuZhenLayer",
                           core::textf("zhenrong=%i", g_currentzhenrong));
}

eng::Node* battleLayer(eng::Node* parent) {
  return app::addPopup(parent, BattleLayer::createBattleLayer(), Depth::kBattle);
}

eng::Node* battleResultLayer(eng::Node* parent, bool win, int value, int resultKind) {
  const int depth = resultKind == ResultKind::Fought ? Depth::kResultInBattle : Depth::kReward;
  return app::addPopup(parent, BattleResultLayer::createBattleResultLayer(win, value, resultKind), depth);
}

}  // namespace go
