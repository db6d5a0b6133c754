// Every kind of fought level, started from the stand-in of its screen the
// way the real screen will start it: through the pre-battle screen where it
// has one, to its real result, and back where that result leads.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "src/battleflow/BattleResultLayer.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/GameTest.h"

namespace {

class StandInLevelsTest : public support::GameTest {
 protected:
  std::string title() {
    auto* l = dynamic_cast<eng::Label*>(host->find("standintitle"));
    return l ? l->getString() : "";
  }
};

TEST_F(StandInLevelsTest, EachLevelTypeFightsToItsResultAndReturnsWhereItsResultLeads) {
  struct Case {
    const char* screen;
    void (*open)();
    int levelType;
    bool preBattle;
    const char* returnsTo;  // nullptr: the result hands back and the screen stays
  };
  const Case cases[] = {
      {"ZhuXianFuBenListScene", go::zhuXianFuBenListScene, LevelType::MainLine, true, "ZhuXianFuBenListScene"},
      {"JingYingFuBenListScene", go::jingYingFuBenListScene, LevelType::Elite, true, "JingYingFuBenListScene"},
      {"JiangHuScene", go::jiangHuScene, LevelType::Daily, false, "JiangHuScene"},
      {"ZhenLongQiJuLevelScene", go::zhenLongQiJuLevelScene, LevelType::ChessFloor, true, "ZhenLongQiJuLevelScene"},
      {"ZhanXiangYangScene", go::zhanXiangYangScene, LevelType::CityDefence, false, "ZhanXiangYangScene"},
      {"YiTongJiangHuScene", go::yiTongJiangHuScene, LevelType::SectConquest, true, "YiTongJiangHuScene"},
      {"DiXiaChengScene", go::diXiaChengScene, LevelType::Dungeon, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    resetGameGlobals();
    open(c.open);
    ASSERT_EQ(title(), c.screen);
    eng::Scene* opener = host->runningScene();
    tap("standinfight");
    host->step();
    EXPECT_EQ(g_currentfubentype, c.levelType);
    if (c.preBattle) {
      ASSERT_TRUE(has("tiaozhanbutton")) << "the pre-battle screen comes first";
      tap("tiaozhanbutton");
      host->step();
    }
    ASSERT_TRUE(has("roundlabel")) << "the battle is on";
    // A new player has no hero: the fight is lost at once (the city
    // defence first offers a revive, which is declined).
    stepUntil([&] { return has("resultshade") || has("fuhuonobutton"); }, 30);
    if (has("fuhuonobutton")) tap("fuhuonobutton");
    ASSERT_NE(screen<BattleResultLayer>(), nullptr);
    host->stepSeconds(1.1f);
    tap("resultshade");
    host->stepSeconds(0.3f);
    if (c.returnsTo) {
      EXPECT_NE(host->runningScene(), opener);
      EXPECT_EQ(title(), c.returnsTo);
    } else {
      EXPECT_EQ(host->runningScene(), opener) << "the dungeon floor goes on";
      EXPECT_FALSE(has("roundlabel")) << "the battle left with its result";
    }
    EXPECT_TRUE(errorLines().empty()) << errorLines().front();
  }
}

TEST_F(StandInLevelsTest, TheSweepingScreensOpenTheirSweeps) {
  struct Case {
    void (*open)();
    int kind;
  };
  const Case cases[] = {{go::zhuXianFuBenListScene, ResultKind::MainLineSweep},
                        {go::jingYingFuBenListScene, ResultKind::EliteSweep},
                        {go::zhenLongQiJuLevelScene, ResultKind::ChessSweep},
                        {go::diXiaChengLevelScene, ResultKind::DungeonSweep},
                        {go::zhanXiangYangScene, ResultKind::CityDefenceSweep}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    open(c.open);
    tap("standinsweep");
    host->step();
    EXPECT_EQ(currentresulttype, c.kind);
    EXPECT_TRUE(has("saodanglingqubutton"));
  }
}

}  // namespace
