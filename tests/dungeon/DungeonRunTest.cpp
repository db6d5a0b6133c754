// Whole dungeon runs through the real screens: a city cleared for the first
// time from its entrance through five floors of fights, bosses, money bags,
// chests and the merchant to its exit; and a city cleared before, walked by
// one-click clearing alone.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/base/Random.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/dungeon/DiXiaChengLevelScene.h"
#include "src/dungeon/DiXiaChengScene.h"
#include "src/player/ZhuJueLevelUpLayer.h"
#include "src/rules/GameGlobals.h"
#include "tests/draws/DrawTestSupport.h"
#include "tests/dungeon/DungeonTestSupport.h"
#include "tests/support/GameTest.h"

using namespace dungeon;

namespace {

class DungeonRunTest : public support::GameTest {
 protected:
  void attempts(int city, int used, int allowance) { exec(dungeontest::setAttempts(playerId, city, used, allowance)); }
  int best() { return dungeontest::bestCity(playerId); }
  // Enters the city from the list, as a player does.
  DiXiaChengScene* enter(int city) {
    open([] { go::diXiaChengLevelScene(); });
    host->step();
    DiXiaChengLevelScene* list = screen<DiXiaChengLevelScene>();
    if (!list || !list->citySprite(city)) return nullptr;
    host->tapNode(list->citySprite(city));
    host->stepSeconds(0.6f);
    return screen<DiXiaChengScene>();
  }
  void closeLevelUps() {
    for (eng::Node* shade : host->findAll("popupshade"))
      if (dynamic_cast<ZhuJueLevelUpLayer*>(shade->getParent())) host->tapNode(shade);
  }
};

TEST_F(DungeonRunTest, OneClickClearingWalksACityClearedBeforeFloorAfterFloorToItsExit) {
  player().set("dixiachengbest", "1");
  attempts(1, 0, 2);
  eng::Random::seedAll(11);
  DiXiaChengScene* s = enter(1);
  ASSERT_NE(s, nullptr);
  const int silver = drawtest::stock(playerId, ResourceKind::Silver);
  host->stepSeconds(0.5f);
  tap("yijianqingguanbutton");
  EXPECT_TRUE(s->autoClearing());
  std::set<int> floors;
  const bool back = stepUntil([&] {
    closeLevelUps();
    if (DiXiaChengScene* f = screen<DiXiaChengScene>()) floors.insert(f->floorNumber());
    return screenName() == "DiXiaChengLevelScene";
  }, 900);
  ASSERT_TRUE(back) << "stopped on floor " << (floors.empty() ? 0 : *floors.rbegin());
  EXPECT_EQ(floors, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_GT(drawtest::stock(playerId, ResourceKind::Silver), silver) << "every enemy's spoils without a fight";
  EXPECT_EQ(best(), 1);
  EXPECT_FALSE(g_indixiacheng);
  EXPECT_TRUE(errorLines().empty()) << errorLines().front();
}

TEST_F(DungeonRunTest, AFirstClearFightsEveryEnemyAndBossThroughFiveFloorsAndRaisesTheBestCity) {
  // Two seasoned heroes, enough for the first city's enemies.
  player().card(17, 5).card(2, 5).field(17, 2).field(2, 5).cardLevel(17, 120).cardLevel(2, 120).level(40);
  player().grant(ResourceKind::Yuanbao, 5000);
  attempts(1, 0, 2);
  eng::Random::seedAll(5);
  DiXiaChengScene* s = enter(1);
  ASSERT_NE(s, nullptr);
  std::map<int, int> met;  // object kind -> how many left the floors
  std::map<std::string, int> last;
  int lastFloor = 0;
  float resultSeen = -1, clock = 0;
  const bool done = stepUntil([&] {
    clock += host->frameDt();
    closeLevelUps();
    DiXiaChengScene* f = screen<DiXiaChengScene>();
    if (!f) return true;
    if (f->floorNumber() != lastFloor) last.clear();
    lastFloor = f->floorNumber();
    // The entrance may open on the boss's own tile.
    for (const auto& [key, kind] : last)
      if (!f->floor().objects.count(key) || f->floor().objects.at(key) != kind) ++met[kind];
    last = f->floor().objects;
    if (has("tiaozhanbutton")) {
      // Once the fight is laid over the start dialog, a finger reaches only the fight.
      if (!has("battleback")) tap("tiaozhanbutton");
    } else if (has("resultshade")) {
      if (resultSeen < 0) resultSeen = clock;
      if (clock - resultSeen > 1.2f) {
        tap("resultshade");
        resultSeen = -1;
      }
    } else if (has("shoptitle")) {
      if (has("shopyeszhuangbeibutton")) tap("shopyeszhuangbeibutton");
      else if (has("shopyesmijibutton")) tap("shopyesmijibutton");
      else tap("shopclosebutton");
    } else if (f->acceptsTaps() && !f->walking() && !has("roundlabel") && f->figure()->getNumberOfRunningActions() == 0) {
      tap("zidongxunlubutton");
    }
    return false;
  }, 3000);
  ASSERT_TRUE(done) << "still on floor " << lastFloor;
  EXPECT_EQ(screenName(), "DiXiaChengLevelScene");
  EXPECT_EQ(lastFloor, 5);
  EXPECT_EQ(best(), 1) << "a won run raises the best city";
  EXPECT_EQ(met[kBoss], 5);
  EXPECT_GE(met[kEnemy], 25);
  EXPECT_EQ(met[kEntrance], 4) << "floors 1 to 4 are left by their entrance within the same scene";
  EXPECT_GT(met[kMoneyBag] + met[kChest], 0);
  EXPECT_GT(met[kMerchant], 0) << "this seed's run meets a merchant";
  EXPECT_FALSE(g_indixiacheng);
}

}  // namespace
