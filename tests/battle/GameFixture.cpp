/*
 * Brings a player's heroes and a level into the state a battle starts from: hero rows are changed
 * in the database, the level is passed through globals, and the new layer runs in its own scene.
 */
#include "tests/battle/GameFixture.h"

#include "engine/scene/Scene.h"
#include "src/battle/BattleLayer.h"
#include "src/core/GameSchema.h"
#include "src/rules/GameGlobals.h"

namespace battle::test {

void GameFixture::field(int card, int position, int level, int stars) {
  exec(std::string("update ") + GameSchema::kCards + " set osts=1, companyno1=" + std::to_string(position) +
       ", level=" + std::to_string(level) + ", starlevel=" + std::to_string(stars) +
       " where playerid=" + std::to_string(playerId) + " and cardid=" + std::to_string(card));
}

::BattleLayer* GameFixture::startBattle(int levelType, int level, int chapter) {
  // createBattleLayer takes no arguments, so the level goes in through these globals, which must
  // be set before the call.
  g_currentfubentype = levelType;
  g_currentlevel = level;
  g_currentchapter = chapter;
  eng::Scene* scene = eng::Scene::create();
  ::BattleLayer* layer = ::BattleLayer::createBattleLayer();
  layer->setPosition(0, 0);
  scene->addChild(layer, 5000);
  host->runScene(scene);
  return layer;
}

}  // namespace battle::test
