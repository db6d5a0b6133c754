// Every kind of fought level, started from the screen that starts it
// (built, or its stand-in): through the pre-battle screen where it has one,
// to its real result, and back where that result leads.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"

#include "src/battleflow/BattleResultLayer.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/dungeon/DiXiaChengScene.h"
#include "src/rules/GameGlobals.h"
#include "tests/dungeon/DungeonTestSupport.h"
#include "tests/support/GameTest.h"

namespace {

class LevelRoadsTest : public support::GameTest {};

TEST_F(LevelRoadsTest, EachLevelTypeFightsToItsResultAndReturnsWhereItsResultLeads) {
  struct Case {
    const char* screen;
    void (*open)();
    const char* start;  // the button that starts a fight there
    int startTag;
    bool preBattle;
    const char* returnsTo;  // nullptr: the result hands back and the screen stays
    const char* confirm = nullptr;  // a question the screen asks before the fight
  };
  const Case cases[] = {
      {"ZhuXianFuBenListScene", go::zhuXianFuBenListScene, "guankaicon", 991, true, "ZhuXianFuBenListScene"},
      {"JingYingFuBenListScene", go::jingYingFuBenListScene, "guankaicon", 991, true, "JingYingFuBenListScene"},
      {"JiangHuScene", go::jiangHuScene, "shenshoutiaozhanbutton", 1, false, "JiangHuScene"},
      // Without heroes in the chess line-up the tower asks first; the fight goes on short-handed.
      {"ZhenLongQiJuLevelScene", go::zhenLongQiJuLevelScene, "levelicon", 1, true, "ZhenLongQiJuLevelScene",
       "kaizhanbutton"},
      {"ZhanXiangYangScene", go::zhanXiangYangScene, "tiaozhanbutton", -1, false, "ZhanXiangYangScene"},
      {"YiTongJiangHuScene", go::yiTongJiangHuScene, "levelicon", 1, true, "YiTongJiangHuScene"},
      // A lost dungeon fight ends the run: back to the city list.
      {"DiXiaChengScene", go::diXiaChengScene, "enemy", -1, true, "DiXiaChengLevelScene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    resetGameGlobals();
    // The daily beasts' tab opens for that level type, and the first beast
    // fights from level 25.
    if (c.open == go::jiangHuScene) g_currentfubentype = LevelType::Daily;
    player().set("level", "30");
    eng::Random::seedAll(7);  // one dungeon floor every run
    open(c.open);
    ASSERT_EQ(screenName(), c.screen);
    eng::Scene* opener = host->runningScene();
    if (DiXiaChengScene* floor = screen<DiXiaChengScene>()) {
      // A floor's enemy is met by walking up to it.
      host->stepSeconds(0.5f);
      bool met = false;
      for (const auto& [key, kind] : floor->floor().objects)
        if (kind == dungeon::kEnemy && dungeon::planWalk(floor->floor(), floor->figureTile(), dungeon::tileOfKey(key)).outcome ==
                                           dungeon::WalkStart::Walking) {
          dungeontest::touchTile(*host, floor, dungeon::tileOfKey(key));
          met = true;
          break;
        }
      ASSERT_TRUE(met) << "a reachable enemy";
    } else {
      ASSERT_TRUE(host->tap(c.start, c.startTag));
    }
    host->step();
    if (c.confirm) {
      tap(c.confirm);
      host->step();
    }
    if (c.preBattle) {
      ASSERT_TRUE(waitFor("tiaozhanbutton", 20)) << "the pre-battle screen comes first";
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
      EXPECT_EQ(screenName(), c.returnsTo);
    } else {
      EXPECT_EQ(host->runningScene(), opener) << "the dungeon floor goes on";
      EXPECT_FALSE(has("roundlabel")) << "the battle left with its result";
    }
    EXPECT_TRUE(errorLines().empty()) << errorLines().front();
  }
}

TEST_F(LevelRoadsTest, TheSweepingScreensOpenTheirSweeps) {
  struct Case {
    void (*open)();
    int kind;
    std::vector<const char*> taps;  // from the screen to its sweep
  };
  // The dungeon city list is built: its sweep is tested with the list.
  // A VIP level that sweeps both trials, and a best floor above the first.
  player().grant(ResourceKind::VipExp, 300000).set("qijubest", "5");
  const Case cases[] = {{go::zhenLongQiJuLevelScene, ResultKind::ChessSweep, {"yijianbutton", "yijianyesbutton"}},
                        {go::zhanXiangYangScene, ResultKind::CityDefenceSweep,
                         {"yijiansaodangbutton", "yijianyesbutton"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    open(c.open);
    for (const char* name : c.taps) tap(name);
    host->step();
    EXPECT_EQ(currentresulttype, c.kind);
    EXPECT_TRUE(has("saodanglingqubutton"));
  }
}

}  // namespace
