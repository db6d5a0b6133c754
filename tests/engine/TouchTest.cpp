/*
 * Checks which nodes a touch reaches, in which order, and what happens when handlers change the
 * scene during delivery. Most tests build nodes whose listeners write their names into shared
 * vectors, send a tap or drag through the host, and compare the vectors with the expected order.
 * Others put in handlers of their own to remove nodes or replace the scene. A touch is offered
 * from the front backwards until a claiming listener swallows it, and later events go to the
 * listeners that claimed it.
 */
#include "EngineFixture.h"

namespace {

using namespace eng;
using enginetest::EngineTest;
using enginetest::Probe;

// Full-screen nodes whose listeners record who was asked, and take the touch
// when it lands inside them.
class TouchTest : public EngineTest {
 protected:
  // By default the listener claims the touch without swallowing it, so nodes behind are still
  // asked.
  Node* addNode(Node* parent, const std::string& name, int z, bool swallow = false, bool claims = true) {
    Node* n = Node::create();
    n->setName(name);
    n->setContentSize(Size(640, 1136));
    parent->addChild(n, z);
    listen(n, swallow, claims);
    return n;
  }
  EventListenerTouchOneByOne* listen(Node* n, bool swallow, bool claims) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [this, claims](Touch* t, Event* e) {
      Node* target = e->getCurrentTarget();
      // Recorded before the decision, so refusals show up in asked as well.
      asked.push_back(target->getName());
      const Size& s = target->getContentSize();
      // The location is converted to the node's own space, so the test holds for moved or resized
      // nodes too.
      return claims && Rect(0, 0, s.width, s.height).containsPoint(target->convertToNodeSpace(t->getLocation()));
    };
    l->onTouchMoved = [this](Touch* t, Event* e) {
      moved.push_back(e->getCurrentTarget()->getName());
      deltas.push_back(t->getLocation() - t->getPreviousLocation());
    };
    l->onTouchEnded = [this](Touch*, Event* e) { ended.push_back(e->getCurrentTarget()->getName()); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    return l;
  }

  // These only grow during a test; one that sends several separate taps has to clear them itself.
  std::vector<std::string> asked, moved, ended;
  std::vector<Vec2> deltas;
};

// The order asked is the drawing order reversed. Children with a negative z are drawn before their
// parent and the others after it, so "a-front" comes before "a" and "a-behind" after it. All of
// them still come before "c", which lies behind the whole "a" subtree.
TEST_F(TouchTest, FrontMostIsAskedFirstAcrossZParentsAndArrivalOrder) {
  Node* a = addNode(scene, "a", 1);
  addNode(a, "a-front", 5);
  addNode(a, "a-behind", -1);
  addNode(scene, "b", 2);
  addNode(scene, "c", -1);
  addNode(scene, "d", 3);
  addNode(scene, "e", 3);  // same z as d, came later: drawn over it
  host.tapPoint(Vec2(100, 100));
  EXPECT_EQ(asked, (std::vector<std::string>{"e", "d", "b", "a-front", "a", "a-behind", "c"}));
}

TEST_F(TouchTest, ReorderingAChildChangesWhoIsAskedFirst) {
  Node* low = addNode(scene, "low", 1);
  addNode(scene, "high", 2);
  low->setLocalZOrder(3);
  host.tapPoint(Vec2(10, 10));
  EXPECT_EQ(asked, (std::vector<std::string>{"low", "high"}));
}

// Swallowing takes effect only together with a claim. "passive" swallows but refuses, so "shade"
// is asked; "shade" claims, so "bottom" is not.
TEST_F(TouchTest, ASwallowingClaimStopsTheTouchButARefusalPassesItOn) {
  addNode(scene, "bottom", 0);
  addNode(scene, "shade", 1, /*swallow=*/true);
  addNode(scene, "passive", 2, /*swallow=*/true, /*claims=*/false);
  host.tapPoint(Vec2(10, 10));
  EXPECT_EQ(asked, (std::vector<std::string>{"passive", "shade"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"shade"}));
}

TEST_F(TouchTest, NonSwallowingClaimsAllHearTheRestOfTheGesture) {
  addNode(scene, "under", 0);
  addNode(scene, "over", 1);
  host.tapPoint(Vec2(10, 10));
  EXPECT_EQ(ended, (std::vector<std::string>{"over", "under"}));
}

// Being drawn with no size or not at all excludes a node, and so does a parent in that state. Zero
// opacity does not, so an invisible full-screen node can still catch touches.
TEST_F(TouchTest, CollapsedHiddenAndDetachedNodesAreNeverAskedButTransparentOnesAre) {
  struct Case {
    const char* what;
    std::function<void(Node* parent, Node* node)> change;
    bool asked;
  };
  const Case cases[] = {
      {"scaled to 0", [](Node*, Node* n) { n->setScale(0); }, false},
      {"x scale 0", [](Node*, Node* n) { n->setScaleX(0); }, false},
      {"parent scaled to 0", [](Node* p, Node*) { p->setScale(0); }, false},
      {"invisible", [](Node*, Node* n) { n->setVisible(false); }, false},
      {"parent invisible", [](Node* p, Node*) { p->setVisible(false); }, false},
      {"removed without clean-up", [](Node*, Node* n) { n->retain(); n->autorelease(); n->removeFromParentAndCleanup(false); }, false},
      {"opacity 0", [](Node*, Node* n) { n->setOpacity(0); }, true},
      {"parent opacity 0 cascading", [](Node* p, Node*) { p->setCascadeOpacityEnabled(true); p->setOpacity(0); }, true},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty record and a new parent, since some cases change the parent.
    asked.clear();
    scene->removeAllChildren();
    Node* parent = Node::create();
    parent->setContentSize(Size(640, 1136));
    scene->addChild(parent);
    Node* n = addNode(parent, "target", 0);
    // The case that removes the node retains and autoreleases it first, so it outlives its
    // removal.
    c.change(parent, n);
    host.tapPoint(Vec2(320, 568));
    EXPECT_EQ(!asked.empty(), c.asked) << c.what;
  }
}

// Five positions give two moves: (10,10) to (15,30) is (5,20), and (15,30) to (12,31) is (-3,1).
// The repeated positions give none.
TEST_F(TouchTest, MovedComesOnlyWhenTheLocationChangesAndCarriesThePreviousLocation) {
  addNode(scene, "pad", 0, true);
  host.touchDown(Vec2(10, 10));
  host.touchMove(Vec2(10, 10));
  host.touchMove(Vec2(15, 30));
  host.touchMove(Vec2(15, 30));
  host.touchMove(Vec2(12, 31));
  host.touchUp(Vec2(12, 31));
  EXPECT_EQ(moved.size(), 2u);
  EXPECT_EQ(deltas, (std::vector<Vec2>{Vec2(5, 20), Vec2(-3, 1)}));
  EXPECT_EQ(ended, (std::vector<std::string>{"pad"}));
}

TEST_F(TouchTest, OnlyTheListenerThatTookTheTouchHearsMovedAndEnded) {
  Node* left = addNode(scene, "left", 0, true);
  left->setContentSize(Size(320, 1136));
  Node* right = addNode(scene, "right", 0, true);
  right->setPosition(320, 0);
  right->setContentSize(Size(320, 1136));
  // Pressed over the left half and released over the right one. The press decides who hears the
  // rest, so "right" gets nothing.
  host.drag(Vec2(100, 100), Vec2(500, 100));
  // A drag may report several moves; the set keeps only who heard them.
  EXPECT_EQ(std::set<std::string>(moved.begin(), moved.end()), std::set<std::string>{"left"});
  EXPECT_EQ(ended, (std::vector<std::string>{"left"}));
}

TEST_F(TouchTest, StartLocationStaysAtThePress) {
  Node* pad = addNode(scene, "pad", 0, true);
  Vec2 start;
  // The pad has the only listener here, so the front one is its own. Its recording handler is
  // replaced by one that reads the start location.
  auto* l = Director::getInstance()->getEventDispatcher()->listenersInDispatchOrder().front();
  l->onTouchEnded = [&](Touch* t, Event*) { start = t->getStartLocation(); };
  (void)pad;
  host.drag(Vec2(1, 2), Vec2(50, 60));
  EXPECT_EQ(start, Vec2(1, 2));
}

TEST_F(TouchTest, ANodeRemovedInItsOwnHandlerLivesUntilTheHandlerReturns) {
  int deaths = 0;
  Probe* p = Probe::create(&deaths);
  p->setContentSize(Size(640, 1136));
  scene->addChild(p);
  AutoreleasePool::getInstance()->clear();  // only the scene owns it now
  std::string seen;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  l->onTouchEnded = [&](Touch*, Event* e) {
    auto* self = static_cast<Probe*>(e->getCurrentTarget());
    // The scene held the last reference, so without one held during delivery the node would be
    // destroyed here and the next line would read freed memory.
    self->removeFromParent();
    seen = self->label;
    EXPECT_EQ(deaths, 0);
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, p);
  host.tapPoint(Vec2(5, 5));
  EXPECT_EQ(seen, "alive");
  // The node goes once delivery is over, and its listener goes with it.
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(Director::getInstance()->getEventDispatcher()->listenerCount(), 0u);
}

TEST_F(TouchTest, ListenersRemovedByAnEarlierHandlerAreNotAsked) {
  Node* under = addNode(scene, "under", 0);
  auto* over = addNode(scene, "over", 1);
  auto* l = Director::getInstance()->getEventDispatcher()->listenersInDispatchOrder().front();
  // Makes sure that the handler replaced below belongs to the front node.
  ASSERT_EQ(l->getAssociatedNode(), over);
  l->onTouchBegan = [&](Touch*, Event*) {
    asked.push_back("over");
    under->removeFromParent();
    // Refusing lets the touch travel on, so only the removal explains why "under" is not asked.
    return false;
  };
  host.tapPoint(Vec2(5, 5));
  EXPECT_EQ(asked, (std::vector<std::string>{"over"}));
}

TEST_F(TouchTest, AListenerServesOneNodeAndClonesServeTheRest) {
  Node* a = Node::create();
  Node* b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  EventDispatcher* d = Director::getInstance()->getEventDispatcher();
  auto* l = EventListenerTouchOneByOne::create();
  l->setSwallowTouches(true);
  d->addEventListenerWithSceneGraphPriority(l, a);
  d->addEventListenerWithSceneGraphPriority(l, b);  // refused, logged
  // The refused call leaves b without a listener.
  EXPECT_EQ(d->listenerCountFor(b), 0u);
  EXPECT_TRUE(host.logContains("clone"));
  auto* copy = l->clone();
  // A clone takes over the settings but not the registration, so it can be added to another node.
  EXPECT_TRUE(copy->isSwallowTouches());
  EXPECT_FALSE(copy->isRegistered());
  d->addEventListenerWithSceneGraphPriority(copy, b);
  EXPECT_EQ(d->listenerCountFor(b), 1u);
}

TEST_F(TouchTest, ListenersDieWithTheirNodeAndItsSubtree) {
  Node* root = addNode(scene, "root", 0);
  addNode(root, "child", 0);
  EventDispatcher* d = Director::getInstance()->getEventDispatcher();
  EXPECT_EQ(d->listenerCount(), 2u);
  root->removeFromParent();
  EXPECT_EQ(d->listenerCount(), 0u);

  Node* other = addNode(scene, "other", 0);
  addNode(other, "inner", 0);
  // Only the child's listener goes; the one on "other" itself remains.
  other->removeAllChildren();
  EXPECT_EQ(d->listenerCount(), 1u);
}

// The replacement is only noted inside the handler. The old scene keeps running through the rest
// of the tap, so its nodes stay valid there, and the next step() switches scenes and destroys
// them.
TEST_F(TouchTest, ReplacingTheSceneFromAHandlerWaitsForTheEndOfTheFrame) {
  int deaths = 0;
  Probe* oldRoot = Probe::create(&deaths);
  oldRoot->setContentSize(Size(640, 1136));
  scene->addChild(oldRoot);
  Scene* next = Scene::create();
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  l->onTouchEnded = [&](Touch*, Event*) {
    Director::getInstance()->replaceScene(next);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, oldRoot);
  host.tapPoint(Vec2(5, 5));
  EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
  EXPECT_EQ(deaths, 0);
  host.step();
  EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
  EXPECT_EQ(deaths, 1);
}

TEST_F(TouchTest, NothingIsDeliveredWhilePaused) {
  addNode(scene, "pad", 0);
  Director::getInstance()->pause();
  host.tapPoint(Vec2(5, 5));
  Director::getInstance()->resume();
  // Checked after resume(), so resuming does not hand over the missed tap either.
  EXPECT_TRUE(asked.empty());
}

}  // namespace
