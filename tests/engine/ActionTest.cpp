/*
 * Runs actions on nodes through whole engine frames and checks the values, callbacks and
 * running-action counts they leave behind. Tests start actions with runAction, step time through
 * host or directly through Director's mainLoop, and then read the node back. Starting an action
 * changes nothing by itself, so an expectation holds for the number of frames stepped before it.
 * The expected values take a host step as one sixtieth of a second: 30 steps are half a second.
 * Callbacks write to locals captured by reference, which is how a test sees when and how often
 * they ran.
 */
#include <cmath>

#include "EngineFixture.h"
#include "engine/render/PlaceholderArt.h"

namespace {

using namespace eng;
using enginetest::EngineTest;
using enginetest::Probe;

class ActionTest : public EngineTest {
 protected:
  // The scene holds the node once it is added, so tests can use the plain pointer for as long as
  // the node stays a child.
  Node* addNode() {
    Node* n = Node::create();
    scene->addChild(n);
    return n;
  }
  // Frames stepped (of `dt`) until `fired` turns true; -1 if not within 1000.
  int framesUntil(const bool& fired, float dt) {
    // Counting starts at 1, so a callback that runs during the first step gives 1. The flag comes
    // in by reference; a copy would not show the callback's write.
    for (int f = 1; f <= 1000; ++f) {
      Director::getInstance()->mainLoop(dt);
      if (fired) return f;
    }
    return -1;
  }
};

TEST_F(ActionTest, RunActionDoesNothingUntilTheNextFrameAndDelayZeroEndsThere) {
  Node* n = addNode();
  int calls = 0;
  // The zero delay must not use up a frame: the delay ends and the callback runs within the same
  // first step.
  n->runAction(Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++calls; }), nullptr));
  n->runAction(MoveTo::create(0, Vec2(5, 5)));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(n->getPosition(), Vec2::ZERO);
  host.step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(n->getPosition(), Vec2(5, 5));
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackFiresOnTheFirstFrameWhoseElapsedTimeReachesTheDelay) {
  struct Case { float delay, dt; int frame; };
  // At 0.3 s a frame, a 0.5 s delay is still short after frame 1 and is passed at 0.6 s, so frame
  // 2 is expected. The rows with 30, 42 and 120 frames land right on their delay, so rounding in
  // the summed steps must not push the callback a frame late. A delay shorter than a frame still
  // takes one.
  const Case cases[] = {
      {0.5f, 1.0f / 60, 30}, {0.7f, 1.0f / 60, 42}, {2.0f, 1.0f / 60, 120},
      {0.5f, 0.3f, 2},       {1.0f, 0.25f, 4},      {0.002f, 1.0f / 60, 1},
  };
  for (const Case& c : cases) {
    bool fired = false;
    addNode()->runAction(Sequence::create(DelayTime::create(c.delay), CallFunc::create([&] { fired = true; }), nullptr));
    EXPECT_EQ(framesUntil(fired, c.dt), c.frame) << "delay " << c.delay << " dt " << c.dt;
  }
}

TEST_F(ActionTest, ZeroAndNegativeDurationsCompleteOnTheirFirstStepInsideASequence) {
  Node* n = addNode();
  bool fired = false;
  // The callback stands last, so seeing it after one step proves that all three tweens ended in
  // that step. A negative duration counts as zero, and a tween without length must still write its
  // end value.
  n->runAction(Sequence::create(MoveTo::create(0, Vec2(10, 20)), ScaleTo::create(-1, 3), FadeTo::create(0, 7),
                                CallFunc::create([&] { fired = true; }), nullptr));
  host.step();
  EXPECT_TRUE(fired);
  EXPECT_EQ(n->getPosition(), Vec2(10, 20));
  EXPECT_FLOAT_EQ(n->getScaleX(), 3);
  EXPECT_EQ(n->getOpacity(), 7);
}

TEST_F(ActionTest, SequenceHandsTheTimeLeftOverByOneStepToTheNext) {
  // Two 0.25 s delays at 0.2 s a frame: 0.6 s have passed after frame 3, so
  // the callback must fire then, not a frame late.
  bool fired = false;
  addNode()->runAction(Sequence::create(DelayTime::create(0.25f), DelayTime::create(0.25f),
                                        CallFunc::create([&] { fired = true; }), nullptr));
  EXPECT_EQ(framesUntil(fired, 0.2f), 3);
}

TEST_F(ActionTest, CallbacksNeverRunActionsSynchronously) {
  // Each callback starts the next link with a zero delay: one link a frame.
  Node* n = addNode();
  std::vector<uint64_t> frames;
  // The lambda needs a named std::function to refer to itself. It is captured by reference, so it
  // has to outlive the frames stepped below.
  std::function<void()> link = [&] {
    frames.push_back(Director::getInstance()->getTotalFrames());
    if (frames.size() < 4) n->runAction(Sequence::create(DelayTime::create(0), CallFunc::create(link), nullptr));
  };
  n->runAction(CallFunc::create(link));
  // Ten frames are more than the four links need, so a link too many would show up in the
  // comparison.
  host.step(10);
  // Frame numbers are compared relative to the first link, so the counter's value at the start of
  // the test does not matter.
  const uint64_t f0 = frames.at(0);
  EXPECT_EQ(frames, (std::vector<uint64_t>{f0, f0 + 1, f0 + 2, f0 + 3}));
}

TEST_F(ActionTest, SpawnEndsWithItsLongestActionAndEachPartKeepsItsOwnPace) {
  Node* n = addNode();
  bool done = false;
  n->runAction(Sequence::create(Spawn::create(MoveTo::create(0.5f, Vec2(100, 0)), ScaleTo::create(1.0f, 2), nullptr),
                                CallFunc::create([&] { done = true; }), nullptr));
  // After 0.5 s the move has ended, while the scale is half way from 1 to 2, at 1.5. The sequence
  // must not go on to its callback until the longer part ends too.
  host.step(30);
  EXPECT_EQ(n->getPosition(), Vec2(100, 0));
  EXPECT_NEAR(n->getScaleX(), 1.5f, 1e-3);
  EXPECT_FALSE(done);
  host.step(30);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(n->getScaleX(), 2);
}

TEST_F(ActionTest, RepeatRunsItsBodyTheGivenTimesAndRepeatForeverKeepsGoing) {
  Node* counted = addNode();
  Node* spinning = addNode();
  int calls = 0;
  // Three rounds of 10 points give 30. The 2.5 s stepped below leave ample time for a fourth
  // round, which must not happen.
  counted->runAction(Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)),
                                                     CallFunc::create([&] { ++calls; }), nullptr), 3));
  spinning->runAction(RepeatForever::create(Sequence::create(RotateBy::create(1, 360), DelayTime::create(0.2f), nullptr)));
  host.stepSeconds(2.5f);
  EXPECT_EQ(calls, 3);
  EXPECT_NEAR(counted->getPositionX(), 30, 1e-3);
  EXPECT_EQ(counted->getNumberOfRunningActions(), 0u);
  // Two whole rounds of 1.2 s, then 0.1 s into the third turn.
  EXPECT_NEAR(spinning->getRotation(), 720 + 36, 0.5);
  EXPECT_EQ(spinning->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatForeverOfAnInstantRunsOnceAFrame) {
  int calls = 0;
  // An instant takes no time, so repeating it until the frame's time is used up would never end.
  // The rule is one run a frame, here 5 runs in 5 frames.
  addNode()->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
  host.step(5);
  EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, TweensLandExactlyOnTheirEndValues) {
  Node* n = addNode();
  // Start values that make relative and absolute tweens differ: scale 2 times (1.5, 0.5) ends at
  // (3, 1), and position (10, 10) plus (5, -5) at (15, 5). The rotation passes through 360 on its
  // way from 350, yet has to read 10 at the end, not 370.
  n->setPosition(10, 10);
  n->setScale(2);
  n->setRotation(350);
  n->setOpacity(0);
  n->runAction(Spawn::create(MoveBy::create(0.3f, Vec2(5, -5)), ScaleBy::create(0.3f, 1.5f, 0.5f),
                             RotateTo::create(0.3f, 10), FadeIn::create(0.3f), TintTo::create(0.3f, 255, 0, 0), nullptr));
  host.step(18);
  EXPECT_EQ(n->getPosition(), Vec2(15, 5));
  EXPECT_FLOAT_EQ(n->getScaleX(), 3);
  EXPECT_FLOAT_EQ(n->getScaleY(), 1);
  EXPECT_FLOAT_EQ(n->getRotation(), 10);
  EXPECT_EQ(n->getOpacity(), 255);
  EXPECT_EQ(n->getColor(), Color3B::RED);
}

TEST_F(ActionTest, RotateToTurnsTheShortWayRound) {
  Node* n = addNode();
  n->setRotation(350);
  n->runAction(RotateTo::create(1, 10));
  host.step(30);
  // The short way from 350 to 10 is 20 degrees forward, so half way is 360, not wrapped to 0. The
  // long way back would be at 180 here.
  EXPECT_NEAR(n->getRotation(), 360, 1e-3);
}

TEST_F(ActionTest, JumpArcsAtTheGivenHeightAndLandsOnTheTarget) {
  Node* n = addNode();
  n->runAction(JumpTo::create(0.5f, Vec2(100, 0), 300, 1));
  host.step(15);  // half way
  EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
  EXPECT_NEAR(n->getPositionY(), 300, 1e-2);
  host.step(15);
  EXPECT_EQ(n->getPosition(), Vec2(100, 0));

  Node* hop = addNode();
  // Two hops in 0.4 s take 12 frames each: the top comes at frame 6 and the landing between the
  // hops at frame 12.
  hop->runAction(JumpBy::create(0.4f, Vec2::ZERO, 20, 2));
  host.step(6);  // a quarter: top of the first hop
  EXPECT_NEAR(hop->getPositionY(), 20, 1e-2);
  host.step(6);
  EXPECT_NEAR(hop->getPositionY(), 0, 1e-2);
}

TEST_F(ActionTest, MovesOnOneNodeAddUpAndKeepWhatOthersMovedMeanwhile) {
  Node* n = addNode();
  n->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
  n->runAction(JumpBy::create(0.5f, Vec2(0, 40), 30, 2));
  host.step(15);
  // Frame 15 is half way for both actions. An action that wrote its start plus its progress would
  // wipe out this nudge on the next step.
  n->setPosition(n->getPosition() + Vec2(0, 7));  // the game nudges it
  host.step(15);
  EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
  // The jump brings 40, the nudge 7, and the arc of the hops is back at zero by the end.
  EXPECT_NEAR(n->getPositionY(), 47, 1e-3);

  Node* m = addNode();
  m->runAction(MoveTo::create(0.2f, Vec2(-30, 12)));
  host.step(12);
  EXPECT_EQ(m->getPosition(), Vec2(-30, 12));
}

TEST_F(ActionTest, FlipBlinkAndRemoveSelf) {
  Sprite* s = Sprite::create();
  scene->addChild(s);
  s->runAction(FlipX::create(true));
  Node* blinking = addNode();
  blinking->runAction(Blink::create(0.5f, 3));
  host.step();
  EXPECT_TRUE(s->isFlippedX());
  // Together with the step above this makes 31 frames, just past the 30 that the blink lasts. It
  // must leave the node visible whatever phase it ended in.
  host.step(30);
  EXPECT_TRUE(blinking->isVisible());

  int deaths = 0;
  bool after = false;
  Probe* p = Probe::create(&deaths);
  scene->addChild(p);
  p->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                CallFunc::create([&] { after = true; }), nullptr));
  // Five frames are about 0.083 s, short of the 0.1 s delay, so the probe must still be alive.
  host.step(5);
  EXPECT_EQ(deaths, 0);
  host.step(11);
  // Removal cleans up: what followed in the sequence never runs.
  EXPECT_FALSE(after);
  EXPECT_EQ(deaths, 1);
}

TEST_F(ActionTest, StopAllActionsStopsThisNodeOnlyNotItsChildren) {
  Node* parent = addNode();
  Node* child = Node::create();
  parent->addChild(child);
  parent->runAction(MoveBy::create(1, Vec2(60, 0)));
  child->runAction(MoveBy::create(1, Vec2(0, 60)));
  // Half of the one second has passed, so the parent stops at 30. The child's position is relative
  // to its parent and goes on to the full 60.
  host.step(30);
  parent->stopAllActions();
  host.step(30);
  EXPECT_NEAR(parent->getPositionX(), 30, 1e-3);
  EXPECT_NEAR(child->getPositionY(), 60, 1e-3);
}

TEST_F(ActionTest, StoppingActionsFromInsideTheirOwnCallbackIsSafe) {
  Node* n = addNode();
  int later = 0;
  // The first callback stops the very sequence that is running it, as well as the two actions
  // started below. The second callback must then not run, even though it is due in the same step.
  n->runAction(Sequence::create(CallFunc::create([&] { n->stopAllActions(); }),
                                CallFunc::create([&] { ++later; }), nullptr));
  n->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { ++later; }), nullptr));
  // This delay lasts 60 frames and only 10 are stepped, so a null result for its tag can only come
  // from the stop.
  auto* tagged = DelayTime::create(1);
  tagged->setTag(7);
  n->runAction(tagged);
  host.step(10);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(n->getActionByTag(7), nullptr);
}

TEST_F(ActionTest, ACallbackMayStopOtherNodesActionsAndRemoveOtherNodesMidFrame) {
  Node* a = addNode();
  Node* b = addNode();
  Node* c = addNode();
  int bCalls = 0, cCalls = 0;
  // The action on the first node was started first, and the zero counts after one frame rely on
  // its callback running before the other two.
  a->runAction(CallFunc::create([&] {
    b->stopAllActions();
    c->removeFromParent();
    // and start a fresh one on b, which must wait for the next frame
    b->runAction(CallFunc::create([&] { bCalls += 10; }));
  }));
  b->runAction(RepeatForever::create(CallFunc::create([&] { ++bCalls; })));
  c->runAction(RepeatForever::create(CallFunc::create([&] { ++cCalls; })));
  host.step();
  EXPECT_EQ(bCalls, 0);
  EXPECT_EQ(cCalls, 0);
  host.step(3);
  EXPECT_EQ(bCalls, 10);
  EXPECT_EQ(cCalls, 0);
}

TEST_F(ActionTest, ANodeRemovedByItsOwnActionCallbackLivesUntilTheCallbackReturns) {
  int deaths = 0;
  Probe* p = Probe::create(&deaths);
  scene->addChild(p);
  AutoreleasePool::getInstance()->clear();  // only the parent and the action hold it now
  std::string seen;
  // Removing the node drops its parent's hold, which leaves the running action's as the last one.
  // It has to last until the callback returns: deaths is 0 inside and 1 after the step.
  p->runAction(CallFunc::create([&] {
    p->removeFromParent();
    seen = p->label;  // still a live object here
    EXPECT_EQ(deaths, 0);
  }));
  host.step();
  EXPECT_EQ(seen, "alive");
  EXPECT_EQ(deaths, 1);
}

TEST_F(ActionTest, ActionsWaitWhileTheirNodeIsOutsideTheRunningSceneOrTheDirectorIsPaused) {
  Node* loose = Node::create();
  loose->runAction(MoveBy::create(0.5f, Vec2(50, 0)));
  host.step(10);
  EXPECT_EQ(loose->getPositionX(), 0);
  scene->addChild(loose);
  // The ten frames spent outside the scene must not count towards the duration: 30 more are needed
  // to cover the whole 50.
  host.step(30);
  EXPECT_NEAR(loose->getPositionX(), 50, 1e-3);

  Node* n = addNode();
  n->runAction(MoveBy::create(0.5f, Vec2(50, 0)));
  Director::getInstance()->pause();
  // As many frames as the whole move takes, so a pause that let time through would show the node
  // at 50.
  host.step(30);
  EXPECT_EQ(n->getPositionX(), 0);
  Director::getInstance()->resume();
  host.step(30);
  EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
}

TEST_F(ActionTest, AnimateShowsEachFrameForItsDelayAndRestoresOnlyWhenAsked) {
  auto* cache = SpriteFrameCache::getInstance();
  std::vector<std::string> names;
  for (int i = 1; i <= 3; ++i) {
    names.push_back("anitest" + std::to_string(i) + ".png");
    // Different widths make each swap change the sprite's picture size, which is what the scale
    // check at the end is about.
    cache->addSpriteFrame(SpriteFrame::createPlaceholder(names.back(), Size(10.0f * i, 10)), names.back());
  }
  cache->addSpriteFrame(SpriteFrame::createPlaceholder("anibase.png", Size(99, 99)), "anibase.png");

  for (bool restore : {false, true}) {
    Sprite* s = Sprite::createWithSpriteFrameName("anibase.png");
    s->setScale(2);
    scene->addChild(s);
    // Three frames of 0.1 s end after 18 steps, so the last of the 20 samples shows what stays on
    // screen afterwards.
    Animation* a = Animation::createWithFrameNames(names, 0.1f);
    a->setRestoreOriginalFrame(restore);
    s->runAction(Animate::create(a));
    std::vector<std::string> shown;
    for (int f = 0; f < 20; ++f) {
      host.step();
      // Sampled after the step, so index f is the state after f + 1 frames: shown[5] follows 6
      // steps, or 0.1 s.
      shown.push_back(s->getSpriteFrame()->getName());
    }
    EXPECT_EQ(shown[0], names[0]);
    EXPECT_EQ(shown[5], names[1]);   // 0.1 s
    EXPECT_EQ(shown[11], names[2]);  // 0.2 s
    EXPECT_EQ(shown[19], restore ? "anibase.png" : names[2]) << "restore " << restore;
    EXPECT_FLOAT_EQ(s->getScaleX(), 2);  // a frame swap keeps the scale
  }
}

// A long flip-book of missing art (a marker's 84 frames) must not draw every
// placeholder before the screen's first frame: each is drawn as it shows.
TEST_F(ActionTest, AnimationFramesByNameAreDrawnOnlyAsTheyShow) {
  const PlaceholderArt& art = PlaceholderArt::instance();
  Sprite* s = Sprite::createWithSpriteFrameName("lazybase.png");
  scene->addChild(s);
  host.step();
  std::vector<std::string> names;
  for (int i = 1; i <= 4; ++i) names.push_back("lazyframe" + std::to_string(i) + ".png");
  // Taken after the base sprite has been shown, so its own picture is already counted. The art
  // store is shared, which is why the checks below use differences instead of totals.
  const std::size_t before = art.bytesHeld();
  Animation* a = Animation::createWithFrameNames(names, 0.1f);
  EXPECT_EQ(art.bytesHeld(), before);
  EXPECT_EQ(a->frameCount(), 4u);
  EXPECT_FLOAT_EQ(a->getDuration(), 0.4f);
  s->runAction(Animate::create(a));
  host.step();
  EXPECT_EQ(s->getSpriteFrame()->getName(), names[0]);
  const std::size_t onePicture = art.bytesHeld() - before;
  EXPECT_GT(onePicture, 0u);
  // With the step above this is 31 frames, about 0.52 s and past the 0.4 s of the animation, so
  // all four pictures have been shown and drawn.
  for (int f = 0; f < 30; ++f) host.step();
  EXPECT_EQ(s->getSpriteFrame()->getName(), names[3]);
  EXPECT_EQ(art.bytesHeld() - before, 4 * onePicture);
}

}  // namespace
