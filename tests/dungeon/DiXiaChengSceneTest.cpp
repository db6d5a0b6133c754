// A dungeon floor by taps on a new player's game, on seeded floors.
#include "src/dungeon/DiXiaChengScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"
#include "tests/draws/DrawTestSupport.h"
#include "tests/dungeon/DungeonTestSupport.h"
#include "tests/support/GameTest.h"
#include "tests/support/Touches.h"

using namespace dungeon;

namespace {

class DiXiaChengSceneTest : public support::GameTest {
 protected:
  DiXiaChengScene* openFloor(int city, int best, unsigned seed = 7) {
    player().set("dixiachengbest", std::to_string(best));
    eng::Random::seedAll(seed);
    open([city] { go::diXiaChengScene(city); });
    host->stepSeconds(0.5f);
    return screen<DiXiaChengScene>();
  }
  // Steps until the walk under way has ended and the floor takes taps again.
  bool settle(DiXiaChengScene* s, float seconds = 20) {
    return stepUntil([&] { return !s->walking() && s->acceptsTaps() && s->figure()->getNumberOfRunningActions() == 0; },
                     seconds);
  }
  std::vector<Tile> objectsOf(DiXiaChengScene* s, int kind) {
    std::vector<Tile> out;
    for (const PlacedObject& o : s->floorMap().objects)
      if (o.kind == kind && s->floor().objectAt(o.tile) == kind) out.push_back(o.tile);
    return out;
  }
  // A first floor with a reachable object of that kind, over seeds from 1.
  DiXiaChengScene* floorWith(int city, int best, int kind) {
    for (unsigned seed = 1; seed < 200; ++seed) {
      DiXiaChengScene* s = openFloor(city, best, seed);
      for (Tile t : objectsOf(s, kind))
        if (planWalk(s->floor(), s->figureTile(), t).outcome == WalkStart::Walking) return s;
    }
    return nullptr;
  }
  Tile reachable(DiXiaChengScene* s, int kind) {
    for (Tile t : objectsOf(s, kind))
      if (planWalk(s->floor(), s->figureTile(), t).outcome == WalkStart::Walking) return t;
    return {};
  }
  // A walkable empty tile `steps` steps of route away from the figure, if any.
  std::optional<Tile> tileAway(DiXiaChengScene* s, int steps) {
    for (Tile t : s->floorMap().pathTiles) {
      std::vector<Tile> route;
      PathSearch search;
      if (s->floor().objectAt(t) == kNoObject && search.find(s->floor(), s->figureTile(), t, &route) &&
          static_cast<int>(route.size()) == steps)
        return t;
    }
    return std::nullopt;
  }
  int stock(int kind) { return drawtest::stock(playerId, kind); }
  int best() { return dungeontest::bestCity(playerId); }
};

TEST_F(DiXiaChengSceneTest, AFloorShowsTheFigureOnItsTileAndObjectsOnCorridorTiles) {
  DiXiaChengScene* s = openFloor(1, 0);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(g_indixiacheng);
  EXPECT_EQ(s->floorNumber(), 1);
  const FloorMap& m = s->floorMap();
  EXPECT_EQ(tileKey(s->figureTile()), tileKey(m.player));
  const std::vector<Tile> corridor(m.pathTiles.begin(), m.pathTiles.begin() + m.corridorLength);
  for (const PlacedObject& o : m.objects)
    EXPECT_NE(std::find(corridor.begin(), corridor.end(), o.tile), corridor.end()) << tileKey(o.tile);
  host->stepSeconds(0.4f);
  const eng::Vec2 at = s->mapNode()->convertToWorldSpace(s->figure()->getPosition());
  EXPECT_NEAR(at.x, s->visibleSize().width / 2, 1) << "the map holds the figure at the screen centre";
  EXPECT_NEAR(at.y, s->visibleSize().height / 2, 1);
  EXPECT_FALSE(has("yijianqingguanbutton")) << "one-click clearing only in a city cleared before";
  EXPECT_TRUE(has("zidongxunlubutton"));
}

TEST_F(DiXiaChengSceneTest, TapsWalkToTilesAndRefuseTheFiguresOwnTile) {
  DiXiaChengScene* s = openFloor(1, 0);
  ASSERT_TRUE(settle(s));
  const Tile start = s->figureTile();
  s->tapTile(start);
  EXPECT_FALSE(s->walking());
  EXPECT_TRUE(s->acceptsTaps());
  EXPECT_TRUE(has("selectsprite")) << "the refusal marker";
  host->stepSeconds(1.1f);
  EXPECT_FALSE(has("selectsprite")) << "it fades away by itself";

  const std::optional<Tile> goal = tileAway(s, 3);
  ASSERT_TRUE(goal.has_value());
  s->tapTile(*goal);
  EXPECT_TRUE(s->walking());
  host->stepSeconds(0.8f);
  EXPECT_NE(tileKey(s->figureTile()), tileKey(*goal)) << "0.3 s a tile";
  host->stepSeconds(0.3f);
  EXPECT_EQ(tileKey(s->figureTile()), tileKey(*goal));
  EXPECT_FALSE(s->walking());
}

TEST_F(DiXiaChengSceneTest, ATapOnAWallDuringAWalkStopsItWithinOneMoreTile) {
  DiXiaChengScene* s = openFloor(1, 0);
  ASSERT_TRUE(settle(s));
  const Tile start = s->figureTile();
  std::optional<Tile> far;
  for (int steps = 12; steps >= 5 && !far; --steps) far = tileAway(s, steps);
  ASSERT_TRUE(far.has_value());
  s->tapTile(*far);
  host->stepSeconds(0.1f);
  const Tile wall{s->floorMap().minRow, s->floorMap().minCol};
  s->tapTile(wall);
  ASSERT_TRUE(settle(s));
  std::vector<Tile> walked;
  PathSearch search;
  search.find(s->floor(), start, s->figureTile(), &walked);
  EXPECT_LE(walked.size(), 2u) << "the jump under way and at most one more";
  EXPECT_NE(tileKey(s->figureTile()), tileKey(*far));
}

TEST_F(DiXiaChengSceneTest, AMoneyBagAndAChestAreOpenedBesideThemAndLeaveTheFloor) {
  DiXiaChengScene* s = floorWith(1, 0, kMoneyBag);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(settle(s));
  const std::vector<Tile> bags = {reachable(s, kMoneyBag)};
  const int silver = stock(ResourceKind::Silver);
  s->tapTile(bags[0]);
  ASSERT_TRUE(settle(s));
  EXPECT_EQ(stock(ResourceKind::Silver) - silver, 1120) << "100 x city + 20 x floor + 1000";
  EXPECT_EQ(s->floor().objectAt(bags[0]), kNoObject);
  EXPECT_LE(manhattan(s->figureTile(), bags[0]), 1) << "beside the bag";
  host->stepSeconds(4);

  const std::vector<Tile> chests = {reachable(s, kChest)};
  if (chests[0].row == 0) return;
  s->tapTile(chests[0]);
  ASSERT_TRUE(settle(s));
  EXPECT_EQ(g_dixiachengenemybonus.size(), 1u) << "a chest yields exactly one thing";
  EXPECT_EQ(s->floor().objectAt(chests[0]), kNoObject);
}

TEST_F(DiXiaChengSceneTest, AnEnemyOfACityNotYetClearedIsFoughtAndALossEndsTheRun) {
  DiXiaChengScene* s = openFloor(1, 0);
  ASSERT_TRUE(settle(s));
  const std::vector<Tile> enemies = objectsOf(s, kEnemy);
  ASSERT_FALSE(enemies.empty());
  s->tapTile(enemies[0]);
  ASSERT_TRUE(waitFor("tiaozhanbutton", 20));
  EXPECT_FALSE(s->acceptsTaps());
  // Called off: the enemy stays, the floor takes taps again.
  tap("closebutton");
  host->stepSeconds(0.3f);
  EXPECT_TRUE(s->acceptsTaps());
  EXPECT_EQ(s->floor().objectAt(enemies[0]), kEnemy);

  s->tapTile(enemies[0]);
  ASSERT_TRUE(waitFor("tiaozhanbutton", 20));
  EXPECT_EQ(g_currentfubentype, LevelType::Dungeon);
  EXPECT_EQ(g_currentchapter, 1);
  EXPECT_EQ(g_currentlevel, 1);
  tap("tiaozhanbutton");
  host->step();
  ASSERT_TRUE(has("roundlabel")) << "the battle over the kept floor";
  // A new player has no hero: the fight is lost.
  ASSERT_TRUE(stepUntil([&] { return has("resultshade"); }, 30));
  host->stepSeconds(1.1f);
  tap("resultshade");
  host->stepSeconds(0.3f);
  EXPECT_EQ(screenName(), "DiXiaChengLevelScene");
  EXPECT_FALSE(g_indixiacheng);
  EXPECT_EQ(best(), 0);
}

TEST_F(DiXiaChengSceneTest, InACityClearedBeforeTheBossFallsAtOnceAndOpensTheNextFloor) {
  DiXiaChengScene* s = floorWith(1, 1, kBoss);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(settle(s));
  EXPECT_TRUE(has("yijianqingguanbutton"));
  const Tile boss = reachable(s, kBoss);
  const int silver = stock(ResourceKind::Silver);
  s->tapTile(boss);
  ASSERT_TRUE(stepUntil([&] { return has("groundnext"); }, 20));
  EXPECT_GT(stock(ResourceKind::Silver), silver) << "the spoils are granted without a fight";
  EXPECT_FALSE(has("tiaozhanbutton"));
  EXPECT_EQ(textOf("toasttext"), "击杀守关Boss，下一层入口开启");
  EXPECT_FALSE(s->acceptsTaps()) << "the map shows the entrance first";
  ASSERT_TRUE(stepUntil([&] { return s->acceptsTaps(); }, 3));
  std::vector<Tile> entrance = objectsOf(s, kEntrance);
  ASSERT_EQ(entrance.size(), 0u) << "the entrance is not one of the generated objects";
  for (const auto& [key, kind] : s->floor().objects)
    if (kind == kEntrance) entrance.push_back(tileOfKey(key));
  ASSERT_EQ(entrance.size(), 1u);
  s->tapTile(entrance[0]);
  ASSERT_TRUE(stepUntil([&] { return s->floorNumber() == 2; }, 30));
  host->stepSeconds(0.5f);
  EXPECT_TRUE(objectsOf(s, kEntrance).empty() && s->floor().objects.size() >= 10) << "a new floor";
  EXPECT_EQ(screen<DiXiaChengScene>(), s) << "the same scene builds the next floor";
}

TEST_F(DiXiaChengSceneTest, TheMerchantSellsItsOneGoodForExactlyItsPrice) {
  DiXiaChengScene* s = floorWith(1, 0, kMerchant);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(settle(s));
  const Tile merchant = reachable(s, kMerchant);
  player().grant(ResourceKind::Yuanbao, -stock(ResourceKind::Yuanbao));
  s->tapTile(merchant);
  ASSERT_TRUE(waitFor("shoptitle", 20));
  EXPECT_EQ(textOf("shoptitle"), "神秘商店");
  const bool artifact = has("shopyeszhuangbeibutton");
  const char* buy = artifact ? "shopyeszhuangbeibutton" : "shopyesmijibutton";
  ASSERT_TRUE(has(buy));
  const std::string price = textOf("shopprice");
  const int cost = std::atoi(price.substr(price.find("：") + std::string("：").size()).c_str());
  ASSERT_GT(cost, 0);
  tap(buy);
  host->step();
  EXPECT_EQ(textOf("toasttext"), "元宝不足");
  EXPECT_TRUE(has("shoptitle")) << "the shop stays open";
  player().grant(ResourceKind::Yuanbao, cost);
  host->stepSeconds(2);
  tap(buy);
  host->step();
  EXPECT_EQ(stock(ResourceKind::Yuanbao), 0);
  EXPECT_FALSE(has("shoptitle"));
  EXPECT_EQ(s->floor().objectAt(merchant), kNoObject);
}

// Two touches in one frame on the merchant's buy button, with the price of
// two in hand: the good is bought once and the shop goes.
TEST_F(DiXiaChengSceneTest, TheMerchantsBuyTappedTwiceInOneFrameChargesOnce) {
  DiXiaChengScene* s = floorWith(1, 0, kMerchant);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(settle(s));
  s->tapTile(reachable(s, kMerchant));
  ASSERT_TRUE(waitFor("shoptitle", 20));
  const char* buy = has("shopyeszhuangbeibutton") ? "shopyeszhuangbeibutton" : "shopyesmijibutton";
  const std::string price = textOf("shopprice");
  const int cost = std::atoi(price.substr(price.find("：") + std::string("：").size()).c_str());
  ASSERT_GT(cost, 0);
  player().grant(ResourceKind::Yuanbao, 2 * cost - stock(ResourceKind::Yuanbao));
  host->stepSeconds(2);
  support::tapTwiceInOneFrame(*host, support::pointsOn(host->find(buy))[2]);
  EXPECT_EQ(stock(ResourceKind::Yuanbao), cost);
  EXPECT_FALSE(has("shoptitle"));
}

TEST_F(DiXiaChengSceneTest, ClosingTheShopSendsTheMerchantAwayForGood) {
  DiXiaChengScene* s = floorWith(1, 0, kMerchant);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(settle(s));
  const Tile merchant = reachable(s, kMerchant);
  s->tapTile(merchant);
  ASSERT_TRUE(waitFor("shopclosebutton", 20));
  tap("shopclosebutton");
  host->step();
  EXPECT_FALSE(has("shoptitle"));
  EXPECT_EQ(s->floor().objectAt(merchant), kNoObject);
}

TEST_F(DiXiaChengSceneTest, OneClickClearingWalksAloneAndTurningItOffLetsTheWalkEndWithoutAnother) {
  DiXiaChengScene* s = openFloor(1, 1);
  ASSERT_TRUE(settle(s));
  tap("yijianqingguanbutton");
  ASSERT_TRUE(s->autoClearing());
  EXPECT_FLOAT_EQ(host->find("zidongqingguanlabel")->getScale(), 1);
  EXPECT_TRUE(s->walking()) << "the first walk starts at once";
  // Taps on tiles are the chain's alone now.
  const eng::Vec2 before = s->mapNode()->getPosition();
  host->drag({320, 700}, {420, 800});
  EXPECT_EQ(s->mapNode()->getPosition(), before) << "the map cannot be dragged";
  tap("yijianqingguanbutton");
  EXPECT_FALSE(s->autoClearing());
  EXPECT_FLOAT_EQ(host->find("zidongqingguanlabel")->getScale(), 0);
  ASSERT_TRUE(settle(s));
  const Tile stopped = s->figureTile();
  host->stepSeconds(4);
  EXPECT_EQ(tileKey(s->figureTile()), tileKey(stopped)) << "no further auto-walk";
  EXPECT_FALSE(s->walking());
}

TEST_F(DiXiaChengSceneTest, LeavingByTheBottomMenuAsksFirstAndKeepsTheSpentAttempt) {
  DiXiaChengScene* s = openFloor(1, 0);
  ASSERT_TRUE(settle(s));
  tap("menubutton", 0);  // the home page
  host->step();
  ASSERT_TRUE(has("tuichunobutton"));
  tap("tuichunobutton");
  host->step();
  EXPECT_EQ(screenName(), "DiXiaChengScene") << "the run goes on";
  EXPECT_TRUE(g_indixiacheng);
  tap("menubutton", 0);  // the home page
  host->step();
  tap("tuichuyesbutton");
  host->step(2);
  EXPECT_NE(screenName(), "DiXiaChengScene");
  EXPECT_FALSE(g_indixiacheng);
  EXPECT_EQ(best(), 0);
}

TEST_F(DiXiaChengSceneTest, EachBurstStacksItsOwnLabelsEvenWhenASecondFollowsSoon) {
  DiXiaChengScene* s = openFloor(1, 0);
  ASSERT_TRUE(settle(s));
  const eng::Vec2 f = s->figure()->getPosition();
  auto entry = [](int type, int count) { return BonusEntry{{"type", type}, {"id", 0}, {"count", count}}; };
  s->showLoot({entry(kLootYuanbao, 10), entry(kLootPlayerExp, 5), entry(kLootYuanbao, 3)}, {f.x + 200, f.y});
  host->stepSeconds(0.5f);
  s->showLoot({entry(kLootPlayerExp, 7), entry(kLootYuanbao, 2)}, {f.x - 200, f.y});
  host->stepSeconds(3);  // every label has risen and waits before it fades
  std::vector<int> rises;
  for (eng::Node* n : host->findAll("lootrise")) rises.push_back(static_cast<int>(std::lround(n->getPositionY() - f.y)));
  std::sort(rises.begin(), rises.end());
  EXPECT_EQ(rises, (std::vector<int>{80, 80, 120, 120, 160}));
}

}  // namespace
