// What a player sees of the pre-battle screen, a won result with drops, a
// lost result with its hints and a sweep, drawn to build/tests/screenshots/
// for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/GameTest.h"

namespace {

class FlowScreenshots : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player().card(17, 3).card(2, 2).card(18, 4).field(17, 1).field(2, 5).field(18, 7);
  }
  // A fresh scene standing for the screen under the pop-up.
  eng::Node* scene() {
    eng::Scene* s = eng::Scene::create();
    host->runScene(s);
    return s;
  }
  // The level the pop-up is about.
  void atLevel(int type, int level, int chapter = 1) {
    g_currentfubentype = type;
    g_currentlevel = level;
    g_currentchapter = chapter;
  }
  void shoot(const char* name) { EXPECT_GT(std::filesystem::file_size(snapshot(name)), 1000u); }
};

TEST_F(FlowScreenshots, ThePreBattleScreen) {
  atLevel(LevelType::MainLine, 23);
  GameDataHelper::fubenWinOneBattle(23, 2, LevelType::MainLine, playerId);
  go::startLevelGameLayer(scene());
  host->stepSeconds(0.5f);
  shoot("pre-battle");
}

TEST_F(FlowScreenshots, AWonResultWithDrops) {
  atLevel(LevelType::MainLine, 16, 2);
  player().level(5);
  // Every roll its lowest: everything drops.
  eng::Random::scriptRange([](int a, int) { return a; });
  go::battleResultLayer(scene(), true, 3, ResultKind::Fought);
  eng::Random::clearScripts();
  host->stepSeconds(2.5f);
  shoot("result-won");
}

TEST_F(FlowScreenshots, ALostResultWithItsHints) {
  atLevel(LevelType::Elite, 4);
  player().level(5);
  go::battleResultLayer(scene(), false, 0, ResultKind::Fought);
  host->stepSeconds(2.5f);
  shoot("result-lost");
}

TEST_F(FlowScreenshots, ASweepOfTen) {
  atLevel(LevelType::MainLine, 16, 2);
  eng::Random::scriptRange([](int a, int b) { return (a + b) / 3; });
  go::battleResultLayer(scene(), true, 3, ResultKind::MainLineSweep);
  eng::Random::clearScripts();
  host->stepSeconds(3.f);
  shoot("sweep");
}

TEST_F(FlowScreenshots, TheQuickFormationAndTheLineUpStrip) {
  go::rapidBuZhenLayer(scene());
  host->stepSeconds(0.5f);
  shoot("quick-formation");
  player().set("level", "13");
  go::topZhenRongLayer(scene(), 2);
  host->stepSeconds(0.5f);
  shoot("line-up-strip");
}

}  // namespace
