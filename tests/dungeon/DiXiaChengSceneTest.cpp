// A dungeon floor by taps on a new player's game, on seeded floors.
#include "src/dungeon/DiXiaChengScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/base/Random.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Label.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"
#include "tests/draws/DrawTestSupport.h"
#include "tests/dungeon/DungeonTestSupport.h"
#include "tests/support/GameTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

using namespace dungeon;
using drawtest::ScriptedRolls;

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
    return stepUntil([&] {
      return !s->walking() && s->acceptsTaps() && s->figure()->getNumberOfRunningActions() == 0 &&
             s->mapNode()->getNumberOfRunningActions() == 0;
    }, seconds);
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
  // A first floor whose merchant the figure has walked to, its shop open;
  // the shop's buy button's name, or nothing when no floor gets there.
  std::string openMerchantsShop() {
    DiXiaChengScene* s = floorWith(1, 0, kMerchant);
    if (!s || !settle(s)) return {};
    touch(s, reachable(s, kMerchant));
    if (!waitFor("shoptitle", 20)) return {};
    return has("shopyeszhuangbeibutton") ? "shopyeszhuangbeibutton" : "shopyesmijibutton";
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
  // Every table a chest's loot may go to, as on a full disk.
  static constexpr std::initializer_list<const char*> kLootTables = {"TAaaA", "TBbbB", "TDddD", "TGggG", "TShenQiMiJi"};
  // The chest standing on that tile, if any.
  eng::Sprite* chestOn(DiXiaChengScene* s, Tile t) {
    const MapPoint c = tileCentre(t);
    for (eng::Node* n : host->findAll("baoxiang"))
      if (n->getParent() == s->mapNode() && n->getPosition() == eng::Vec2(c.x, c.y)) return static_cast<eng::Sprite*>(n);
    return nullptr;
  }
  bool showsFrame(eng::Sprite* s, const char* frame) {
    return s && s->getSpriteFrame() == eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
  }
  // An enemy's spoils of 10 yuanbao with the stock that far below the cap:
  // the yuanbao icons that wait on the map and the labels they raise.
  struct CapCase { int before; std::vector<int> icons; std::vector<std::string> labels; };
  inline static const CapCase kCapCases[] = {{ResourceKind::kYuanbaoCap - 4, {4}, {"+4"}},
                                             {ResourceKind::kYuanbaoCap, {}, {}}};
  // A settled first floor of city 1 with an enemy in reach and the stock
  // that case's way below the cap; nullptr when no seed gives one.
  DiXiaChengScene* enemyNearTheCap(int best, const CapCase& c, Tile& enemy) {
    DiXiaChengScene* s = floorWith(1, best, kEnemy);
    if (!s || !settle(s)) return nullptr;
    enemy = reachable(s, kEnemy);
    player().grant(ResourceKind::Yuanbao, c.before - stock(ResourceKind::Yuanbao));
    return s;
  }
  // The burst just queued at an enemy shows that case's yuanbao, and the
  // silver and experience fly out all the same.
  void expectYuanbaoBurst(DiXiaChengScene* s, const CapCase& c) {
    std::vector<int> icons;
    for (eng::Node* n : host->findAll("2"))
      if (n->getParent() == s->mapNode()) icons.push_back(n->getTag());
    EXPECT_EQ(icons, c.icons) << "the yuanbao waiting to fly out";
    int others = 0;
    for (const char* kind : {"1", "3"})
      for (eng::Node* n : host->findAll(kind)) others += n->getParent() == s->mapNode();
    EXPECT_GE(others, 4) << "the silver's coins and the experience fly out all the same";
    // Every label that rises above the figure over the whole burst.
    std::vector<std::string> labels;
    std::set<eng::Node*> seen;
    stepUntil([&] {
      for (eng::Node* r : host->findAll("lootrise"))
        if (showsFrame(static_cast<eng::Sprite*>(r), "yuanbao.png") && seen.insert(r).second)
          labels.push_back(static_cast<eng::Label*>(r->getChildByName("lootlabel"))->getString());
      return false;
    }, 6);
    EXPECT_EQ(labels, c.labels);
  }
  int best() { return dungeontest::bestCity(playerId); }

  eng::Vec2 onScreen(DiXiaChengScene* s, MapPoint p) { return dungeontest::onScreen(s, p); }
  void bringToCentre(DiXiaChengScene* s, Tile t) {
    dungeontest::bringToCentre(*host, s, t);
    host->step();
  }
  // A finger on the tile, as a player taps it.
  void touch(DiXiaChengScene* s, Tile t) { dungeontest::touchTile(*host, s, t); }
  // The refusal and accept markers lying on that tile's centre.
  int markersOn(DiXiaChengScene* s, Tile t) {
    int n = 0;
    const MapPoint c = tileCentre(t);
    for (eng::Node* m : host->findAll("selectsprite"))
      n += m->getParent() == s->mapNode() && m->getPosition() == eng::Vec2(c.x, c.y);
    return n;
  }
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
  touch(s, start);
  EXPECT_FALSE(s->walking());
  EXPECT_TRUE(s->acceptsTaps());
  EXPECT_TRUE(has("selectsprite")) << "the refusal marker";
  host->stepSeconds(1.1f);
  EXPECT_FALSE(has("selectsprite")) << "it fades away by itself";

  const std::optional<Tile> goal = tileAway(s, 3);
  ASSERT_TRUE(goal.has_value());
  touch(s, *goal);
  EXPECT_TRUE(s->walking());
  host->stepSeconds(0.8f);
  EXPECT_NE(tileKey(s->figureTile()), tileKey(*goal)) << "0.3 s a tile";
  host->stepSeconds(0.3f);
  EXPECT_EQ(tileKey(s->figureTile()), tileKey(*goal));
  EXPECT_FALSE(s->walking());
}

// A finger lands anywhere on a tile, not at its centre: each point of the
// tile's 80 x 80 square means that tile.
TEST_F(DiXiaChengSceneTest, ATouchAnywhereOnATileWalksToThatTile) {
  DiXiaChengScene* s = openFloor(1, 0);
  ASSERT_TRUE(settle(s));
  const Tile start = s->figureTile();
  const std::optional<Tile> goal = tileAway(s, 2);
  ASSERT_TRUE(goal.has_value());
  struct Case { const char* where; float dx, dy; } cases[] = {
      {"centre", 0, 0},           {"lower left", -39, -39}, {"lower right", 39, -39},
      {"upper left", -39, 39},    {"upper right", 39, 39},  {"below the centre", 0, -25},
      {"left of the centre", -25, 0}, {"centre again", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const Tile target = s->figureTile() == start ? *goal : start;
    const MapPoint centre = tileCentre(target);
    ASSERT_TRUE(host->tapPoint(onScreen(s, {centre.x + c.dx, centre.y + c.dy})));
    EXPECT_EQ(markersOn(s, target), 1) << "the accept marker on the tile meant";
    ASSERT_TRUE(settle(s));
    EXPECT_EQ(tileKey(s->figureTile()), tileKey(target));
    host->stepSeconds(1.1f);  // the marker fades
  }
}

// Every tile of the floor's rectangle takes touches over its whole square,
// the walls of its edges too (and refuses them); a touch beside it is no
// tile's.
TEST_F(DiXiaChengSceneTest, EveryTileOfTheRectangleAndOnlyThoseTakesTouches) {
  DiXiaChengScene* s = openFloor(1, 0);
  ASSERT_TRUE(settle(s));
  const FloorMap& m = s->floorMap();
  const Tile lowerLeft{m.minRow, m.minCol}, upperRight{m.maxRow, m.maxCol};
  struct Case { const char* where; Tile corner; float dx, dy; bool taken; } cases[] = {
      {"the lower left wall's lower left", lowerLeft, -38, -38, true},
      {"the lower left wall's centre", lowerLeft, 0, 0, true},
      {"left of the rectangle", lowerLeft, -42, 0, false},
      {"below the rectangle", lowerLeft, 0, -42, false},
      {"the upper right wall's upper right", upperRight, 38, 38, true},
      {"right of the rectangle", upperRight, 42, 0, false},
      {"above the rectangle", upperRight, 0, 42, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    bringToCentre(s, c.corner);
    const MapPoint centre = tileCentre(c.corner);
    EXPECT_EQ(host->tapPoint(onScreen(s, {centre.x + c.dx, centre.y + c.dy})), c.taken);
    EXPECT_EQ(markersOn(s, c.corner), c.taken ? 1 : 0) << "a wall is refused with its marker";
    EXPECT_FALSE(s->walking());
    host->stepSeconds(1.1f);
  }
}

// The figure of an enemy stands on its base, below the tile's centre; a
// finger on the base meets that enemy on every floor.
TEST_F(DiXiaChengSceneTest, ATouchOnAnEnemysBaseWalksUpToItsFight) {
  int met = 0;
  for (unsigned seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    freshState();
    DiXiaChengScene* s = openFloor(1, 0, seed);
    ASSERT_TRUE(settle(s));
    const Tile enemy = reachable(s, kEnemy);
    if (enemy.row == 0) continue;  // every enemy of this floor is walled in by other objects
    ++met;
    bringToCentre(s, enemy);
    eng::Node* base = nullptr;
    const MapPoint c = tileCentre(enemy);
    for (eng::Node* n : host->findAll("enemy"))
      if (n->getPosition() == eng::Vec2(c.x, c.y - 30)) base = n;
    ASSERT_NE(base, nullptr);
    ASSERT_TRUE(host->tapPoint(eng::headless::HeadlessHost::worldCentre(base)));
    EXPECT_NE(waitFor("tiaozhanbutton", 20), nullptr) << "the pre-battle screen of that enemy";
    EXPECT_LE(manhattan(s->figureTile(), enemy), 1);
  }
  EXPECT_GE(met, 8);
}

TEST_F(DiXiaChengSceneTest, ATapOnAWallDuringAWalkStopsItWithinOneMoreTile) {
  DiXiaChengScene* s = openFloor(1, 0);
  ASSERT_TRUE(settle(s));
  const Tile start = s->figureTile();
  std::optional<Tile> far;
  for (int steps = 12; steps >= 5 && !far; --steps) far = tileAway(s, steps);
  ASSERT_TRUE(far.has_value());
  touch(s, *far);
  host->stepSeconds(0.1f);
  const Tile wall{s->floorMap().minRow, s->floorMap().minCol};
  touch(s, wall);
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
  touch(s, bags[0]);
  ASSERT_TRUE(settle(s));
  EXPECT_EQ(stock(ResourceKind::Silver) - silver, 1120) << "100 x city + 20 x floor + 1000";
  EXPECT_EQ(s->floor().objectAt(bags[0]), kNoObject);
  EXPECT_LE(manhattan(s->figureTile(), bags[0]), 1) << "beside the bag";
  host->stepSeconds(4);

  const std::vector<Tile> chests = {reachable(s, kChest)};
  if (chests[0].row == 0) return;
  touch(s, chests[0]);
  ASSERT_TRUE(settle(s));
  EXPECT_EQ(g_dixiachengenemybonus.size(), 1u) << "a chest yields exactly one thing";
  EXPECT_EQ(s->floor().objectAt(chests[0]), kNoObject);
}

// A chest whose save is refused is not opened: it stays closed on its tile,
// the player is told, and a try once writes work claims it, once.
TEST_F(DiXiaChengSceneTest, AChestWhoseSaveIsRefusedStaysForAnotherTry) {
  DiXiaChengScene* s = floorWith(1, 0, kChest);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(settle(s));
  const Tile chest = reachable(s, kChest);
  eng::Sprite* sprite = chestOn(s, chest);
  ASSERT_NE(sprite, nullptr);
  const float scale = sprite->getScale();
  const int yuanbao = stock(ResourceKind::Yuanbao);
  ScriptedRolls rolls({1});  // the chest's 10 yuanbao
  support::refuseWrites(kLootTables);
  touch(s, chest);
  ASSERT_TRUE(settle(s));
  EXPECT_EQ(textOf("toasttext"), "拾取未能保存，请再试一次");
  host->stepSeconds(2);
  EXPECT_EQ(s->floor().objectAt(chest), kChest) << "the tile still holds the chest";
  ASSERT_EQ(chestOn(s, chest), sprite) << "the chest stays on the floor";
  EXPECT_FLOAT_EQ(sprite->getScale(), scale);
  EXPECT_TRUE(showsFrame(sprite, "baoxiang4shine.png")) << "still closed";
  EXPECT_FALSE(has("lootrise") || has("faguang")) << "no loot flies out";
  EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao);

  support::allowWrites(kLootTables);
  ASSERT_TRUE(dungeontest::touchTile(*host, s, chest, {-36, 36}));
  ASSERT_TRUE(settle(s));
  host->stepSeconds(2);
  EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao + 10);
  EXPECT_EQ(s->floor().objectAt(chest), kNoObject);
  EXPECT_TRUE(showsFrame(sprite, "baoxiang4open.png"));
  EXPECT_FLOAT_EQ(sprite->getScale(), 0) << "opened and shrunk away";
  touch(s, chest);  // the tile is bare now: a walk onto it, nothing more
  ASSERT_TRUE(settle(s));
  host->stepSeconds(1);
  EXPECT_EQ(tileKey(s->figureTile()), tileKey(chest));
  EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao + 10);
}

// On a save that cannot be written the storage notice tells a pick-up
// refused, and the floor's own line does not cover it.
TEST_F(DiXiaChengSceneTest, AChestOnAnUnwritableSaveLeavesTheStorageNoticeUncovered) {
  DiXiaChengScene* s = floorWith(1, 0, kChest);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(settle(s));
  const Tile chest = reachable(s, kChest);
  ScriptedRolls rolls({1});
  support::expectTheStorageNoticeNotCovered(
      *host,
      [&] {
        touch(s, chest);
        EXPECT_TRUE(settle(s));
      },
      [this] { return static_cast<long long>(stock(ResourceKind::Yuanbao)); });
  EXPECT_EQ(s->floor().objectAt(chest), kChest) << "the tile still holds the chest";
}

// In a city cleared before, an enemy's spoils come at once; refused, the
// enemy stays where it stood and nothing flies out of it.
TEST_F(DiXiaChengSceneTest, AnEnemyWhoseSpoilsAreRefusedStaysForAnotherTry) {
  DiXiaChengScene* s = floorWith(1, 1, kEnemy);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(settle(s));
  const Tile enemy = reachable(s, kEnemy);
  const int silver = stock(ResourceKind::Silver);
  support::refuseWrites(kLootTables);
  touch(s, enemy);
  ASSERT_TRUE(settle(s));
  EXPECT_EQ(textOf("toasttext"), "拾取未能保存，请再试一次");
  host->stepSeconds(3);
  EXPECT_EQ(s->floor().objectAt(enemy), kEnemy);
  EXPECT_FALSE(has("lootrise") || has("faguang")) << "no spoils fly out";
  for (const char* icon : {"1", "2", "3", "4", "5", "6"})
    for (eng::Node* n : host->findAll(icon)) EXPECT_NE(n->getParent(), s->mapNode()) << "no icon waits on the map";
  EXPECT_EQ(stock(ResourceKind::Silver), silver);

  support::allowWrites(kLootTables);
  touch(s, enemy);
  ASSERT_TRUE(settle(s));
  EXPECT_GT(stock(ResourceKind::Silver), silver);
  EXPECT_EQ(s->floor().objectAt(enemy), kNoObject);
}

// In a city cleared before, an enemy's spoils near the yuanbao cap show what
// the stock took: yuanbao the cap kept whole fly out of nobody, and the
// player is told.
TEST_F(DiXiaChengSceneTest, AnEnemysSpoilsAtTheYuanbaoCapShowWhatWasStoredAndTheNotice) {
  for (const CapCase& c : kCapCases) {
    SCOPED_TRACE(c.before);
    freshState();
    Tile enemy;
    DiXiaChengScene* s = enemyNearTheCap(1, c, enemy);
    ASSERT_NE(s, nullptr);
    const int silver = stock(ResourceKind::Silver);
    ScriptedRolls rolls({1});  // every draw hits: the 10 yuanbao, an item and a fragment come too
    touch(s, enemy);
    ASSERT_TRUE(stepUntil([&] { return s->floor().objectAt(enemy) == kNoObject; }, 20));
    EXPECT_EQ(stock(ResourceKind::Yuanbao), ResourceKind::kYuanbaoCap);
    EXPECT_GT(stock(ResourceKind::Silver), silver);
    EXPECT_EQ(textOf("toasttext"), ResourceKind::kYuanbaoCapNotice);
    expectYuanbaoBurst(s, c);
  }
}

// In a city not yet cleared, an enemy fought and beaten near the yuanbao cap
// shows on the floor what the result stored: yuanbao the cap kept whole fly
// out of nobody, and the result has told the player.
TEST_F(DiXiaChengSceneTest, AFoughtEnemysSpoilsAtTheYuanbaoCapShowWhatTheResultStored) {
  for (const CapCase& c : kCapCases) {
    SCOPED_TRACE(c.before);
    freshState();
    // Two seasoned heroes, enough for the first city's enemies.
    player().card(17, 5).card(2, 5).field(17, 2).field(2, 5).cardLevel(17, 120).cardLevel(2, 120).level(40);
    Tile enemy;
    DiXiaChengScene* s = enemyNearTheCap(0, c, enemy);
    ASSERT_NE(s, nullptr);
    const int silver = stock(ResourceKind::Silver);
    {
      ScriptedRolls rolls({1});  // every draw of the meeting hits: the 10 yuanbao, an item and a fragment come too
      touch(s, enemy);
      ASSERT_TRUE(waitFor("tiaozhanbutton", 20));
    }
    tap("tiaozhanbutton");
    ASSERT_TRUE(stepUntil([&] { return has("resultshade"); }, 60));
    EXPECT_EQ(textOf("resulttoasttext"), ResourceKind::kYuanbaoCapNotice);
    host->stepSeconds(1.1f);
    tap("resultshade");
    host->step();
    ASSERT_EQ(screen<DiXiaChengScene>(), s) << "the fight was won and the floor goes on";
    EXPECT_EQ(s->floor().objectAt(enemy), kNoObject);
    EXPECT_EQ(stock(ResourceKind::Yuanbao), ResourceKind::kYuanbaoCap);
    EXPECT_GT(stock(ResourceKind::Silver), silver);
    expectYuanbaoBurst(s, c);
  }
}

// One-click clearing that meets a refused chest stops there instead of
// walking back into the same refusal again and again.
TEST_F(DiXiaChengSceneTest, OneClickClearingStopsAtAChestWhoseSaveIsRefused) {
  DiXiaChengScene* s = nullptr;
  Tile chest;
  for (unsigned seed = 1; seed < 200 && !s; ++seed) {
    freshState();
    DiXiaChengScene* f = openFloor(1, 1, seed);
    const std::vector<Tile> first = autoWalkCandidates(f->floor(), f->figureTile());
    if (!first.empty() && f->floor().objectAt(first[0]) == kChest &&
        planWalk(f->floor(), f->figureTile(), first[0]).outcome == WalkStart::Walking) {
      s = f;
      chest = first[0];
    }
  }
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(settle(s));
  ScriptedRolls rolls({1});
  support::refuseWrites(kLootTables);
  const eng::Rect button = screenBox(host->find("yijianqingguanbutton"));
  ASSERT_TRUE(host->tapPoint({button.getMidX(), button.getMidY()}));
  ASSERT_TRUE(s->autoClearing());
  ASSERT_TRUE(stepUntil([&] { return has("toasttext") && textOf("toasttext") == "拾取未能保存，请再试一次"; }, 20));
  EXPECT_FALSE(s->autoClearing());
  EXPECT_FLOAT_EQ(host->find("zidongqingguanlabel")->getScale(), 0);
  const Tile stopped = s->figureTile();
  host->stepSeconds(4);
  EXPECT_EQ(tileKey(s->figureTile()), tileKey(stopped));
  EXPECT_FALSE(s->walkUnderWay());
  EXPECT_EQ(s->floor().objectAt(chest), kChest);
  support::allowWrites(kLootTables);
}

TEST_F(DiXiaChengSceneTest, AnEnemyOfACityNotYetClearedIsFoughtAndALossEndsTheRun) {
  DiXiaChengScene* s = openFloor(1, 0);
  ASSERT_TRUE(settle(s));
  const std::vector<Tile> enemies = objectsOf(s, kEnemy);
  ASSERT_FALSE(enemies.empty());
  touch(s, enemies[0]);
  ASSERT_TRUE(waitFor("tiaozhanbutton", 20));
  EXPECT_FALSE(s->acceptsTaps());
  // Called off: the enemy stays, the floor takes taps again.
  tap("closebutton");
  host->stepSeconds(0.3f);
  EXPECT_TRUE(s->acceptsTaps());
  EXPECT_EQ(s->floor().objectAt(enemies[0]), kEnemy);

  touch(s, enemies[0]);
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
  touch(s, boss);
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
  touch(s, entrance[0]);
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
  touch(s, merchant);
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

// A purchase whose save is refused says so every time, charges nothing and
// keeps the shop open; the same button buys once the save works.
TEST_F(DiXiaChengSceneTest, TheMerchantsRefusedSaleIsToldEachTimeAndTheShopStaysOpen) {
  const std::string buy = openMerchantsShop();
  ASSERT_FALSE(buy.empty()) << "a merchant's shop opens";
  player().grant(ResourceKind::Yuanbao, 100000 - stock(ResourceKind::Yuanbao));
  support::expectToldEachTimeAndLive(
      *host, [&] { host->tapPoint(support::pointsOn(host->find(buy))[3]); }, "购买未能保存，请再试一次", buy,
      [&] { return static_cast<long long>(stock(ResourceKind::Yuanbao)); });
  EXPECT_FALSE(has("shoptitle")) << "bought, the shop goes";
}

// Two touches in one frame on the merchant's buy button, with the price of
// two in hand: the good is bought once and the shop goes.
TEST_F(DiXiaChengSceneTest, TheMerchantsBuyTappedTwiceInOneFrameChargesOnce) {
  const std::string buy = openMerchantsShop();
  ASSERT_FALSE(buy.empty()) << "a merchant's shop opens";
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
  touch(s, merchant);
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

// One-click clearing turned off during its pause and on again: the walk the
// pause still owes and the one the new tap starts must not run together
// (their jumps would add up and leave the figure between tiles).
TEST_F(DiXiaChengSceneTest, OneClickClearingToggledDuringItsPauseWalksOneWalkAtATime) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    freshState();
    DiXiaChengScene* s = openFloor(1, 1, seed);
    ASSERT_TRUE(settle(s));
    const eng::Rect button = screenBox(host->find("yijianqingguanbutton"));
    const eng::Vec2 corner{button.getMinX() + 3, button.getMaxY() - 3}, middle{button.getMidX(), button.getMidY()};
    const size_t objects = s->floor().objects.size();
    host->tapPoint(corner);
    ASSERT_TRUE(s->autoClearing());
    // The first object is dealt with; the next walk waits its pause.
    ASSERT_TRUE(stepUntil([&] { return !s->walkUnderWay() && s->floor().objects.size() < objects; }, 20));
    host->tapPoint(middle);
    host->step();
    host->tapPoint(corner);
    ASSERT_TRUE(s->autoClearing());
    // One walk jumps one tile in 0.3 s, 20 points high at most; two at once
    // go twice as far.
    const int jumpFrames = static_cast<int>(std::lround(0.3f / host->frameDt()));
    std::vector<eng::Vec2> path;
    for (int frame = 0; frame < 8 * 60; ++frame) {
      host->step();
      path.push_back(s->figure()->getPosition());
      if (path.size() > static_cast<size_t>(jumpFrames)) {
        const eng::Vec2 d = path.back() - path[path.size() - 1 - static_cast<size_t>(jumpFrames)];
        ASSERT_LE(std::fabs(d.x) + std::fabs(d.y), kTileSize + 21) << "frame " << frame;
      }
      if (s->walkUnderWay() || s->figure()->getNumberOfRunningActions() > 0) continue;
      const MapPoint c = tileCentre(s->figureTile());
      ASSERT_EQ(s->figure()->getPosition(), eng::Vec2(c.x, c.y)) << "at rest on a tile's centre, frame " << frame;
    }
    host->tapPoint(middle);
  }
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
