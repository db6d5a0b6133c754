/*
 * Exercises the scene graph's nodes: child order and lookup, transforms in both directions,
 * cascading opacity and colour, and the lifecycle from entering a scene to destruction. Transform
 * and ordering checks work on detached nodes and pass no time. Checks of actions, updates and
 * object release use the fixture's `scene` and move time on with `host.step`, one frame being a
 * sixtieth of a second. A new node belongs to the autorelease pool until a frame ends, so a test
 * that needs it longer must hold it through a parent, `retain` or `RefPtr`.
 */
#include <cmath>

#include "EngineFixture.h"

namespace {

using namespace eng;
using enginetest::EngineTest;
using enginetest::Probe;

void expectNear(const Vec2& got, const Vec2& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

std::vector<std::string> names(const Node* n) {
  std::vector<std::string> out;
  for (const Node* c : n->getChildren()) out.push_back(c->getName());
  return out;
}

using NodeTest = EngineTest;

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrivalAndLookedUpFirstMatchFirst) {
  Node* root = Node::create();
  root->addChild(Node::create(), 5, "z5");
  root->addChild(Node::create(), -1, "zm1");
  root->addChild(Node::create(), 5, "z5b");
  root->addChild(Node::create(), 0, 42);
  root->getChildByTag(42)->setName("tag42");
  root->addChild(Node::create(), 2, "dup");
  root->addChild(Node::create(), 1, "dup");
  EXPECT_EQ(names(root), (std::vector<std::string>{"zm1", "tag42", "dup", "dup", "z5", "z5b"}));
  // Lookup follows the sorted order: the "dup" with z 2 arrived first, yet the one with z 1 stands
  // ahead of it and is returned.
  EXPECT_EQ(root->getChildByName("dup")->getLocalZOrder(), 1);
  EXPECT_EQ(root->getChildByTag(42)->getName(), "tag42");
  EXPECT_EQ(root->getChildByName("nothing"), nullptr);
  EXPECT_EQ(root->getChildByTag(7), nullptr);

  // Going from -1 to 9 must carry the node past both z 5 siblings at once, with no frame stepped
  // in between.
  root->getChildByName("zm1")->setLocalZOrder(9);
  EXPECT_EQ(names(root).back(), "zm1");
  root->removeChildByName("z5");
  root->removeChildByTag(42);
  EXPECT_EQ(names(root), (std::vector<std::string>{"dup", "dup", "z5b", "zm1"}));
}

TEST_F(NodeTest, DefaultsFollowTheKindOfNode) {
  EXPECT_EQ(Node::create()->getAnchorPoint(), Vec2(0, 0));
  EXPECT_EQ(Layer::create()->getAnchorPoint(), Vec2(0, 0));
  EXPECT_EQ(Sprite::create()->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(Label::createWithTTF("x", "chinesefont.ttf", 20)->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(Layer::create()->getContentSize(), Size(640, 1136));
  EXPECT_EQ(Scene::create()->getContentSize(), Size(640, 1136));
  EXPECT_EQ(Sprite::create()->getContentSize(), Size(0, 0));
  EXPECT_TRUE(Layer::create()->isCascadeOpacityEnabled());
  EXPECT_FALSE(Sprite::create()->isCascadeOpacityEnabled());
  EXPECT_FALSE(Node::create()->isCascadeColorEnabled());
  EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(640, 1136));
  EXPECT_EQ(Director::getInstance()->getVisibleOrigin(), Vec2(0, 0));
}

TEST_F(NodeTest, NodeToWorldHonoursPositionAnchorScaleAndClockwiseRotation) {
  struct Case {
    const char* what;
    Vec2 pos, anchor;
    Size size;
    float sx, sy, rot;
    Vec2 local, world;
  };
  // The anchor's offset is taken off first, then come scale, turn and position. In "scale about
  // anchor" the offset is (5, 10), so (10, 20) becomes (5, 10), scales to (10, 30) and lands on
  // (110, 80). "scale then rotate" fixes the order: (1, 1) scales to (2, 1) and turns to (-1, 2),
  // while turning first would give (-2, 1).
  const Case cases[] = {
      {"translate", {100, 50}, {0, 0}, {10, 10}, 1, 1, 0, {1, 2}, {101, 52}},
      {"anchor centre", {100, 50}, {0.5f, 0.5f}, {10, 20}, 1, 1, 0, {0, 0}, {95, 40}},
      {"scale about anchor", {100, 50}, {0.5f, 0.5f}, {10, 20}, 2, 3, 0, {10, 20}, {110, 80}},
      {"rotate 90 clockwise", {0, 0}, {0, 0}, {0, 0}, 1, 1, 90, {10, 0}, {0, -10}},
      {"rotate about anchor", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 1, 90, {20, 10}, {50, 40}},
      {"scale then rotate", {0, 0}, {0, 0}, {0, 0}, 2, 1, -90, {1, 1}, {-1, 2}},
  };
  for (const Case& c : cases) {
    Node* n = Node::create();
    n->setPosition(c.pos);
    n->setAnchorPoint(c.anchor);
    n->setContentSize(c.size);
    n->setScale(c.sx, c.sy);
    n->setRotation(c.rot);
    expectNear(n->convertToWorldSpace(c.local), c.world, c.what);
    expectNear(n->convertToNodeSpace(c.world), c.local, c.what);
  }
}

TEST_F(NodeTest, WholeQuarterTurnsTurnExactly) {
  // A flight's full turn or a tile's quarter leaves no rounding behind, so
  // the picture stays upright and is drawn pixel for pixel.
  struct Case {
    float rot, a, b;  // the turn's cosine and minus its sine
  };
  // -450 is one full turn beyond -90, so it must give the same matrix as -90 and 270. The
  // comparison is exact because a plain float cosine of 90 degrees comes out as a tiny number, not
  // 0.
  const Case cases[] = {{90, 0, -1}, {180, -1, 0}, {270, 0, 1}, {360, 1, 0}, {-90, 0, 1}, {720, 1, 0}, {-450, 0, 1}};
  for (const Case& c : cases) {
    Node* n = Node::create();
    n->setRotation(c.rot);
    const AffineTransform t = n->getNodeToParentTransform();
    EXPECT_EQ(t.a, c.a) << c.rot;
    EXPECT_EQ(t.b, c.b) << c.rot;
    EXPECT_EQ(t.c, -c.b) << c.rot;
    EXPECT_EQ(t.d, c.a) << c.rot;
  }
}

TEST_F(NodeTest, ConversionsComposeThroughParents) {
  Node* parent = Node::create();
  parent->setPosition(200, 300);
  parent->setScale(2);
  parent->setRotation(90);
  Node* child = Node::create();
  child->setPosition(10, 0);
  child->setScale(0.5f);
  parent->addChild(child);
  // child (0,0) -> parent (10,0) -> scaled (20,0) -> turned clockwise (0,-20) -> moved.
  expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(200, 280), "origin");
  // The child's own scale counts first: 4 shrinks to 2, plus 10 is 12, doubled is 24, and the
  // clockwise turn points it down from 300 to 276.
  expectNear(child->convertToWorldSpace(Vec2(4, 0)), Vec2(200, 276), "x axis");
  expectNear(child->convertToNodeSpace(Vec2(200, 276)), Vec2(4, 0), "back");
}

TEST_F(NodeTest, BoundingBoxIsTheTransformedContentInTheParentsSpace) {
  Sprite* s = Sprite::create();
  s->setContentSize(Size(100, 40));
  s->setPosition(300, 200);
  s->setScale(2, 0.5f);
  // The sprite's anchor is its centre, so the 200 by 20 box spreads evenly round (300, 200) and
  // starts at (200, 190).
  Rect r = s->getBoundingBox();
  EXPECT_FLOAT_EQ(r.origin.x, 200);
  EXPECT_FLOAT_EQ(r.origin.y, 190);
  EXPECT_FLOAT_EQ(r.size.width, 200);
  EXPECT_FLOAT_EQ(r.size.height, 20);
  s->setScale(1);
  s->setRotation(90);
  r = s->getBoundingBox();
  EXPECT_NEAR(r.size.width, 40, 1e-3);
  EXPECT_NEAR(r.size.height, 100, 1e-3);
  EXPECT_NEAR(r.getMidX(), 300, 1e-3);
}

TEST_F(NodeTest, AZeroScaleNodeCoversNoPoint) {
  Node* parent = Node::create();
  Node* n = Node::create();
  n->setContentSize(Size(100, 100));
  parent->addChild(n);
  // The unary plus turns both lambdas into plain function pointers; without a common type the list
  // could not be deduced. One case collapses the parent on both axes, the other just the child's
  // height.
  for (auto collapse : {+[](Node* p, Node*) { p->setScale(0); }, +[](Node*, Node* c) { c->setScaleY(0); }}) {
    parent->setScale(1);
    n->setScale(1);
    collapse(parent, n);
    // A collapsed transform has no inverse, yet the conversion must still return something. The
    // answer has to lie outside the content box, or touch tests would hit a node that covers no
    // area.
    const Vec2 p = n->convertToNodeSpace(Vec2(0, 0));
    EXPECT_FALSE(Rect(0, 0, 100, 100).containsPoint(p));
    EXPECT_FALSE(n->hasInvertibleWorldTransform());
  }
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereSwitchedOn) {
  // layer (cascading) > frame (own opacity, not cascading) > icon
  Layer* layer = Layer::create();
  Sprite* frame = Sprite::create();
  Sprite* icon = Sprite::create();
  layer->addChild(frame);
  frame->addChild(icon);

  frame->setOpacity(0);
  EXPECT_EQ(frame->getDisplayedOpacity(), 0);
  EXPECT_EQ(icon->getDisplayedOpacity(), 255) << "a see-through frame keeps its children visible";

  layer->setOpacity(128);
  // The frame's own opacity is 0 here, so 128 shows that the layer's factor passes through the
  // frame without picking up the frame's.
  EXPECT_EQ(icon->getDisplayedOpacity(), 128) << "a fading layer dims its whole subtree";
  layer->setCascadeOpacityEnabled(false);
  EXPECT_EQ(icon->getDisplayedOpacity(), 255);
  frame->setCascadeOpacityEnabled(true);
  EXPECT_EQ(icon->getDisplayedOpacity(), 0);

  frame->setColor(Color3B(255, 0, 0));
  EXPECT_EQ(icon->getDisplayedColor(), Color3B::WHITE);
  frame->setCascadeColorEnabled(true);
  EXPECT_EQ(icon->getDisplayedColor(), Color3B(255, 0, 0));
}

TEST_F(NodeTest, AFadeTakesTheSubtreeAlongWhileSetOpacityDoesNot) {
  Sprite* board = Sprite::create();
  LabelAtlas* digits = LabelAtlas::create(":12", "shuzi1.png", 50, 64, '0');
  board->addChild(digits);
  scene->addChild(board);
  board->setOpacity(0);
  EXPECT_EQ(digits->getDisplayedOpacity(), 255);
  board->setOpacity(255);
  // The fade lasts six frames. The first three leave it part way, where parent and child must
  // agree, and the next three finish it at 0.
  board->runAction(FadeOut::create(0.1f));
  host.step(3);
  EXPECT_EQ(digits->getDisplayedOpacity(), board->getOpacity());
  EXPECT_LT(board->getOpacity(), 255);
  host.step(3);
  EXPECT_EQ(digits->getDisplayedOpacity(), 0);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
  Node* a = Node::create();
  Node* b = Node::create();
  a->addChild(b);
  EXPECT_FALSE(b->isRunning());
  scene->addChild(a);
  EXPECT_TRUE(b->isRunning());
  a->removeFromParentAndCleanup(false);
  EXPECT_FALSE(b->isRunning());
}

TEST_F(NodeTest, RemovalWithCleanupStopsTheSubtreesActionsAndWithoutItOnlyPausesThem) {
  for (bool cleanup : {true, false}) {
    Node* root = Node::create();
    Node* leaf = Node::create();
    root->addChild(leaf);
    scene->addChild(root);
    int fired = 0;
    leaf->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++fired; }), nullptr));
    // Once detached, the tree has no parent to hold it, and the frames stepped below would empty
    // the pool and destroy it.
    root->retain();
    root->removeFromParentAndCleanup(cleanup);
    // Twenty frames outlast the 0.1 second delay several times over, so a count of 0 means stopped
    // or paused, not merely early.
    host.step(20);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(leaf->getNumberOfRunningActions(), cleanup ? 0u : 1u);
    scene->addChild(root);
    host.step(20);
    EXPECT_EQ(fired, cleanup ? 0 : 1) << "cleanup " << cleanup;
    root->release();
  }
}

TEST_F(NodeTest, ParentsOwnTheirChildrenAndThePoolLetsGoAtTheEndOfTheFrame) {
  int deaths = 0;
  Probe* loose = Probe::create(&deaths);
  Probe* kept = Probe::create(&deaths);
  scene->addChild(kept);
  (void)loose;
  // The end of the frame drops the pool's references: the loose probe loses its last one, while
  // the scene still holds the other. Removing that one below destroys it without a further frame.
  host.step();
  EXPECT_EQ(deaths, 1);  // the loose one
  scene->removeAllChildren();
  EXPECT_EQ(deaths, 2);
}

TEST_F(NodeTest, ChildrenMayBeRemovedWhileGoingThroughThem) {
  for (int i = 0; i < 6; ++i) scene->addChild(Node::create(), 0, i % 2 ? "keep" : "drop");
  // Removal happens inside the loop, so `getChildren` must yield a sequence that it does not
  // disturb; erasing from a live vector would skip nodes or break the iterator.
  for (Node* c : scene->getChildren())
    if (c->getName() == "drop") c->removeFromParent();
  EXPECT_EQ(names(scene), (std::vector<std::string>{"keep", "keep", "keep"}));
}

TEST_F(NodeTest, RemovingSiblingsFromAnExitHandlerIsSafe) {
  struct Greedy : Node {
    Node* victim = nullptr;
    void onExit() override {
      // The handler changes the child list while `removeAllChildren` is working through it. The
      // parent check skips a sibling that has already been detached.
      if (victim && victim->getParent()) victim->removeFromParent();
      Node::onExit();
    }
  };
  auto* g = createAutoreleased<Greedy>();
  Node* other = Node::create();
  g->victim = other;
  scene->addChild(other);
  scene->addChild(g);
  scene->removeAllChildren();
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, UpdateRunsEveryFrameWhileScheduledAndRunning) {
  struct Ticker : Layer {
    float total = 0;
    int calls = 0;
    void update(float dt) override {
      total += dt;
      ++calls;
    }
  };
  // The `RefPtr` keeps the layer alive through the three frames before it has a parent. Scheduling
  // early is allowed, but calls start only once the layer is running.
  RefPtr<Ticker> t = createAutoreleased<Ticker>();
  t->scheduleUpdate();
  host.step(3);
  EXPECT_EQ(t->calls, 0) << "not in the scene yet";
  scene->addChild(t);
  host.step(60);
  EXPECT_EQ(t->calls, 60);
  EXPECT_NEAR(t->total, 1.0f, 1e-4);
  t->unscheduleUpdate();
  host.step(5);
  EXPECT_EQ(t->calls, 60);
}

}  // namespace
