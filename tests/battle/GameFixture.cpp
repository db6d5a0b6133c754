#include "tests/battle/GameFixture.h"

#include <cmath>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "src/battle/BattleLayer.h"
#include "src/battle/BattleSetup.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/rules/GameGlobals.h"

namespace battle::test {

void GameFixture::SetUp() {
  host = std::make_unique<eng::headless::HeadlessHost>();
  ASSERT_TRUE(DataBaseHelper::openDataBase(host->writableDir() + "/gamedata.db", "abcdefg12345678"));
  ASSERT_TRUE(FirstRun::createTables());
  playerId = FirstRun::createPlayer([](int, const std::string&) {});
  ASSERT_GT(playerId, 0);
  ASSERT_GT(loadLongLivedTables(), 20);
  resetSharedSkillBook();
  g_currentzhenrong = 1;
}

void GameFixture::TearDown() {
  host.reset();
  DataBaseHelper::closeDB();
  resetLongLivedTables();
  resetSharedSkillBook();
}

void GameFixture::exec(const std::string& sql) { ASSERT_TRUE(DataBaseHelper::executeStatement(sql)) << sql; }

void GameFixture::field(int card, int position, int level, int stars) {
  exec("update TBbbB set osts=1, companyno1=" + std::to_string(position) + ", level=" + std::to_string(level) +
       ", starlevel=" + std::to_string(stars) + " where playerid=" + std::to_string(playerId) +
       " and cardid=" + std::to_string(card));
}

::BattleLayer* GameFixture::startBattle(int levelType, int level, int chapter) {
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

void GameFixture::stepUntil(const std::function<bool()>& done, float seconds) {
  const long frames = std::lround(seconds / host->frameDt());
  for (long i = 0; i < frames && !done(); ++i) host->step();
}

eng::Node* GameFixture::waitFor(const std::string& name, float seconds) {
  stepUntil([&] { return host->find(name) != nullptr; }, seconds);
  return host->find(name);
}

}  // namespace battle::test
