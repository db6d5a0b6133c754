/*
 * Plays whole battles through the screen on a headless host and checks what is shown and what is
 * saved. A test puts heroes in the line-up, starts a battle, then steps frames and taps nodes by
 * name until the state it waits for is reached. Outcomes are read from the node tree, from the
 * layer's model and from the globals and database rows that the battle writes. Line-up, stored
 * speed and random seed are set before the start, because the battle picks them up there. One test
 * also runs the model without a layer and expects the same ending, and the drawing tests call the
 * layer's callbacks directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/platform/Director.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/battle/BattleLayer.h"
#include "src/battleflow/BattleResultLayer.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/player/ZhuJueLevelUpLayer.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/DialogLayer.h"
#include "tests/battle/GameFixture.h"

namespace battle {
namespace {

class BattleScreen : public test::GameFixture {
 protected:
  // Gives an empty string when the node is missing or is no label, so a comparison with an exact
  // text also proves that the label is there.
  std::string text(const std::string& name) {
    auto* l = dynamic_cast<eng::Label*>(host->find(name));
    return l ? l->getString() : std::string();
  }
  // Cards 17 and 2 on places 1 and 2, with figures high enough that the tests using them can count
  // on winning the early levels.
  void strongHeroes() {
    field(17, 1, 60, 5);
    field(2, 2, 60, 5);
  }
};

TEST_F(BattleScreen, AMainLineBattleIsFoughtToItsResult) {
  strongHeroes();
  eng::Random::seedAll(3);
  BattleLayer* layer = startBattle(LevelType::MainLine, 1);
  ASSERT_NE(layer, nullptr);
  // Figures stand by tag with the parts the battle drives.
  eng::Node* hero = layer->getChildByTag(991);
  ASSERT_NE(hero, nullptr);
  for (const char* part : {"xiakeimage", "hpbarfront", "nuqibarfront", "zhongduicon", "xuanyunicon"}) {
    EXPECT_NE(hero->getChildByName(part), nullptr) << part;
  }
  EXPECT_NE(layer->getChildByTag(992), nullptr);
  // Heroes stand on places 1 and 2, with tags 991 and 992, so the tag for place 3 must find
  // nothing.
  EXPECT_EQ(layer->getChildByTag(993), nullptr);
  EXPECT_EQ(text("roundlabel"), "回合 0/25");
  // Counted before the first frame, while the whole enemy side still stands; afterwards the fallen
  // would be missing from the sum.
  int enemies = 0;
  for (int p = 1; p <= 9; ++p) enemies += layer->model().alive(p, false);
  host->stepSeconds(1.1f);
  EXPECT_EQ(text("roundlabel"), "回合 1/25") << "the first round begins a second after the set-up";
  EXPECT_NE(waitFor("shanghailabel", 3), nullptr) << "blows show their numbers";
  // Nothing is committed while the units fight; the result page's frame
  // commits once, the kills with it.
  uint64_t commits = DataBaseHelper::commitCount();
  // The frame that opens the result page ends the loop before the check inside it runs. `commits`
  // then still holds the count from just before that frame, so the difference taken below belongs
  // to that frame alone. The limit of 7200 frames stops a battle that never ends.
  for (int frame = 0; frame < 120 * 60 && !host->find("resulttitle"); ++frame) {
    EXPECT_EQ(DataBaseHelper::commitCount(), commits) << "frame " << frame;
    commits = DataBaseHelper::commitCount();
    host->step();
  }
  ASSERT_NE(host->find("resulttitle"), nullptr);
  EXPECT_EQ(DataBaseHelper::commitCount() - commits, 1u);
  EXPECT_TRUE(currentiswin);
  EXPECT_EQ(currentstargot, 3);
  EXPECT_EQ(currentresulttype, 1);
  // Every enemy that fell counted toward the kill achievement.
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString(
                "TGggG", "finishnumber", "playerid=" + std::to_string(playerId) + " and type=16"),
            enemies);
}

TEST_F(BattleScreen, ABattleLeftBeforeItsResultStillCountsItsKills) {
  strongHeroes();
  eng::Random::seedAll(3);
  BattleLayer* layer = startBattle(LevelType::MainLine, 1);
  // A place counts as a kill when it has a figure but no living unit. Without the hasFigure test
  // the empty places would count too.
  auto fallen = [&] {
    int n = 0;
    for (int p = 1; p <= 9; ++p) n += layer->model().hasFigure(p, false) && !layer->model().alive(p, false);
    return n;
  };
  stepUntil([&] { return fallen() > 0; }, 60);
  // Kept as a number because the scene is replaced below, and the layer should not be asked again
  // after that.
  const int kills = fallen();
  ASSERT_GT(kills, 0);
  // The battle must still be open here, or the kills could have been saved by its result and the
  // test would prove nothing about leaving early.
  ASSERT_FALSE(layer->model().over());
  auto counted = [&] {
    return DataBaseHelper::getCellIntDataByConditionString(
        "TGggG", "finishnumber", "playerid=" + std::to_string(playerId) + " and type=16");
  };
  EXPECT_EQ(counted(), 0) << "not while the fight goes on";
  // Replacing the scene takes the battle away without a result page, which is the moment the kills
  // have to be written.
  host->runScene(eng::Scene::create());
  EXPECT_EQ(counted(), kills);
}

TEST_F(BattleScreen, SkipNeedsVipOrThreeStarsAndThenRunsAtTheSkipFactor) {
  strongHeroes();
  BattleLayer* layer = startBattle(LevelType::MainLine, 1);
  // The tap reports that the button was hit, not that the skip was granted; the refusal shows in
  // the toast and in isSkipping.
  ASSERT_TRUE(host->tap("tiaoguobutton"));
  EXPECT_FALSE(layer->isSkipping());
  EXPECT_EQ(text("toasttext"), "三星过关或VIP1及以上才可跳过主线副本战斗");
  // The record changes while the battle runs, and the next tap is granted without a restart, so
  // the stars are looked up at the tap and not kept from the start.
  exec("update TCccC set stargot=3 where playerid=" + std::to_string(playerId) + " and leveltype=2 and level=1");
  ASSERT_TRUE(host->tap("tiaoguobutton"));
  EXPECT_TRUE(layer->isSkipping());
  EXPECT_FLOAT_EQ(layer->aniFactor(), 0.01f);
  // Skipped, the blows land without floating numbers or slashes.
  bool drawnBlow = false;
  // Numbers may come and go between two checks, so each frame is looked at and any sighting is
  // remembered.
  for (int i = 0; i < 8 * 60 && !host->find("resulttitle"); ++i) {
    host->step();
    drawnBlow = drawnBlow || host->find("shanghailabel") != nullptr;
  }
  ASSERT_NE(host->find("resulttitle"), nullptr) << "a skipped battle is over within a few seconds";
  EXPECT_FALSE(drawnBlow);
}

TEST_F(BattleScreen, SpeedStaysBehindItsLevelGate) {
  strongHeroes();
  BattleLayer* layer = startBattle(LevelType::MainLine, 1);
  ASSERT_TRUE(host->tap("sudubutton"));
  EXPECT_EQ(layer->battleSpeed(), 1);
  EXPECT_EQ(text("toasttext"), "少侠莫急，主角5级就可以开启2倍加速！");
  // Level 12 opens both gates, so the three taps that follow go from 1 to 2, to 3 and back to 1.
  // As with the stars, the level is read when the button is tapped.
  exec("update TAaaA set level=12 where id=" + std::to_string(playerId));
  ASSERT_TRUE(host->tap("sudubutton"));
  EXPECT_EQ(layer->battleSpeed(), 2);
  EXPECT_FLOAT_EQ(layer->aniFactor(), 0.5f);
  // The chosen speed is stored at once, without waiting for the battle to end.
  EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("BATTLESPEEDKEY", 0), 2);
  ASSERT_TRUE(host->tap("sudubutton"));
  ASSERT_TRUE(host->tap("sudubutton"));
  EXPECT_EQ(layer->battleSpeed(), 1);
}

TEST_F(BattleScreen, ADungeonResultHandsBackAndTheBattleLeaves) {
  strongHeroes();
  BattleLayer* layer = startBattle(LevelType::Dungeon, 1, 1);
  std::string payload;
  // The address of `payload` serves as the observer's key, and the lambda writes into that local.
  // The observer must therefore be removed before the test returns, or a later message would write
  // to a dead variable. A message without a value would leave "?", so the "1" expected below
  // proves that a value came with it.
  eng::NotificationCenter::getInstance()->addObserver(
      static_cast<const void*>(&payload), [&](const eng::Value* v) { payload = v ? v->asString() : "?"; },
      "MSGNOTBATTLERESULTCLOSED");
  ASSERT_NE(waitFor("resultshade"), nullptr);
  host->tap("resultshade");
  EXPECT_TRUE(payload.empty()) << "taps wait a second";
  host->stepSeconds(1.1f);
  // The first win raises the player's level: its pop-up goes first.
  for (eng::Node* shade : host->findAll("popupshade"))
    if (dynamic_cast<ZhuJueLevelUpLayer*>(shade->getParent())) host->tapNode(shade);
  host->stepSeconds(0.3f);
  host->tap("resultshade");
  EXPECT_EQ(payload, "1");
  host->step();
  // The message arrives with the tap itself; the battle's own labels are checked one frame later.
  EXPECT_EQ(host->find("roundlabel"), nullptr);
  (void)layer;
  eng::NotificationCenter::getInstance()->removeAllObservers(&payload);
}

TEST_F(BattleScreen, TheStoryPlaysItsDialoguesFightAndPagesThenOpensTheSectChoice) {
  startBattle(LevelType::Story, 1);
  // The story's layer is reached through its background picture, whose parent it is.
  auto* layer = dynamic_cast<BattleLayer*>(host->find("battleback")->getParent());
  ASSERT_NE(layer, nullptr);
  // Waits up to ten frames for the shade, then taps every quarter of a second. Steps 1, 3 and 5
  // are the dialogues, so the loop ends once the story has moved to another step, or when a tap
  // hits nothing. The limit of 20 taps keeps a stuck dialogue from hanging the test.
  auto tapThroughDialogue = [&] {
    for (int i = 0; i < 10 && host->find("blackshader.png") == nullptr; ++i) host->step();
    for (int i = 0; i < 20; ++i) {
      host->stepSeconds(0.25f);
      if (!host->tapPoint({320, 300})) break;
      if (layer->storyStep() != 1 && layer->storyStep() != 3 && layer->storyStep() != 5) break;
    }
  };
  EXPECT_EQ(layer->storyStep(), 1);
  EXPECT_FLOAT_EQ(layer->aniFactor(), 0.5f);
  tapThroughDialogue();
  EXPECT_EQ(layer->storyStep(), 2);
  // Step 2 needs no tap: it moves on to the second dialogue by itself within this time.
  host->stepSeconds(2.1f);
  EXPECT_EQ(layer->storyStep(), 3);
  tapThroughDialogue();
  EXPECT_EQ(layer->storyStep(), 4);
  // Step 4 is the fight, which is left to run until the step changes.
  stepUntil([&] { return layer->storyStep() != 4; }, 200);
  EXPECT_EQ(layer->storyStep(), 5) << "the fight hands on to the next dialogue";
  // Each page's pictures fill the screen; its caption must be drawn over them.
  auto expectCaptionOverPictures = [&] {
    // The story's pages hang under one child of the layer, recognised by its z-order of 600. A
    // failed ASSERT in this lambda leaves the lambda but not the test.
    eng::Node* story = nullptr;
    for (eng::Node* c : layer->getChildren()) {
      if (c->getLocalZOrder() == 600) story = c;
    }
    ASSERT_NE(story, nullptr);
    // Place in the child list is taken as the drawing order, so a later child lies on top.
    // Starting both at -1 makes a missing caption fail as well, since -1 is never greater than the
    // last picture's index.
    int caption = -1, lastPicture = -1;
    const std::vector<eng::Node*> parts = story->getChildren();
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
      if (dynamic_cast<eng::Sprite*>(parts[static_cast<size_t>(i)])) lastPicture = i;
      if (dynamic_cast<eng::Label*>(parts[static_cast<size_t>(i)]) && parts[static_cast<size_t>(i)]->getLocalZOrder() == 3) {
        caption = i;
      }
    }
    EXPECT_GT(caption, lastPicture) << "page of step " << layer->storyStep();
  };
  tapThroughDialogue();
  EXPECT_EQ(layer->storyStep(), 6);
  expectCaptionOverPictures();
  // Longer than the 0.2 s during which a fresh page ignores taps.
  host->stepSeconds(0.3f);
  host->tapPoint({320, 600});
  EXPECT_EQ(layer->storyStep(), 7);
  expectCaptionOverPictures();
  // No frame has passed since the tap that opened page 7, so this one falls inside the page's
  // waiting time.
  host->tapPoint({320, 600});
  EXPECT_EQ(layer->storyStep(), 7) << "a tap within 0.2 s of a page does nothing";
  host->stepSeconds(0.3f);
  host->tapPoint({320, 600});
  EXPECT_EQ(layer->storyStep(), 8);
  expectCaptionOverPictures();
  host->stepSeconds(0.3f);
  host->tapPoint({320, 600});
  host->step();
  // The default is false, so true can only come from the story having stored it.
  EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("SHOWEDSTORYKEY", false));
  EXPECT_EQ(host->find("roundlabel"), nullptr) << "the sect choice replaced the story";
}

TEST_F(BattleScreen, TheSkipStoryButtonEndsTheStoryAtOnce) {
  startBattle(LevelType::Story, 1);
  host->step();
  ASSERT_TRUE(host->tap("jumpstorybutton"));
  host->step();
  // Ending the story early marks it as shown, just as reading it to the last page does.
  EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("SHOWEDSTORYKEY", false));
  EXPECT_EQ(host->find("jumpstorybutton"), nullptr);
}

TEST_F(BattleScreen, CityDefenceRunsWavesUntilThePlayerEndsIt) {
  strongHeroes();
  // Starting a run does not clear this total, so it is set to zero by hand.
  g_zhanxygetexp = 0;
  BattleLayer* layer = startBattle(LevelType::CityDefence, 7);
  // A run starts at wave 1, although 7 was passed as the level.
  EXPECT_EQ(g_currentlevel, 1);
  stepUntil([] { return g_currentlevel >= 3; }, 300);
  ASSERT_GE(g_currentlevel, 3) << "won waves bring the next";
  EXPECT_GT(g_zhanxygetyinliang, 0);
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix and leaves the wave number open.
  EXPECT_EQ(text("wavelabel").rfind("波次 ", 0), 0u);
  // Remembered to bound the change while the run is being ended: at most one more wave may be
  // counted.
  const int wave = g_currentlevel;
  // Leaving takes two taps, the exit button and then the yes of its prompt. A run ended this way
  // is a win with 3 stars.
  ASSERT_TRUE(host->tap("zhanxiangyangtuichubutton"));
  ASSERT_TRUE(host->tap("jieshuyesbutton"));
  host->step();
  EXPECT_NE(host->find("resulttitle"), nullptr);
  EXPECT_TRUE(currentiswin);
  EXPECT_EQ(currentstargot, 3);
  EXPECT_LE(g_currentlevel - wave, 1);
  (void)layer;
}

TEST_F(BattleScreen, CityDefenceCountsAWonWaveAtOnceAndKeepsTheRunTotals) {
  strongHeroes();
  // Leftovers of an earlier run. Starting clears yuanbao and silver but keeps the experience,
  // which is why the 40 must survive.
  g_zhanxygetyuanbao = 9;
  g_zhanxygetyinliang = 9;
  g_zhanxygetexp = 40;
  BattleLayer* layer = startBattle(LevelType::CityDefence, 7);
  EXPECT_EQ(g_zhanxygetyuanbao, 0) << "a run starts without the last one's yuanbao and silver";
  EXPECT_EQ(g_zhanxygetyinliang, 0);
  EXPECT_EQ(g_zhanxygetexp, 40);
  // The model moves to level 2 as soon as the first wave is won, while the screen goes on showing
  // wave 1. The wave label catches up during the 2.1 s waited further down.
  stepUntil([&] { return layer->model().level() == 2; }, 300);
  ASSERT_EQ(layer->model().level(), 2);
  EXPECT_EQ(g_currentlevel, 2) << "the won wave counts before the next one comes";
  EXPECT_EQ(text("wavelabel"), "波次 1");
  // The globals must agree with the model already at this moment, so that a run left between two
  // waves does not lose the wave just won.
  EXPECT_EQ(g_zhanxygetyinliang, layer->model().spoilsSilver());
  EXPECT_GE(g_zhanxygetyinliang, 2100);
  EXPECT_EQ(g_zhanxygetexp, layer->model().spoilsExp());
  EXPECT_EQ(g_zhanxygetyuanbao, layer->model().spoilsYuanbao());
  // Silver is shown through the number formatter and yuanbao as plain digits, so the two labels
  // are compared in different ways.
  EXPECT_EQ(text("silverlabel"), GameDataHelper::getWanFormatedNumberString(g_zhanxygetyinliang));
  EXPECT_EQ(text("yuanbaolabel"), std::to_string(g_zhanxygetyuanbao));
  host->stepSeconds(2.1f);
  EXPECT_EQ(text("wavelabel"), "波次 2");
  EXPECT_EQ(g_currentlevel, 2);
}

// Two fingers, or touches queued behind a slow frame: the paid revive's
// confirm acts on its first tap only.
TEST_F(BattleScreen, TheReviveConfirmTappedTwiceInOneFrameBuysOneRevive) {
  field(17, 1, 1, 1);  // far too weak for the first wave
  // 1000 pays for more than one revive, so a second purchase would not be stopped by lack of
  // yuanbao and would show up in both checks at the end.
  exec("insert into TDddD(playerid,itemid,level,count) values(" + std::to_string(playerId) + ",1,0,1000)");
  BattleLayer* layer = startBattle(LevelType::CityDefence, 1);
  ASSERT_NE(waitFor("fuhuoyesbutton", 300), nullptr);
  // Read before the tap, because a paid revive raises the price of the next one.
  const int price = layer->model().nextRevivePrice();
  // The spot is taken once while the button still exists. Both taps then land on the same point
  // with no frame between them, whatever the first one does to the button.
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(host->find("fuhuoyesbutton"));
  host->tapPoint(at);
  host->tapPoint(at);
  host->step();
  EXPECT_EQ(layer->model().revivesBought(), 1);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString(
                "TDddD", "count", "playerid=" + std::to_string(playerId) + " and itemid=1"),
            1000 - price);
}

TEST_F(BattleScreen, CityDefenceReviveCostsYuanbaoWhenNoTokenIsLeft) {
  field(17, 1, 1, 1);  // far too weak for the first wave
  // The run has just started and has won no token, and the player has no yuanbao yet, so the first
  // confirm has to be refused.
  BattleLayer* layer = startBattle(LevelType::CityDefence, 1);
  ASSERT_NE(waitFor("fuhuoyesbutton", 300), nullptr);
  std::string toast;
  // Here the refusal is caught as a notification and not read from a label. The lambda writes to
  // the local `toast`, so the observer is taken off again before the test ends.
  eng::NotificationCenter::getInstance()->addObserver(
      static_cast<const void*>(&toast), [&](const eng::Value* v) { toast = v ? v->asString() : ""; },
      "MSGNOTSHOWALERTMESSAGE");
  ASSERT_TRUE(host->tap("fuhuoyesbutton"));
  EXPECT_EQ(toast, "元宝不足");
  EXPECT_NE(host->find("fuhuoyesbutton"), nullptr) << "the prompt stays";
  // 60 covers the first price of 50. The same prompt is then tapped again, which works because the
  // refusal left it open.
  exec("insert into TDddD(playerid,itemid,level,count) values(" + std::to_string(playerId) + ",1,0,60)");
  ASSERT_TRUE(host->tap("fuhuoyesbutton"));
  host->step();
  EXPECT_EQ(host->find("fuhuoyesbutton"), nullptr);
  EXPECT_EQ(layer->model().revivesBought(), 1);
  // The revived hero stands at full HP, and the wave starts over from round 0.
  EXPECT_EQ(layer->model().get(1, true, UnitKey::hp), layer->model().get(1, true, UnitKey::hpmax));
  EXPECT_EQ(text("roundlabel"), "回合 0/25");
  eng::NotificationCenter::getInstance()->removeAllObservers(&toast);
  // Giving up ends the run as a win with the spoils so far.
  ASSERT_NE(waitFor("fuhuonobutton", 300), nullptr);
  ASSERT_TRUE(host->tap("fuhuonobutton"));
  host->step();
  EXPECT_NE(host->find("resulttitle"), nullptr);
  EXPECT_TRUE(currentiswin);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

// The battle a screen draws is the battle the model fights alone.
class DrawnOrNot : public test::GameFixture {};

// Both battles use the same player data, level and seed; the difference is that one is stepped
// frame by frame and the other is run in one go. If drawing drew from the battle's random numbers
// or changed the order of its steps, the two would drift apart.
TEST_F(DrawnOrNot, ASeededBattleEndsTheSameDrawnFrameByFrameAsDrainedAtOnce) {
  field(17, 1, 12, 3);
  field(2, 2, 12, 3);
  field(1, 5, 12, 3);
  for (uint32_t seed : {4u, 8u}) {
    // Seeded before the set-up and not after it, so that random numbers drawn while the battle is
    // being prepared match as well. The run without a screen below is seeded at the same point.
    eng::Random::seedAll(seed);
    BattleLayer* layer = startBattle(LevelType::MainLine, 14, 1);
    stepUntil([&] { return layer->model().over(); }, 400);
    ASSERT_TRUE(layer->model().over());
    // Copied out now, because the next round of the loop starts another battle on the screen.
    const BattleResult drawn = layer->model().result();
    const int drawnRounds = layer->model().roundCount();
    // The HP left on both sides, summed over the nine places, is a short fingerprint of the
    // ending. Different fights could reach the same sum by chance, so win, value and rounds are
    // compared too.
    int64_t drawnHp = 0;
    for (int p = 1; p <= 9; ++p) drawnHp += layer->model().get(p, true, UnitKey::hp) + layer->model().get(p, false, UnitKey::hp);

    BattleParams prm;
    prm.level = 14;
    prm.playerId = playerId;
    GameBattleServices services(prm);
    eng::Random::seedAll(seed);
    BattleModel alone(sharedSkillBook(), {LevelType::MainLine, 14, 1}, &services);
    alone.setUpBattleContent();
    // Plays the whole fight in this one call, with no frames and no layer.
    alone.runUntilIdle();
    int64_t aloneHp = 0;
    for (int p = 1; p <= 9; ++p) aloneHp += alone.get(p, true, UnitKey::hp) + alone.get(p, false, UnitKey::hp);
    EXPECT_EQ(alone.result().win, drawn.win) << seed;
    EXPECT_EQ(alone.result().value, drawn.value) << seed;
    EXPECT_EQ(alone.roundCount(), drawnRounds) << seed;
    EXPECT_EQ(aloneHp, drawnHp) << seed;
  }
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

class SkipRefusal : public test::GameFixture {};

TEST_F(SkipRefusal, AColumnNoVipLevelAllowsNamesTheTopLevelAndEnds) {
  g_vipcsvhelper->clear();
  // Rows 1 to 3 stand for VIP 0 to 2. The main-line column is 0 throughout, so the refusal falls
  // back to the top level, VIP2. The elite column has its 1 in row 2, so its refusal names VIP1,
  // although the row after that is 0 again.
  g_vipcsvhelper->resolveText("Index,JumpPutong,JumpJingying\n1,0,0\n2,0,1\n3,0,0\n");
  field(17, 1, 60, 5);
  startBattle(LevelType::MainLine, 1);
  ASSERT_TRUE(host->tap("tiaoguobutton"));
  auto* toast = dynamic_cast<eng::Label*>(host->find("toasttext"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->getString(), "三星过关或VIP2及以上才可跳过主线副本战斗");
  // The elite column names the first level that allows it.
  startBattle(LevelType::Elite, 1);
  host->step();
  ASSERT_TRUE(host->tap("tiaoguobutton"));
  toast = dynamic_cast<eng::Label*>(host->find("toasttext"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->getString(), "三星过关或VIP1及以上才可跳过精英副本战斗");
}

// A fresh save at VIP 0 with no stars on the level: the shipped VIP table
// allows no main-line skip, on the first levels as on any other.
TEST_F(SkipRefusal, AFirstTryAtVipZeroIsRefusedOnEveryEarlyMainLineLevel) {
  field(17, 1, 1, 2);
  for (int level : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(level);
    BattleLayer* layer = startBattle(LevelType::MainLine, level, 1);
    // Waits for the second round so that the skip is asked for in the middle of a fight. Stopping
    // at an early end as well lets the assertion below report it at once.
    stepUntil([&] { return layer->model().roundCount() >= 2 || layer->model().over(); }, 60);
    ASSERT_FALSE(layer->model().over());
    ASSERT_TRUE(host->tap("tiaoguobutton"));
    auto* toast = dynamic_cast<eng::Label*>(host->find("toasttext"));
    ASSERT_NE(toast, nullptr);
    // Just the opening words are compared, because the VIP level named after them depends on the
    // table in use.
    EXPECT_EQ(toast->getString().rfind("三星过关或VIP", 0), 0u) << toast->getString();
    host->step();
    EXPECT_FALSE(layer->model().over()) << "the skip was refused";
  }
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

class EveryLevelType : public test::GameFixture {};

TEST_F(EveryLevelType, IsFoughtFromSetUpToItsResult) {
  field(17, 1, 80, 6);
  field(2, 2, 80, 6);
  // The chess line-up holds the same two heroes.
  exec("update TBbbB set companyqiju=companyno1 where playerid=" + std::to_string(playerId));
  struct Case {
    int levelType, level, lineup;
    // The value expected in currentstargot: stars in most modes, but 100 for the daily one. With
    // -1 the result page has to appear, and win and value are not looked at.
    int expectedValue;
  };
  const Case cases[] = {
      {LevelType::Elite, 1, 1, 3},        {LevelType::MainLine, 3, 1, 3},  {LevelType::Daily, 1, 1, 100},
      {LevelType::ChessFloor, 1, 4, 3},   {LevelType::Dungeon, 2, 1, 3},   {LevelType::SectConquest, 1, 1, -1},  // a strong mode: any result will do
  };
  for (const auto& c : cases) {
    // Must be set before the start, which reads it. The chess floor uses line-up 4 and the other
    // cases use 1.
    g_currentzhenrong = c.lineup;
    eng::Random::seedAll(21);
    BattleLayer* layer = startBattle(c.levelType, c.level, 1);
    ASSERT_NE(layer->figure(1, true), nullptr) << c.levelType;
    if (c.levelType == LevelType::Daily) {
      // The beast is checked right after the start, before a blow can change anything.
      EXPECT_NE(layer->figure(5, false), nullptr) << "the beast stands alone at five";
      EXPECT_EQ(layer->model().get(5, false, UnitKey::jineng1), 71);
      EXPECT_EQ(layer->model().get(5, false, UnitKey::starlevel), 1);
    }
    waitFor("resulttitle", 400);
    ASSERT_NE(host->find("resulttitle"), nullptr) << "level type " << c.levelType;
    if (c.expectedValue < 0) continue;
    EXPECT_TRUE(currentiswin) << c.levelType;
    EXPECT_EQ(currentstargot, c.expectedValue) << c.levelType;
  }
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

class Drawing : public test::GameFixture {};

TEST_F(Drawing, NumbersStackMarkersShowAndBarsFollow) {
  field(17, 1, 10, 2);
  BattleLayer* layer = startBattle(LevelType::MainLine, 1);
  // The first round begins a second after the set-up. One frame here and half a second below stay
  // inside that pause, so no blow from the fight mixes with the calls made by hand.
  host->step();
  eng::Node* fig = layer->figure(1, true);
  ASSERT_NE(fig, nullptr);
  // Called directly, as the model would do for a blow: a loss of 100 that leaves 500 of 1000 HP.
  // No frame runs between the three calls, so their labels have not moved yet.
  for (int i = 0; i < 3; ++i) layer->hpChanged(1, true, -100, 500, 1000, false);
  std::vector<float> ys;
  for (eng::Node* c : layer->getChildren()) {
    if (c->getName() == "shanghailabel") ys.push_back(c->getPositionY());
  }
  ASSERT_EQ(ys.size(), 3u);
  // The labels come in the order they were added, so an older number stands 15 above the one that
  // followed it.
  EXPECT_FLOAT_EQ(ys[0] - ys[1], 15.f);
  EXPECT_FLOAT_EQ(ys[1] - ys[2], 15.f);

  layer->stunned(1, true);
  layer->poisoned(1, true);
  // The markers are present from the start and are shown or hidden by scale, so the test compares
  // 1 and 0 and does not look for missing nodes.
  EXPECT_FLOAT_EQ(fig->getChildByName("xuanyunicon")->getScale(), 1.f);
  EXPECT_FLOAT_EQ(fig->getChildByName("zhongduicon")->getScale(), 1.f);
  layer->sideReset(true);
  EXPECT_FLOAT_EQ(fig->getChildByName("xuanyunicon")->getScale(), 0.f);
  EXPECT_FLOAT_EQ(fig->getChildByName("zhongduicon")->getScale(), 0.f);

  layer->rageChanged(1, true, 50, 50, false);
  // Gives the bars time to reach their new length. Both should end at one half: rage at 50, and HP
  // at 500 of 1000 from the blows above.
  host->stepSeconds(0.5f);
  EXPECT_NEAR(fig->getChildByName("nuqibarfront")->getScaleX(), 0.5f, 1e-3);
  EXPECT_NEAR(fig->getChildByName("hpbarfront")->getScaleX(), 0.5f, 1e-3);
}

TEST_F(Drawing, ARowStruckAtOnceShowsEveryNumberApartAndOnTheScreen) {
  for (int p = 1; p <= 3; ++p) field(p == 1 ? 17 : p == 2 ? 2 : 3, p, 10, 2);
  // Two areas overlap when they share more than an edge.
  auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
    return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX()) > 0.5f &&
           std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY()) > 0.5f;
  };
  struct Case {
    int64_t damage;
    bool popFits;  // popping up at twice the size, it still fits the screen
  };
  // A five-digit number fits the screen even while popping up at double size. The seven-digit one
  // does not, so it is held to the screen edges only once it rests.
  for (const Case& c : {Case{12345, true}, Case{1234567, false}}) {
    BattleLayer* layer = startBattle(LevelType::MainLine, 1);
    host->step();
    // One blow on each unit of the front row in the same frame, as a skill deals them.
    for (int p = 1; p <= 3; ++p) {
      ASSERT_NE(layer->figure(p, true), nullptr) << p;
      layer->hpChanged(p, true, -c.damage, 500, 1000, false);
    }
    const float width = layer->getContentSize().width;
    // The waits add up: the second look comes about 0.45 s after the blows, still before the first
    // round can add numbers of its own.
    for (float at : {0.05f, 0.4f}) {  // popping up, then at rest
      host->stepSeconds(at);
      std::vector<eng::Rect> shown;
      for (eng::Node* n : layer->getChildren()) {
        if (n->getName() == "shanghailabel") shown.push_back(n->getBoundingBox());
      }
      // All three labels must still be there at both looks; otherwise the loops below could pass
      // without comparing anything.
      ASSERT_EQ(shown.size(), 3u);
      const bool resting = at > 0.1f;
      for (size_t i = 0; i < shown.size(); ++i) {
        if (!resting && !c.popFits) continue;
        EXPECT_GE(shown[i].getMinX(), 0) << c.damage << ": number " << i << " at " << at << " s";
        EXPECT_LE(shown[i].getMaxX(), width) << c.damage << ": number " << i << " at " << at << " s";
        if (resting) {
          // Starting at i + 1 compares each pair once and never a number with itself.
          for (size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(overlap(shown[i], shown[j])) << c.damage << ": numbers " << i << " and " << j << " run together";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

TEST(BattleBackground, ByLevelTypeChapterAndBeast) {
  struct Case {
    int type, level, chapter, beast;
    const char* picture;
  };
  // The main-line rows keep level 1 and change the chapter: 63 has its own picture, while 8 and 66
  // share the dark page. The two daily rows differ only in the beast, which shows that it decides
  // the picture there.
  const Case cases[] = {
      {LevelType::MainLine, 1, 8, 0, "darkpageback.png"},  {LevelType::MainLine, 1, 63, 0, "battleback6.jpg"},
      {LevelType::Elite, 1, 44, 0, "battleback8.jpg"},     {LevelType::MainLine, 1, 66, 0, "darkpageback.png"},
      {LevelType::Daily, 3, 1, 1, "battleback5.jpg"},      {LevelType::Daily, 3, 1, 4, "battleback15.jpg"},
      {LevelType::ChessFloor, 9, 1, 0, "battleback12.jpg"}, {LevelType::Story, 1, 1, 0, "battleback6.jpg"},
      {LevelType::Dungeon, 2, 3, 0, "battleback2.jpg"},    {LevelType::CityDefence, 5, 1, 0, "battleback11.jpg"},
      {LevelType::SectConquest, 16, 1, 0, "battleback1.jpg"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BattleLayer::backgroundPictureFor(c.type, c.level, c.chapter, c.beast), c.picture)
        << c.type << " " << c.chapter;
  }
}

class BattleInit : public test::GameFixture {};

// Stored speeds 0 and 4 are out of range and become 1, both in the battle and in the settings,
// while 3 is kept. Line-up 4 belongs to the chess floor, so a main-line battle entered with it
// falls back to 1.
TEST_F(BattleInit, StoredSpeedAndLineUpAreMendedOnEntry) {
  field(17, 1, 10, 2);
  struct Case {
    int stored, levelType, lineup;
    int speed, storedAfter, lineupAfter;
    // The animation factor falls as the speed rises: 0.75 at speed 1, 0.5 at 2 and 0.38 at 3.
    float factor;
  };
  const Case cases[] = {
      {0, LevelType::MainLine, 4, 1, 1, 1, 0.75f},
      {4, LevelType::Elite, 1, 1, 1, 1, 0.75f},
      {3, LevelType::ChessFloor, 4, 3, 3, 4, 0.38f},
      {1, LevelType::Story, 1, 2, 1, 1, 0.5f},  // the story runs at speed 2 and stores nothing
  };
  for (const auto& c : cases) {
    auto* settings = eng::UserDefault::getInstance();
    settings->setIntegerForKey("BATTLESPEEDKEY", c.stored);
    g_currentzhenrong = c.lineup;
    BattleLayer* layer = startBattle(c.levelType, 1);
    EXPECT_EQ(layer->battleSpeed(), c.speed) << c.stored;
    EXPECT_FLOAT_EQ(layer->aniFactor(), c.factor) << c.stored;
    // The default of -1 matches no expected value, so a missing key cannot pass for a stored
    // speed.
    EXPECT_EQ(settings->getIntegerForKey("BATTLESPEEDKEY", -1), c.storedAfter) << c.stored;
    EXPECT_EQ(g_currentzhenrong, c.lineupAfter) << c.levelType;
    // True for the first case alone: a mended line-up must also reach the player's row, not just
    // the global.
    if (c.lineup == 4 && c.lineupAfter == 1) {
      EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "zhenrong"), 1);
    }
    host->step();
  }
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

class BattleRecords : public test::GameFixture {};

TEST_F(BattleRecords, AHeroFallenOnAChessFloorLeavesTheChessLineUp) {
  field(17, 1, 1, 1);
  // The chess line-up has a column of its own, so the hero just fielded has to be given a place
  // there too. Line-up 4 then makes the battle use it.
  exec("update TBbbB set companyqiju=1 where playerid=" + std::to_string(playerId) + " and cardid=17");
  g_currentzhenrong = 4;
  const std::string where = "playerid=" + std::to_string(playerId) + " and cardid=17";
  BattleLayer* layer = startBattle(LevelType::ChessFloor, 20);
  waitFor("resulttitle", 300);
  ASSERT_NE(host->find("resulttitle"), nullptr);
  EXPECT_FALSE(currentiswin);
  EXPECT_EQ(layer->model().myDeadCount(), 1);
  // A fall on the chess floor clears the hero's place there and marks the card as dead.
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "companyqiju", where), 0);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "qijudead", where), 1);
}

TEST_F(BattleRecords, ASecondToastReplacesTheFirst) {
  field(17, 1, 10, 2);
  BattleLayer* layer = startBattle(LevelType::MainLine, 1);
  // Both toasts come in the same frame, so the first has had no time to fade; that one child is
  // left shows that the second call removed it.
  layer->showAlerMessage("一");
  layer->showAlerMessage("二");
  ASSERT_NE(layer->toastNode(), nullptr);
  EXPECT_EQ(layer->toastNode()->getChildrenCount(), 1u);
  auto* text = dynamic_cast<eng::Label*>(host->find("toasttext"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "二");
  host->stepSeconds(1.7f);
  EXPECT_EQ(layer->toastNode()->getChildrenCount(), 0u) << "a toast lives 1.6 s";
}

}  // namespace
}  // namespace battle
