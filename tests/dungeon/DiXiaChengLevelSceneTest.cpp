// The dungeon city list by taps and drags on a new player's game.
#include "src/dungeon/DiXiaChengLevelScene.h"

#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/battleflow/BattleResultLayer.h"
#include "src/player/ZhuJueLevelUpLayer.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/dungeon/DiXiaChengScene.h"
#include "src/rules/GameGlobals.h"
#include "tests/draws/DrawTestSupport.h"
#include "tests/dungeon/DungeonTestSupport.h"
#include "tests/support/GameTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

// Drives the city list as a player would, with taps and drags, and reads the result from sprite
// names, toasts, the running scene and the stored attempts. A test first writes the best city and
// the attempts, then opens the list, then turns the wanted city to the focus line if it does not
// already sit there. Entering and sweeping are checked both when granted and when refused, and a
// refusal must leave the attempts as they were. Scene changes and the VIP panel come some frames
// after the tap, so the tests step the host before looking.
class DiXiaChengLevelSceneTest : public support::GameTest {
 protected:
  void attempts(int city, int used, int allowance) { exec(dungeontest::setAttempts(playerId, city, used, allowance)); }
  int used(int city) { return dungeontest::attemptsUsed(playerId, city); }
  DiXiaChengLevelScene* openList() {
    open([] { go::diXiaChengLevelScene(); });
    host->step();
    return screen<DiXiaChengLevelScene>();
  }
  eng::Node* child(eng::Node* of, const char* name) { return of ? of->getChildByName(name) : nullptr; }
  // A node's position is relative to its parent, so it is the parent that converts it to screen
  // coordinates.
  eng::Vec2 onScreen(eng::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
  // Turns the carousel until the city sits on the focus line.
  eng::Sprite* focusOn(int city) {
    DiXiaChengLevelScene* list = screen<DiXiaChengLevelScene>();
    eng::Sprite* s = list ? list->citySprite(city) : nullptr;
    // Null means that the list is not on screen or has no sprite for that city, so callers can
    // assert on it.
    if (!s) return nullptr;
    // The list follows the finger point for point. With best 3, city 4 is at 400 and city 2 at 0,
    // so the drag goes 400 up, from 500 to 900.
    const float by = 400 - onScreen(s).y;
    host->drag({100, 500}, {100, 500 + by});
    host->stepSeconds(0.5f);
    return s;
  }
};

TEST_F(DiXiaChengLevelSceneTest, ANewPlayerMayEnterOnlyTheFirstCity) {
  attempts(1, 0, 2);
  attempts(2, 2, 2);
  DiXiaChengLevelScene* list = openList();
  ASSERT_NE(list, nullptr);
  eng::Sprite* first = list->citySprite(1);
  eng::Sprite* second = list->citySprite(2);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->getName(), "guankaicon");
  EXPECT_EQ(child(first, "xiaosuo"), nullptr);
  // A locked city keeps its lock and its refusal even without attempts left.
  EXPECT_EQ(second->getName(), "guankaicondisable");
  EXPECT_NE(child(second, "xiaosuo"), nullptr);
  // Only a cleared city offers the sweep; the next city can be entered but has no sweep button
  // yet.
  EXPECT_EQ(child(first, "saodangbutton"), nullptr);
  host->tapNode(second);
  host->step();
  EXPECT_EQ(textOf("toasttext"), "前置地下城未通关，不能进入");
  EXPECT_EQ(used(2), 2);

  host->tapNode(first);
  // The floor replaces the list on a frame after the tap, so a single step could still find the
  // list running.
  host->step(2);
  EXPECT_EQ(screenName(), "DiXiaChengScene");
  EXPECT_EQ(used(1), 1) << "the attempt is spent on entering";
  EXPECT_EQ(drawtest::task(playerId, 6), 1);
  EXPECT_TRUE(g_indixiacheng);
}

TEST_F(DiXiaChengLevelSceneTest, ACityWithoutAttemptsRefusesWithTheVipHintButKeepsItsSweep) {
  // Best 3 makes city 2 a cleared one, so the refusal below comes from its 3 of 3 attempts and not
  // from a lock.
  player().set("dixiachengbest", "3");
  attempts(2, 3, 3);
  openList();
  eng::Sprite* city = focusOn(2);
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(city->getName(), "guankaiconcishubuzu");
  EXPECT_EQ(static_cast<eng::Label*>(child(city, "cityattempts"))->getString(), "今日剩余挑战次数:0/3");
  ASSERT_NE(child(city, "saodangbutton"), nullptr);
  host->tapNode(city);
  host->step();
  EXPECT_EQ(textOf("toasttext"), "今日剩余挑战次数不足，请升级VIP等级");
  // Checked right after the toast, this shows that the panel really waits and does not open along
  // with the message.
  EXPECT_FALSE(has("viplevelnumber"));
  host->stepSeconds(0.6f);
  EXPECT_TRUE(has("viplevelnumber")) << "the VIP panel opens half a second later";
  EXPECT_EQ(used(2), 3);
}

TEST_F(DiXiaChengLevelSceneTest, TheSweepAsksForTheLowestVipLevelThatAllowsIt) {
  player().set("dixiachengbest", "3");
  attempts(2, 0, 2);
  openList();
  focusOn(2);
  // The sweep buttons of cleared cities share one name, so the city's number picks the one to tap.
  ASSERT_TRUE(host->tap("saodangbutton", 2));
  host->step();
  EXPECT_EQ(textOf("toasttext"), "VIP3及以上才可以一键扫荡江湖地下城");
  host->stepSeconds(0.6f);
  EXPECT_TRUE(has("viplevelnumber"));
}

TEST_F(DiXiaChengLevelSceneTest, WithTheVipRightTheSweepShowsItsSpoilsAndCentresTheListOnTheCity) {
  // Best 5 would put city 6 on the focus line and city 4 at 400 - 2 x 200 = 0. Finding city 4 at
  // 400 in the end therefore proves that the sweep centred it.
  player().set("dixiachengbest", "5").grant(ResourceKind::VipLevel, 3);
  attempts(4, 0, 2);
  openList();
  focusOn(4);
  ASSERT_TRUE(host->tap("saodangbutton", 4));
  host->step();
  EXPECT_EQ(currentresulttype, ResultKind::DungeonSweep);
  EXPECT_EQ(g_currentchapter, 4);
  ASSERT_TRUE(has("saodanglingqubutton"));
  // The list after the claim is of the same class as this one, so only a different scene pointer
  // shows that a new list was opened.
  eng::Scene* before = host->runningScene();
  host->stepSeconds(1);
  tap("saodanglingqubutton");
  // The level-up pop-up of the sweep's experience is closed by a tap.
  ASSERT_TRUE(stepUntil([&] {
    // The condition runs again on every step, so the pop-up is closed whenever it appears.
    // Checking the shade's parent keeps the tap off the shades of other pop-ups.
    for (eng::Node* shade : host->findAll("popupshade"))
      if (dynamic_cast<ZhuJueLevelUpLayer*>(shade->getParent())) host->tapNode(shade);
    return host->runningScene() != before && screen<DiXiaChengLevelScene>();
  }, 8))
      << "a new list once the claim is made";
  host->step();
  EXPECT_EQ(used(4), 2) << "every attempt left is spent";
  DiXiaChengLevelScene* list = screen<DiXiaChengLevelScene>();
  ASSERT_NE(list, nullptr);
  eng::Sprite* swept = list->citySprite(4);
  ASSERT_NE(swept, nullptr);
  EXPECT_NEAR(swept->getParent()->convertToWorldSpace(swept->getPosition()).y, 400, 1) << "centred on the swept city";
}

// A finger anywhere on the city on the focus line enters it, and anywhere on
// a city's sweep button asks for the sweep.
TEST_F(DiXiaChengLevelSceneTest, EveryPointOfACityEntersItAndEveryPointOfItsSweepAsksForIt) {
  // One index serves both halves, the city and its sweep button. Each half starts from a fresh
  // state, since the entry has spent an attempt and left the list.
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(support::pointName(i));
    freshState();
    attempts(1, 0, 2);
    DiXiaChengLevelScene* list = openList();
    host->tapPoint(support::pointsOn(list->citySprite(1))[i]);
    host->step(2);
    EXPECT_EQ(screenName(), "DiXiaChengScene");
    EXPECT_EQ(used(1), 1);

    freshState();
    player().set("dixiachengbest", "3");
    attempts(2, 0, 2);
    openList();
    focusOn(2);
    host->tapPoint(support::pointsOn(host->find("saodangbutton", 2))[i]);
    host->step();
    EXPECT_EQ(textOf("toasttext"), "VIP3及以上才可以一键扫荡江湖地下城");
    // The button is a child of the city's sprite, so a tap that also reached the city would enter
    // it and make this 1.
    EXPECT_EQ(used(2), 0);
  }
}

TEST_F(DiXiaChengLevelSceneTest, ADragThatStartsOnACityTurnsTheCarouselAndEntersNothing) {
  attempts(1, 0, 2);
  DiXiaChengLevelScene* list = openList();
  eng::Sprite* first = list->citySprite(1);
  ASSERT_NE(first, nullptr);
  const eng::Vec2 at = first->getParent()->convertToWorldSpace(first->getPosition());
  EXPECT_NEAR(at.y, 400, 1) << "the next city sits on the focus line";
  EXPECT_FLOAT_EQ(first->getScale(), 1.7f);
  // The press lands on the city's centre, where a tap would enter it; the 350 points of movement
  // make it a drag.
  host->drag(at, at + eng::Vec2{0, 350});
  host->step();
  EXPECT_EQ(screenName(), "DiXiaChengLevelScene");
  EXPECT_EQ(used(1), 0);
  const eng::Vec2 moved = first->getParent()->convertToWorldSpace(first->getPosition());
  EXPECT_NEAR(moved.y, 750, 1);
  // 350 of the 1400 points are a quarter of the way to nothing, so the scale is 1.7 x 0.75 =
  // 1.275.
  EXPECT_NEAR(first->getScale(), 1.7f * (1 - 350.f / 1400), 0.01f) << "smaller away from the focus line";
}

// Two fingers, or two touches queued behind a slow frame: the floor opens
// only on the next frame, and the second touch must not enter again.
TEST_F(DiXiaChengLevelSceneTest, ACityTouchedTwiceInOneFrameIsEnteredOnce) {
  // The touches are given as shares of the city's box, so 0.03 and 0.97 lie just inside its edges
  // whatever its size.
  struct Case { const char* where; eng::Vec2 first, second; } cases[] = {
      {"centre twice", {0.5f, 0.5f}, {0.5f, 0.5f}},
      {"opposite corners", {0.03f, 0.03f}, {0.97f, 0.97f}},
      {"a corner, then the centre", {0.97f, 0.03f}, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    freshState();
    // Three attempts leave room for a second entry, so a double one would show as 2 used and not
    // be hidden by a refusal for lack of attempts.
    attempts(1, 0, 3);
    DiXiaChengLevelScene* list = openList();
    ASSERT_NE(list, nullptr);
    // The box is measured once, before the first touch, so that both touches aim at the city as it
    // stood then.
    const eng::Rect box = screenBox(list->citySprite(1));
    auto at = [&](eng::Vec2 share) {
      return eng::Vec2{box.getMinX() + box.size.width * share.x, box.getMinY() + box.size.height * share.y};
    };
    host->tapPoint(at(c.first));
    // No step comes between the two touches, so the second arrives while the list is still the
    // running scene.
    host->tapPoint(at(c.second));
    host->step(2);
    EXPECT_EQ(screenName(), "DiXiaChengScene");
    EXPECT_EQ(used(1), 1) << "one attempt spent";
    EXPECT_EQ(drawtest::task(playerId, 6), 1) << "daily quest 6 counted once";
  }
}

// An entry whose save is refused says so every time, spends no attempt and
// stays on the list; the same city enters once the save works.
TEST_F(DiXiaChengLevelSceneTest, ARefusedEntryIsToldEachTimeAndTheCityStaysLive) {
  attempts(1, 0, 3);
  DiXiaChengLevelScene* list = openList();
  ASSERT_NE(list, nullptr);
  // The attempts used serve as the count that a refusal must not move. The tap can keep using the
  // same list pointer because a refused entry does not replace the scene.
  support::expectToldEachTimeAndLive(
      *host, [&] { host->tapPoint(support::pointsOn(list->citySprite(1))[2]); }, "进入未能保存，请再试一次",
      "guankaicon", [&] { return static_cast<long long>(used(1)); });
  // The helper ends with a try that is saved, so the floor is due now without another tap.
  host->step(2);
  EXPECT_EQ(screenName(), "DiXiaChengScene");
}

TEST_F(DiXiaChengLevelSceneTest, TheBackButtonLeadsToTheTrialsHub) {
  openList();
  tap("fanhuibutton");
  host->step();
  EXPECT_EQ(screenName(), "LiLianScene");
}

}  // namespace
