// The pre-battle screen, the quick formation, the battle and its result.
#include "src/app/AppScreens.h"
#include "src/battle/BattleLayer.h"
#include "src/battleflow/BattleResultLayer.h"
#include "src/battleflow/RapidBuZhenLayer.h"
#include "src/battleflow/StartLevelGameLayer.h"
#include "src/battleflow/TopZhenRongLayer.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Depths.h"

namespace go {

namespace {

// The parameter globals the battle flow's screens read; only the fight
// destinations write them for another screen.
void aim(const Fight& fight) {
  g_currentfubentype = fight.levelType;
  if (fight.chapter > 0) g_currentchapter = fight.chapter;
  if (fight.level > 0) g_currentlevel = fight.level;
}

}  // namespace

eng::Node* startLevelGameLayer(eng::Node* parent, const Fight& fight) {
  aim(fight);
  g_levelsaodang = false;  // a level opened to fight is no sweep
  return startLevelGameLayer(parent);
}

eng::Node* battleLayer(eng::Node* parent, const Fight& fight) {
  aim(fight);
  return battleLayer(parent);
}

eng::Node* sweepResultLayer(eng::Node* parent, const Fight& fight, int resultKind, int value) {
  aim(fight);
  g_levelsaodang = true;  // the map shows the swept level when it is back
  return battleResultLayer(parent, true, value, resultKind);
}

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
