/*
 * Pins down the frame loop: when a replaced scene is taken down, what a pause holds back, when
 * queued work runs and which frames are drawn. The tests ask the director or scheduler for
 * something, step the host, and then read an event list or a frame counter, because the effect
 * comes with the step and not with the call. The counting renderers live on a test's stack, so a
 * test that installs one sets the renderer back to null before it returns.
 */
#include "EngineFixture.h"

namespace {

using namespace eng;
using enginetest::EngineTest;

// Records the life of a scene (in a list that outlives the host, which
// takes the last scene down after the test body).
std::vector<std::string> g_events;

// Writes "enter", "exit" and "gone" lines under its own name. Build it through make(), since the
// hooks and the destructor use the events pointer unchecked. Entering is noted after the base
// class has entered and leaving before the base class leaves.
struct TracedScene : Scene {
  std::vector<std::string>* events = nullptr;
  std::string name;
  static TracedScene* make(std::vector<std::string>* events, const std::string& name) {
    auto* s = createAutoreleased<TracedScene>();
    s->events = events;
    s->name = name;
    return s;
  }
  void onEnter() override {
    Scene::onEnter();
    events->push_back(name + " enter");
  }
  void onExit() override {
    events->push_back(name + " exit");
    Scene::onExit();
  }
  ~TracedScene() override { events->push_back(name + " gone"); }
};

// Counts begun frames and solid fills and ignores textured quads and clips. A frame the director
// skips does not reach beginFrame, so the counter tells drawn frames from stepped ones.
struct CountingRenderer : Renderer {
  int frames = 0, fills = 0;
  void beginFrame(const Color4B&) override { ++frames; }
  void drawTexturedQuad(Texture2D*, const Rect&, bool, const AffineTransform&, const Size&, const Color4B&, bool,
                        bool) override {}
  void fillRect(const AffineTransform&, const Size&, const Color4B&) override { ++fills; }
  void pushClipRect(const Rect&, bool) override {}
  void popClip() override {}
};

using DirectorTest = EngineTest;

TEST_F(DirectorTest, ReplaceSceneWaitsForTheEndOfTheFrameThenTakesTheOldSceneDown) {
  std::vector<std::string>& events = g_events;
  events.clear();
  Director* d = Director::getInstance();
  auto* a = TracedScene::make(&events, "a");
  // The first scene also goes in through a replacement, so it takes a step before it runs.
  d->replaceScene(a);
  host.step();
  ASSERT_EQ(d->getRunningScene(), a);

  bool lateCallback = false;
  // The delay is there to outlast the scene. At 1/60 s a frame, the 120 steps further down make
  // about two seconds, enough for a surviving one-second delay to fire.
  a->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([&] { lateCallback = true; }), nullptr));
  auto* b = TracedScene::make(&events, "b");
  // Asked from inside an action callback, mid-frame.
  a->runAction(CallFunc::create([&] {
    d->replaceScene(b);
    EXPECT_EQ(d->getRunningScene(), a);
    events.push_back("asked");
  }));
  // Drops the "a enter" line, so the list compared below holds just what this one step causes.
  events.clear();
  host.step();
  EXPECT_EQ(d->getRunningScene(), b);
  // The callback finishes first, then the old scene exits, the new one enters, and the old one is
  // destroyed last.
  EXPECT_EQ(events, (std::vector<std::string>{"asked", "a exit", "b enter", "a gone"}));
  host.step(120);
  EXPECT_FALSE(lateCallback) << "the old scene's actions were stopped";
}

TEST_F(DirectorTest, TheLastReplacementAskedInAFrameWins) {
  std::vector<std::string>& events = g_events;
  events.clear();
  Director* d = Director::getInstance();
  d->replaceScene(TracedScene::make(&events, "first"));
  auto* second = TracedScene::make(&events, "second");
  d->replaceScene(second);
  host.step();
  EXPECT_EQ(d->getRunningScene(), second);
  // The scene that lost out was not entered, yet it was destroyed exactly once, so the waiting
  // replacement does not leak it.
  EXPECT_EQ(std::count(events.begin(), events.end(), "first enter"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "first gone"), 1);
}

TEST_F(DirectorTest, ReplacingTheRunningSceneWithItselfKeepsItIntact) {
  Director* d = Director::getInstance();
  int calls = 0;
  // This action calls back once a frame. Two calls after two steps show that replacing a scene
  // with itself neither stops its actions nor loses a frame of them.
  scene->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
  d->replaceScene(scene);
  host.step(2);
  EXPECT_EQ(d->getRunningScene(), scene);
  EXPECT_EQ(calls, 2);
}

TEST_F(DirectorTest, ReplacingTheSceneFromANotificationIsSafe) {
  std::vector<std::string>& events = g_events;
  events.clear();
  Director* d = Director::getInstance();
  auto* next = TracedScene::make(&events, "next");
  Layer* layer = Layer::create();
  scene->addChild(layer);
  NotificationCenter::getInstance()->addObserver(layer, [&](const Value*) { d->replaceScene(next); }, "MSGNOTTEST");
  NotificationCenter::getInstance()->addObserver(layer, [&](const Value*) { events.push_back("second"); }, "MSGNOTOTHER");
  NotificationCenter::getInstance()->postNotification("MSGNOTTEST");
  // The request made inside the observer is still waiting; the swap comes with the step.
  EXPECT_EQ(d->getRunningScene(), scene);
  host.step();
  EXPECT_EQ(d->getRunningScene(), next);
  NotificationCenter::getInstance()->removeAllObservers(layer);
}

TEST_F(DirectorTest, WhilePausedNothingRunsOrIsDrawn) {
  CountingRenderer r;
  Director* d = Director::getInstance();
  d->setRenderer(&r);
  // The layer costs one fill per drawn frame, which ties the fill count to the frame count.
  scene->addChild(LayerColor::create(Color4B(0, 0, 0, 180)));
  int calls = 0;
  scene->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
  // Nothing visible changes between these steps, yet both are drawn, because this renderer does
  // not claim to keep its last picture.
  host.step(2);
  EXPECT_EQ(r.frames, 2);
  EXPECT_EQ(r.fills, 2);
  d->pause();
  host.step(5);
  EXPECT_EQ(r.frames, 2);
  EXPECT_EQ(calls, 2);
  d->resume();
  // One step after resuming brings the calls from 2 to 3, so the five paused steps are not made up
  // for.
  host.step();
  EXPECT_EQ(calls, 3);
  d->stopAnimation();
  host.step();
  // The director is shared by all tests, so its animation is started again before leaving.
  d->startAnimation();
  EXPECT_EQ(calls, 3);
  d->setRenderer(nullptr);
}

TEST_F(DirectorTest, TheFrameClockIsTheSumOfTheSteppedFrames) {
  Director* d = Director::getInstance();
  // The totals may already have moved on before this test, so it compares differences and not
  // absolute values.
  const uint64_t f0 = d->getTotalFrames();
  const double t0 = d->getTotalTime();
  // Calling the loop directly fixes the frame lengths. Both 0.25 and 0.5 are exact in binary, so
  // their sum can be compared with 0.75 without rounding trouble.
  d->mainLoop(0.25f);
  d->mainLoop(0.5f);
  EXPECT_EQ(d->getTotalFrames(), f0 + 2);
  EXPECT_DOUBLE_EQ(d->getTotalTime() - t0, 0.75);
  EXPECT_NEAR(d->getAnimationInterval(), 1.0 / 60, 1e-8);
}

TEST_F(DirectorTest, FrameThreadWorkRunsAtTheStartOfTheNextFrame) {
  int ran = 0;
  Director::getInstance()->getScheduler()->performFunctionInFrameThread([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  host.step();
  EXPECT_EQ(ran, 1);
  // The second step shows that the work was taken off the queue when it ran.
  host.step();
  EXPECT_EQ(ran, 1);
}

TEST_F(DirectorTest, WorkForAShownFrameRunsOnceThatFrameIsDrawn) {
  CountingRenderer r;
  Director* d = Director::getInstance();
  d->setRenderer(&r);
  std::vector<int> seen;  // frames drawn when each piece of work ran
  Scheduler* s = d->getScheduler();
  s->performAfterFrameShown([&] {
    // The frame is already counted when the work runs, so the outer piece notes 1, and the piece
    // it queues notes 2 one step later.
    seen.push_back(r.frames);
    // Asked for while such work runs: it waits for the frame after.
    s->performAfterFrameShown([&] { seen.push_back(r.frames); });
  });
  EXPECT_TRUE(seen.empty());
  host.step();
  EXPECT_EQ(seen, (std::vector<int>{1}));
  host.step();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  host.step();
  EXPECT_EQ(seen.size(), 2u) << "each runs once";
  // A test's reset drops what still waits.
  s->performAfterFrameShown([&] { seen.push_back(-1); });
  s->removeAll();
  host.step();
  EXPECT_EQ(seen.size(), 2u);
  d->setRenderer(nullptr);
}

// A renderer whose picture stays shown between frames, as the software one.
struct KeepingRenderer : CountingRenderer {
  // A test clears this to get a renderer that has to be drawn afresh each frame.
  bool keeps = true;
  bool keepsLastFrame() const override { return keeps; }
};

TEST_F(DirectorTest, AFrameThatWouldDrawTheSamePictureIsSkippedAndEveryKindOfChangeDrawsAgain) {
  KeepingRenderer r;
  Director* d = Director::getInstance();
  d->setRenderer(&r);
  auto* back = LayerColor::create(Color4B(10, 20, 30, 255));
  scene->addChild(back);
  auto* sprite = Sprite::createWithSpriteFrame(SpriteFrame::createPlaceholder("probe.png", Size(40, 40)));
  scene->addChild(sprite);
  auto* label = Label::createWithTTF("one", "", 20);
  scene->addChild(label);
  auto* digits = LabelAtlas::create("12", "digits.png", 10, 10, '0');
  scene->addChild(digits);
  auto* clip = ClippingNode::create(Node::create());
  scene->addChild(clip);
  Node* extra = Node::create();
  // The extra node has no parent before "a child added" or after "a child removed", so the test
  // holds a reference of its own and gives it back at the end.
  extra->retain();

  struct Case {
    const char* what;
    std::function<void()> change;
    bool draws;
  };
  // The cases run in order on the same nodes and build on each other: a child has to be added
  // before it can be removed. The sprite stays hidden from "hidden" onwards, so its later changes
  // of order, picture and mirroring are expected to cause a drawing even though it is not visible.
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"the same position again", [&] { sprite->setPosition(sprite->getPosition()); }, false},
      {"the same text again", [&] { label->setString("one"); }, false},
      {"a position", [&] { sprite->setPosition(5, 6); }, true},
      {"a scale", [&] { sprite->setScale(2); }, true},
      {"a turn", [&] { sprite->setRotation(30); }, true},
      {"the anchor", [&] { sprite->setAnchorPoint(Vec2(0, 0)); }, true},
      {"hidden", [&] { sprite->setVisible(false); }, true},
      {"an opacity", [&] { back->setOpacity(100); }, true},
      {"a colour", [&] { back->setColor(Color3B(1, 2, 3)); }, true},
      {"opacity cascading", [&] { back->setCascadeOpacityEnabled(false); }, true},
      {"the drawing order", [&] { sprite->setLocalZOrder(-3); }, true},
      {"a child added", [&] { scene->addChild(extra); }, true},
      {"a child removed", [&] { extra->removeFromParent(); }, true},
      {"another picture", [&] { sprite->setSpriteFrame(SpriteFrame::createPlaceholder("other.png", Size(8, 8))); }, true},
      {"mirrored", [&] { sprite->setFlippedX(true); }, true},
      {"a text", [&] { label->setString("two"); }, true},
      {"a text colour", [&] { label->setTextColor(Color4B(9, 9, 9, 255)); }, true},
      {"a letter's opacity", [&] { label->getLetter(0)->setOpacity(10); }, true},
      {"digits", [&] { digits->setString("34"); }, true},
      {"a clip turned inside out", [&] { clip->setInverted(true); }, true},
      {"a clip's stencil moved", [&] { clip->getStencil()->setPosition(3, 3); }, true},
      {"the clear colour", [&] { d->setClearColor(Color4B(1, 1, 1, 255)); }, true},
      {"the picture lost by the host", [&] { d->invalidateFrame(); }, true},
  };
  // Gets the new nodes drawn first, so that the "nothing" case starts from a picture that is
  // already up to date.
  host.step(2);
  for (const Case& c : cases) {
    // Taken once for both checks. A change has to add 1 after the first step and still 1 after the
    // second, which shows that it is drawn once and then kept.
    const int before = r.frames;
    c.change();
    host.step();
    EXPECT_EQ(r.frames - before, c.draws ? 1 : 0) << c.what;
    host.step();
    EXPECT_EQ(r.frames - before, c.draws ? 1 : 0) << c.what << ": the frame after it";
  }
  extra->release();
  d->setClearColor(Color4B(0, 0, 0, 255));
  d->setRenderer(nullptr);
}

TEST_F(DirectorTest, MotionDrawsEveryFrameUntilItStopsAndARendererThatCannotKeepItsPictureDrawsAlways) {
  KeepingRenderer r;
  Director* d = Director::getInstance();
  d->setRenderer(&r);
  auto* box = LayerColor::create(Color4B(200, 0, 0, 255), 10, 10);
  scene->addChild(box);
  host.step();
  box->runAction(MoveBy::create(0.1f, Vec2(50, 0)));
  const int before = r.frames;
  host.stepSeconds(0.1f);
  const int moving = r.frames - before;
  // A tenth of a second is about six frames at 60 a second; asking for five leaves room for
  // rounding.
  EXPECT_GE(moving, 5) << "a moving node is drawn each frame";
  host.step(10);
  // One more drawing is allowed, because the move may end in the frame after the counted ones.
  EXPECT_LE(r.frames - before, moving + 1) << "once it stands, the picture is kept";

  ParticleSettings burst;
  // Emission lasts 0.05 s and a particle lives 0.05 s, so the burst is over after about 0.1 s,
  // well within the steps below.
  burst.maxParticles = 5;
  burst.life = 0.05f;
  burst.duration = 0.05f;
  scene->addChild(ParticleSystemQuad::createWithSettings(burst));
  const int beforeBurst = r.frames;
  host.step(3);
  EXPECT_EQ(r.frames - beforeBurst, 3) << "living particles move";
  host.stepSeconds(0.2f);
  const int afterBurst = r.frames;
  host.step(5);
  EXPECT_EQ(r.frames, afterBurst) << "a spent emitter draws nothing new";

  r.keeps = false;
  // Nothing moves any more, so these three drawings come from the renderer not keeping its
  // picture.
  host.step(3);
  EXPECT_EQ(r.frames, afterBurst + 3);
  d->setRenderer(nullptr);
}

}  // namespace
