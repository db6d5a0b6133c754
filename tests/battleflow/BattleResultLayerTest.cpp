#include <gtest/gtest.h>

#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "src/battleflow/BattleResultLayer.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/GameTest.h"

namespace {

class ResultPage : public support::GameTest {
 protected:
  // A fought battle's result over a fresh scene, as the battle opens it.
  eng::Scene* open(int levelType, bool win, int value) {
    g_currentfubentype = levelType;
    eng::Scene* scene = eng::Scene::create();
    host->runScene(scene);
    EXPECT_NE(go::battleResultLayer(scene, win, value, ResultKind::Fought), nullptr);
    host->step();
    return scene;
  }
};

TEST_F(ResultPage, ShowsTheOutcomeAndTheStarsOrTheBeastsShare) {
  struct Case {
    int levelType;
    bool win;
    int value;
    const char *title, *line;
  };
  const Case cases[] = {
      {LevelType::MainLine, true, 3, "战斗胜利", "3星"},
      {LevelType::Elite, true, 1, "战斗胜利", "1星"},
      {LevelType::MainLine, false, 0, "战斗失败", "0星"},
      {LevelType::Daily, true, 66, "战斗胜利", "神兽受创66%"},
  };
  for (const auto& c : cases) {
    open(c.levelType, c.win, c.value);
    EXPECT_EQ(textOf("resulttitle"), c.title) << c.levelType << " " << c.value;
    EXPECT_EQ(textOf("resultvalue"), c.line) << c.levelType << " " << c.value;
    EXPECT_EQ(currentiswin, c.win);
    EXPECT_EQ(currentstargot, c.value);
    EXPECT_EQ(currentresulttype, ResultKind::Fought);
  }
}

TEST_F(ResultPage, AfterASecondATapLeavesTheBattlesScene) {
  eng::Scene* battle = open(LevelType::MainLine, true, 3);
  tap("resultshade");
  host->step();
  EXPECT_EQ(host->runningScene(), battle) << "taps wait a second";
  host->stepSeconds(1.1f);
  tap("resultshade");
  host->step();
  EXPECT_NE(host->runningScene(), battle);
  EXPECT_FALSE(has("resulttitle"));
}

TEST_F(ResultPage, ADungeonFightHandsTheOutcomeBackOnce) {
  std::vector<std::string> posted;
  eng::NotificationCenter::getInstance()->addObserver(
      static_cast<const void*>(&posted), [&](const eng::Value* v) { posted.push_back(v ? v->asString() : "?"); },
      "MSGNOTBATTLERESULTCLOSED");
  eng::Scene* floor = open(LevelType::Dungeon, false, 0);
  host->stepSeconds(1.1f);
  tap("resultshade");
  tap("resultshade");
  host->stepSeconds(0.5f);
  EXPECT_EQ(posted, std::vector<std::string>{"0"});
  EXPECT_EQ(host->runningScene(), floor) << "the dungeon floor stays";
  EXPECT_FALSE(has("resulttitle")) << "the page went after its fade";
  eng::NotificationCenter::getInstance()->removeAllObservers(&posted);
}

}  // namespace
