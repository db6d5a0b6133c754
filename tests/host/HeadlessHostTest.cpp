#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "host/headless/HeadlessHost.h"

namespace {

using namespace eng;
using eng::headless::HeadlessHost;

// A button that counts its taps and remembers where it was touched.
Node* addButton(Node* parent, const std::string& name, int tag, Vec2 pos, int z, std::vector<std::string>* log) {
  Sprite* s = Sprite::create();
  s->setName(name);
  s->setTag(tag);
  s->setContentSize(Size(100, 60));
  s->setPosition(pos);
  parent->addChild(s, z);
  auto* l = EventListenerTouchOneByOne::create();
  l->setSwallowTouches(true);
  l->onTouchBegan = [](Touch* t, Event* e) {
    Node* n = e->getCurrentTarget();
    const Size& sz = n->getContentSize();
    return Rect(0, 0, sz.width, sz.height).containsPoint(n->convertToNodeSpace(t->getLocation()));
  };
  l->onTouchEnded = [log](Touch*, Event* e) {
    log->push_back(e->getCurrentTarget()->getName() + "#" + std::to_string(e->getCurrentTarget()->getTag()));
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, s);
  return s;
}

TEST(HeadlessHost, TapsANodeByNameAndTagAtItsWorldCentreThroughTheRealDispatch) {
  HeadlessHost host;
  Scene* scene = Scene::create();
  host.runScene(scene);
  std::vector<std::string> taps;
  Node* panel = Node::create();
  panel->setPosition(200, 300);
  panel->setScale(2);
  scene->addChild(panel, 1);
  addButton(panel, "btn", 1, Vec2(50, 50), 0, &taps);
  addButton(panel, "btn", 2, Vec2(100, 200), 0, &taps);
  EXPECT_EQ(HeadlessHost::worldCentre(host.find("btn", 1)), Vec2(300, 400));

  EXPECT_TRUE(host.tap("btn", 2));
  EXPECT_TRUE(host.tap("btn"));  // front-most of the two: the later one
  EXPECT_EQ(taps, (std::vector<std::string>{"btn#2", "btn#2"}));
  EXPECT_EQ(host.findAll("btn").size(), 2u);

  EXPECT_FALSE(host.tap("nothing"));
  EXPECT_TRUE(host.logContains("no node named 'nothing'"));
}

// A tap by name stands for a finger on the named node: when something else
// lies on top where the node's centre is and takes the touch, the tap fails,
// names what took it, and the covered node is not pressed, nor the cover.
TEST(HeadlessHost, ATapByNameThatLandsOnSomethingOnTopFailsAndNamesIt) {
  HeadlessHost host;
  Scene* scene = Scene::create();
  host.runScene(scene);
  std::vector<std::string> taps;
  Node* menu = Node::create();
  menu->setName("menu");
  scene->addChild(menu, 5);
  addButton(scene, "sweep", 2, Vec2(300, 100), 0, &taps);
  addButton(scene, "open", 1, Vec2(300, 400), 0, &taps);
  // A label inside a button is reached through its button.
  Node* caption = Node::create();
  caption->setName("caption");
  caption->setContentSize(Size(20, 10));
  host.find("open")->addChild(caption);
  EXPECT_TRUE(host.tapNode(caption));
  EXPECT_EQ(taps, std::vector<std::string>{"open#1"});

  // A bar's button over the lower one's centre.
  addButton(menu, "menubutton", 3, Vec2(320, 110), 0, &taps);
  taps.clear();
  EXPECT_FALSE(host.tap("sweep", 2));
  EXPECT_EQ(host.lastTapError(),
            "tap: 'sweep' (tag 2) is covered at its centre (300, 100): 'menubutton' (tag 3) in 'menu' lies on top "
            "and takes the touch");
  EXPECT_TRUE(host.logContains("'menubutton' (tag 3) in 'menu' lies on top"));
  EXPECT_TRUE(taps.empty()) << "neither the covered button nor the cover acts";
  EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isTouchDown()) << "the press is withdrawn";

  // Moved clear of the bar, it is reached again.
  host.find("sweep")->setPosition(300, 300);
  EXPECT_TRUE(host.tap("sweep"));
  EXPECT_TRUE(host.lastTapError().empty());
  // A cover that takes every touch (a pop-up's shade) counts as on top too.
  Layer* shade = Layer::create();
  shade->setName("shade");
  auto* l = EventListenerTouchOneByOne::create();
  l->setSwallowTouches(true);
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  l->onTouchEnded = [&taps](Touch*, Event*) { taps.push_back("shade"); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, shade);
  scene->addChild(shade, 2000);
  EXPECT_FALSE(host.tap("open"));
  EXPECT_NE(host.lastTapError().find("'shade' lies on top"), std::string::npos) << host.lastTapError();
  EXPECT_EQ(taps, std::vector<std::string>{"sweep#2"});
  // Tapping the cover itself is a tap on what takes it.
  EXPECT_TRUE(host.tap("shade"));
  EXPECT_EQ(taps.back(), "shade");
}

// When several covers take the press (one in front lets it through to one
// behind), the message names the front-most of them.
TEST(HeadlessHost, ACoveredTapNamesTheFrontMostOfTheCoversThatTookIt) {
  HeadlessHost host;
  Scene* scene = Scene::create();
  host.runScene(scene);
  std::vector<std::string> taps;
  addButton(scene, "sweep", 2, Vec2(300, 100), 0, &taps);
  addButton(scene, "menubutton", 3, Vec2(300, 100), 1, &taps);
  Node* glow = Node::create();
  glow->setName("glow");
  auto* l = EventListenerTouchOneByOne::create();
  l->setSwallowTouches(false);
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, glow);
  scene->addChild(glow, 2);
  EXPECT_FALSE(host.tap("sweep"));
  EXPECT_NE(host.lastTapError().find("'glow' lies on top"), std::string::npos) << host.lastTapError();
  EXPECT_TRUE(taps.empty());
}

TEST(HeadlessHost, DragSendsMovesAlongTheLine) {
  HeadlessHost host;
  Scene* scene = Scene::create();
  host.runScene(scene);
  std::vector<Vec2> seen;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  l->onTouchMoved = [&](Touch* t, Event*) { seen.push_back(t->getLocation()); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
  host.drag(Vec2(0, 0), Vec2(100, 40), 4);
  EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(25, 10), Vec2(50, 20), Vec2(75, 30), Vec2(100, 40)}));
}

TEST(HeadlessHost, StepsWholeFramesOfTheFixedLength) {
  HeadlessHost host;
  host.runScene(Scene::create());
  const uint64_t f0 = Director::getInstance()->getTotalFrames();
  host.stepSeconds(0.5f);
  EXPECT_EQ(Director::getInstance()->getTotalFrames() - f0, 30u);
  host.step(3);
  EXPECT_EQ(Director::getInstance()->getTotalFrames() - f0, 33u);
}

TEST(HeadlessHost, EachHostStartsCleanWithItsOwnWritableFolderAndLog) {
  std::string dir;
  {
    HeadlessHost host;
    dir = host.writableDir();
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), dir + "/");
    UserDefault::getInstance()->setBoolForKey("SOUNDKEY", false);
    UserDefault::getInstance()->flush();
    host.runScene(Scene::create());
    Director::getInstance()->getRunningScene()->runAction(RepeatForever::create(DelayTime::create(1)));
    eng::log("hello %d", 5);
    EXPECT_TRUE(host.logContains("hello 5"));
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
  HeadlessHost next;
  EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
  EXPECT_EQ(Director::getInstance()->getActionManager()->getTargetCount(), 0u);
  EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("SOUNDKEY", true));
  EXPECT_TRUE(next.logLines().empty());
}

TEST(HeadlessHost, ScreenshotsNeedAHookAndUseItWhenSet) {
  HeadlessHost host;
  HeadlessHost::setScreenshotHook(nullptr);
  EXPECT_FALSE(host.screenshot("/tmp/none.png"));
  std::string asked;
  HeadlessHost::setScreenshotHook([&](const std::string& p) { asked = p; return true; });
  EXPECT_TRUE(host.screenshot("shot.png"));
  EXPECT_EQ(asked, "shot.png");
  HeadlessHost::setScreenshotHook(nullptr);
}

}  // namespace
