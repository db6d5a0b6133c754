/*
 * Feeds short text scripts to HeadlessScript and checks both the Result it returns and what the
 * script did to a live scene. The scene holds one button whose listener counts moves and finished
 * touches, so a test can tell which commands ran. Time passes in the scene as a script steps it,
 * which is how delayed actions come due during a wait. The open hook is static and outlives a
 * test, so the test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/Engine.h"
#include "engine/input/TouchBinding.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/HeadlessScript.h"

namespace {

using eng::headless::HeadlessScript;

// gtest builds a new fixture for each test, so each starts with its own host, scene, button and
// zeroed counts.
class HeadlessScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = eng::Scene::create();
    host.runScene(scene);
    button = eng::LayerColor::create(eng::Color4B(200, 0, 0, 255), 100, 50);
    button->setName("okbutton");
    // At this position the 100 x 50 button covers x 270 to 370 and y 500 to 550; its centre is
    // (320, 525), the point the tap-point command uses.
    button->setPosition(270, 500);
    scene->addChild(button);
    auto* l = eng::EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    // The touch is tested in the button's own space, so the hit area follows when a test moves the
    // button.
    l->onTouchBegan = [this](eng::Touch* t, eng::Event* e) {
      eng::Node* n = e->getCurrentTarget();
      const eng::Vec2 p = n->convertToNodeSpace(t->getLocation());
      return eng::Rect(0, 0, n->getContentSize().width, n->getContentSize().height).containsPoint(p);
    };
    l->onTouchMoved = [this](eng::Touch*, eng::Event*) { ++moves; };
    l->onTouchEnded = [this](eng::Touch*, eng::Event*) { ++taps; };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, button);
  }

  // Each call makes a new HeadlessScript over the same host, so line numbers start again at 1
  // while the scene and the counts carry over.
  HeadlessScript::Result run(const std::string& text) {
    std::istringstream in(text);
    return HeadlessScript(host).run(in);
  }

  eng::headless::HeadlessHost host;
  eng::Scene* scene = nullptr;
  eng::Node* button = nullptr;
  int taps = 0, moves = 0;
};

TEST_F(HeadlessScriptTest, CommandsDriveTheGameAndQuitStopsTheScript) {
  // The screenshot command needs a live canvas, so this one must last until the script has run.
  eng::headless::HeadlessCanvas canvas;
  const std::string shot = host.writableDir() + "/after-tap.png";
  const double t0 = eng::Director::getInstance()->getTotalTime();
  const auto r = run("# a comment, then a blank line\n\n"
                     "tap okbutton\n"
                     "tap-point 320 525\n"
                     "drag 280 510 300 520 4\n"
                     "advance 0.5\n"
                     "step 3\n"
                     "screenshot " + shot + "\n"
                     "quit\n"
                     "tap okbutton\n");
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(taps, 3) << "two taps and a drag end on the button; nothing after quit";
  // The drag runs from (280, 510) to (300, 520) in 4 steps, each giving one move, and ends inside
  // the button, so it counts as a finished touch too.
  EXPECT_EQ(moves, 4);
  // advance takes seconds and step takes frames of 1/60 s: 0.5 + 3/60 = 0.55 s in all.
  EXPECT_NEAR(eng::Director::getInstance()->getTotalTime() - t0, 0.5 + 3.0 / 60, 1e-3);
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(HeadlessScriptTest, TheFirstBadLineStopsTheScriptWithItsNumber) {
  struct Case { const char* script; int line; const char* fragment; };
  const Case cases[] = {
      {"tap okbutton\ntap nosuchnode\ntap okbutton\n", 2, "no node named 'nosuchnode'"},
      {"advance soon\n", 1, "advance needs a number"},
      {"step -2\n", 1, "step needs a number"},
      {"drag 1 2 3\n", 1, "unknown command or wrong number"},
      {"wheel 1 2 up\n", 1, "wheel needs three numbers"},
      {"\n\njump 3\n", 3, "unknown command"},
      {"tap okbutton abc\n", 1, "tag must be a number"},
      // Lengths no run could end are refused, not run for ever.
      {"advance 1e30\n", 1, "up to 3600"},
      {"wait nosuchnode 100000000\n", 1, "up to 3600"},
      {"wait-gone okbutton 4000\n", 1, "up to 3600"},
      {"step 2000000000\n", 1, "up to 216000"},
      {"drag 1 2 3 4 2000000000\n", 1, "up to 10000"},
  };
  for (const Case& c : cases) {
    // The count would otherwise add up over the cases. Only the first case taps before its bad
    // line, hence at most 1.
    taps = 0;
    const auto r = run(c.script);
    EXPECT_FALSE(r.ok) << c.script;
    EXPECT_EQ(r.line, c.line) << c.script;
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.script << " -> " << r.error;
    EXPECT_LE(taps, 1) << "nothing after the bad line runs: " << c.script;
  }
}

TEST_F(HeadlessScriptTest, ATapOnANodeThatAnotherCoversStopsTheScriptAndNamesTheCover) {
  // The bar covers y 480 to 560 over x 0 to 640 and has z order 10, so the button's centre at y
  // 525 lies under it.
  eng::Node* bar = eng::LayerColor::create(eng::Color4B(0, 0, 200, 255), 640, 80);
  bar->setName("bottombar");
  bar->setPosition(0, 480);
  scene->addChild(bar, 10);
  auto* l = eng::EventListenerTouchOneByOne::create();
  l->setSwallowTouches(true);
  l->onTouchBegan = [bar](eng::Touch* t, eng::Event*) { return eng::touchInside(bar, t->getLocation()); };
  scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, bar);
  const auto r = run("tap okbutton\ntap-point 10 10\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 1);
  EXPECT_NE(r.error.find("'okbutton' is covered"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("'bottombar' lies on top"), std::string::npos) << r.error;
  EXPECT_EQ(taps, 0);
  // Out from under the bar the same line passes.
  button->setPosition(270, 200);
  // The button now covers y 200 to 250, well below the bar's lower edge at 480. The count of 1
  // comes from this tap alone, as the covered one never reached the button.
  EXPECT_TRUE(run("tap okbutton\n").ok);
  EXPECT_EQ(taps, 1);
}

TEST_F(HeadlessScriptTest, ExpectationsCheckNodesAndTextsAndWaitStepsUntilANodeArrives) {
  eng::Label* caption = eng::Label::createWithTTF("第 3 关", "chinesefont.ttf", 20);
  caption->setName("caption");
  button->addChild(caption);
  // A node that arrives half a second in.
  scene->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] {
    // This runs only once the script has stepped the scene for half a second, so the node does not
    // exist yet when wait begins.
    eng::Node* late = eng::Node::create();
    late->setName("late");
    scene->addChild(late);
  })));
  // expect-text compares the rest of the line, spaces included. The wait ends when the node
  // arrives at about 0.5 s, well inside its limit of 2 s.
  EXPECT_TRUE(run("expect okbutton\nexpect-text caption 第 3 关\nwait late 2\nexpect late\n").ok);
  // And one that leaves half a second later.
  scene->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] {
    scene->removeChildByName("late");
  })));
  EXPECT_TRUE(run("wait-gone late 2\n").ok);
  // expect looks at the scene as it is and does not wait, so it fails at once for the removed
  // node.
  EXPECT_FALSE(run("expect late\n").ok);
  EXPECT_TRUE(run("expect-no late\n").ok);

  struct Case { const char* script; const char* fragment; };
  // The waits here can never be met; their 0.2 s limit makes them fail after a few frames.
  const Case cases[] = {
      {"expect nosuchnode\n", "expect: no node named 'nosuchnode'"},
      {"expect-no okbutton\n", "expect-no: a node named 'okbutton' is in the running scene"},
      {"expect-text caption 第 4 关\n", "shows '第 3 关', not '第 4 关'"},
      {"expect-text okbutton x\n", "no label named 'okbutton'"},
      {"wait never 0.2\n", "wait: no node named 'never'"},
      {"wait-gone okbutton 0.2\n", "wait-gone: a node named 'okbutton' is still there"},
  };
  for (const Case& c : cases) {
    const auto r = run(c.script);
    EXPECT_FALSE(r.ok) << c.script;
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.script << " -> " << r.error;
  }
}

TEST_F(HeadlessScriptTest, OpenReachesAPlaceThroughTheGamesHookAndNamesWhatItLacks) {
  // This must come before the hook is set, since it checks the error given when there is none.
  EXPECT_NE(run("open anywhere\n").error.find("no game to open places in"), std::string::npos);
  std::vector<std::string> opened;
  // The hook's return value decides the outcome: false makes open fail with the place's name in
  // the error. It holds opened by reference, so it has to be cleared before this test returns.
  HeadlessScript::setOpenHook([&](const std::string& place) {
    if (place != "home") return false;
    opened.push_back(place);
    return true;
  });
  EXPECT_TRUE(run("open home\n").ok);
  EXPECT_EQ(opened, std::vector<std::string>{"home"});
  EXPECT_NE(run("open nowhere\n").error.find("no place named 'nowhere'"), std::string::npos);
  HeadlessScript::setOpenHook(nullptr);
}

// No HeadlessCanvas is created here, unlike in the first test, so the command has nothing to take
// a picture from.
TEST_F(HeadlessScriptTest, ScreenshotWithoutACanvasIsAnError) {
  const auto r = run("screenshot " + host.writableDir() + "/x.png\n");
  EXPECT_FALSE(r.ok);
}

}  // namespace
