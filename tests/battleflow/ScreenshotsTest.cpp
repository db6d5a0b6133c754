// What a player sees of the pre-battle screen, a won result with drops, a
// lost result with its hints and a sweep, drawn to build/tests/screenshots/
// for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Random.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "host/headless/HeadlessCanvas.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "host/DrawingSupport.h"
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
  eng::Size visibleSizeOfScreen() const { return eng::Director::getInstance()->getVisibleSize(); }
  void shoot(const char* name) { EXPECT_GT(std::filesystem::file_size(snapshot(name)), 1000u); }
};

TEST_F(FlowScreenshots, ThePreBattleScreen) {
  atLevel(LevelType::MainLine, 23);
  GameDataHelper::fubenWinOneBattle(23, 2, LevelType::MainLine, playerId);
  go::startLevelGameLayer(scene());
  host->stepSeconds(0.5f);
  shoot("pre-battle");
  EXPECT_EQ(textOf("starttitle"), "主线副本第23关");
  // Two of the level's three stars won, six enemies and the three fielded heroes.
  EXPECT_EQ(host->findAll("startstarwon").size(), 2u);
  const std::vector<eng::Node*> enemies = host->findAll("enemyhead");
  const std::vector<eng::Node*> own = host->findAll("ownhead");
  ASSERT_EQ(enemies.size(), 6u);
  ASSERT_EQ(own.size(), 3u);
  for (size_t i = 1; i < enemies.size(); ++i) expectApart(enemies[i - 1], enemies[i]);
  for (const char* name : {"starttitle", "staminaline", "enemyhead", "ownhead", "enemypower", "ownpower", "tiaozhanbutton"})
    expectOnScreen(name);
  expectApart(enemies.front(), own.front());
  // Each side's small formation grid stands clear of its caption and of the
  // heads under it.
  auto captioned = [&](const std::string& words) {
    eng::Node* found = nullptr;
    host->runningScene()->walk([&](eng::Node* n) {
      if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString() == words) found = n;
      return found == nullptr;
    });
    return found;
  };
  struct Side {
    const char *grid, *caption, *head;
  };
  for (const Side& s : {Side{"enemyformation", "敌方阵容", "enemyhead"}, Side{"ownformation", "我方阵容", "ownhead"}}) {
    SCOPED_TRACE(s.grid);
    eng::Node* grid = host->find(s.grid);
    ASSERT_TRUE(grid && !grid->getChildren().empty());
    eng::Node* board = grid->getChildren().front();
    ASSERT_NE(captioned(s.caption), nullptr);
    expectApart(board, captioned(s.caption));
    for (eng::Node* head : host->findAll(s.head)) expectApart(board, head->getChildByName("iconback") ? head->getChildByName("iconback") : head);
  }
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
  EXPECT_EQ(host->findAll("rewardcell").size(), 7u) << "every drop in its cell";
  expectOnScreen("rewardcell");
  expectOnScreen("resulttitle");
  expectOnScreen("continuelabel");
  // The level bar is filled by the share of the level's experience held.
  const std::string exp = textOf("levelexp");
  const int held = std::stoi(exp.substr(0, exp.find('/'))), need = std::stoi(exp.substr(exp.find('/') + 1));
  ASSERT_GT(need, 0);
  EXPECT_NEAR(host->find("levelbarfill")->getScaleX(), static_cast<float>(held) / need, 0.01f) << exp;
}

// The level bar as drawn: the fill's colour stands apart from the back's,
// and runs along the bar's middle for the share of the level's experience
// held, the rest showing the back.
TEST_F(FlowScreenshots, TheResultsLevelBarShowsItsShareInThePicture) {
  atLevel(LevelType::MainLine, 16, 2);
  player().level(5);
  go::battleResultLayer(scene(), true, 3, ResultKind::Fought);
  host->stepSeconds(2.5f);
  const std::string exp = textOf("levelexp");
  const float held = std::stof(exp.substr(0, exp.find('/'))), need = std::stof(exp.substr(exp.find('/') + 1));
  ASSERT_GT(need, 0);
  ASSERT_GT(held, 0);
  ASSERT_LT(held, need);
  eng::headless::HeadlessCanvas canvas(1.0f, false);
  ASSERT_TRUE(canvas.ok());
  canvas.draw();
  const eng::Rect bar = screenBox(host->find("levelbarback"));
  const float y = bar.getMidY();
  const eng::Color4B full = canvas.pixelAt(bar.getMinX() + 4, y), empty = canvas.pixelAt(bar.getMaxX() - 4, y);
  EXPECT_GT(std::abs(full.r - empty.r) + std::abs(full.g - empty.g) + std::abs(full.b - empty.b), 150)
      << "the fill stands out from the back";
  int filled = 0, inside = 0;
  for (float x = bar.getMinX() + 3; x < bar.getMaxX() - 3; x += 1) {
    ++inside;
    if (drawingtest::near(canvas.pixelAt(x, y), full, 30)) ++filled;
  }
  EXPECT_NEAR(static_cast<float>(filled) / static_cast<float>(inside), held / need, 0.03f) << exp;
}

TEST_F(FlowScreenshots, ALostResultWithItsHints) {
  atLevel(LevelType::Elite, 4);
  player().level(5);
  go::battleResultLayer(scene(), false, 0, ResultKind::Fought);
  host->stepSeconds(2.5f);
  shoot("result-lost");
  // The three ways to grow stronger, side by side inside the screen.
  const std::vector<eng::Node*> hints = host->findAll("bianqiangiconbutton");
  ASSERT_EQ(hints.size(), 3u);
  expectOnScreen("bianqiangiconbutton");
  expectApart(hints[0], hints[1]);
  expectApart(hints[1], hints[2]);
  EXPECT_TRUE(host->findAll("rewardcell").empty()) << "a loss drops nothing";
}

TEST_F(FlowScreenshots, ASweepOfTen) {
  atLevel(LevelType::MainLine, 16, 2);
  eng::Random::scriptRange([](int a, int b) { return (a + b) / 3; });
  go::battleResultLayer(scene(), true, 3, ResultKind::MainLineSweep);
  eng::Random::clearScripts();
  host->stepSeconds(3.f);
  shoot("sweep");
  for (const char* name : {"saodangtitle", "saodanglingqubutton", "saodangclosebutton"}) expectOnScreen(name);
}

TEST_F(FlowScreenshots, TheQuickFormationAndTheLineUpStrip) {
  go::rapidBuZhenLayer(scene());
  host->stepSeconds(0.5f);
  shoot("quick-formation");
  // The three fielded heads, each on its own cell of the grid.
  const std::vector<eng::Node*> heads = host->findAll("buzhenhead");
  ASSERT_EQ(heads.size(), 3u);
  for (const eng::Node* h : heads) {
    const eng::Node* cell = host->find("cardicon", h->getTag() - 990);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(screenBox(cell).containsPoint(eng::headless::HeadlessHost::worldCentre(h))) << h->getTag();
  }
  expectOnScreen("cardicon");
  expectOnScreen("confirmbutton");
  player().set("level", "13");
  go::topZhenRongLayer(scene(), 2);
  host->stepSeconds(0.5f);
  shoot("line-up-strip");
  // The three fielded heroes side by side along the top; the selected one's
  // frame, raised as the layout gives it, may overhang the top edge.
  const std::vector<eng::Node*> strip = host->findAll("cardheadicon");
  ASSERT_EQ(strip.size(), 3u);
  const eng::Size v = visibleSizeOfScreen();
  for (size_t i = 0; i < strip.size(); ++i) {
    const eng::Vec2 c = eng::headless::HeadlessHost::worldCentre(strip[i]);
    EXPECT_TRUE(c.x > 0 && c.x < v.width && c.y > v.height - 200 && c.y < v.height) << i;
    if (i > 0) {
      EXPECT_LT(screenBox(strip[i - 1]).origin.x, screenBox(strip[i]).origin.x) << "in order";
    }
  }
}

}  // namespace
