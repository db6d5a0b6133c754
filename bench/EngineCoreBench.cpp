// One frame's update with many running actions, and one touch dispatched
// through a crowded scene: the two per-frame costs of the engine core.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "host/headless/HeadlessHost.h"

namespace {

using namespace eng;

void BM_FrameWith10000RunningActions(benchmark::State& state) {
  headless::HeadlessHost host;
  Scene* scene = Scene::create();
  host.runScene(scene);
  const int kActions = 10000;
  for (int i = 0; i < kActions; ++i) {
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1, Vec2(10, 0)),
                                                        DelayTime::create(0.1f), MoveBy::create(1, Vec2(-10, 0)),
                                                        nullptr)));
  }
  host.step();
  for (auto _ : state) Director::getInstance()->mainLoop(1.0f / 60);
  state.counters["actions"] = kActions;
}
BENCHMARK(BM_FrameWith10000RunningActions)->Unit(benchmark::kMicrosecond);

// The same count spread as screens use them: 2,000 nodes with five actions
// each (a move, a breathing scale, a turn, a fade pulse and a timer chain).
void BM_FrameWith10000ActionsOn2000Nodes(benchmark::State& state) {
  headless::HeadlessHost host;
  Scene* scene = Scene::create();
  host.runScene(scene);
  for (int i = 0; i < 2000; ++i) {
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(MoveBy::create(1000, Vec2(50, 0)));
    n->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(1, 1.05f), ScaleTo::create(1, 1), nullptr)));
    n->runAction(RepeatForever::create(RotateBy::create(10, 360)));
    n->runAction(RepeatForever::create(Sequence::create(FadeTo::create(1, 180), FadeTo::create(1, 255), nullptr)));
    n->runAction(Sequence::create(DelayTime::create(1000), CallFunc::create([] {}), nullptr));
  }
  host.step();
  for (auto _ : state) Director::getInstance()->mainLoop(1.0f / 60);
  state.counters["actions"] = 10000;
}
BENCHMARK(BM_FrameWith10000ActionsOn2000Nodes)->Unit(benchmark::kMicrosecond);

void BM_TouchThrough2000Nodes(benchmark::State& state) {
  headless::HeadlessHost host;
  Scene* scene = Scene::create();
  host.runScene(scene);
  // 40 panels of 50 buttons, each with a listener that hit-tests and
  // declines, so every one of them is asked.
  for (int p = 0; p < 40; ++p) {
    Node* panel = Node::create();
    panel->setPosition(static_cast<float>(p), 0);
    scene->addChild(panel, p % 7);
    for (int b = 0; b < 50; ++b) {
      Node* n = Node::create();
      n->setContentSize(Size(10, 10));
      n->setPosition(static_cast<float>(b * 12), static_cast<float>(p * 20));
      panel->addChild(n, b % 3);
      auto* l = EventListenerTouchOneByOne::create();
      l->setSwallowTouches(true);
      l->onTouchBegan = [](Touch* t, Event* e) {
        Node* target = e->getCurrentTarget();
        const Size& s = target->getContentSize();
        return Rect(0, 0, s.width, s.height).containsPoint(target->convertToNodeSpace(t->getLocation())) && false;
      };
      Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    }
  }
  EventDispatcher* d = Director::getInstance()->getEventDispatcher();
  for (auto _ : state) {
    benchmark::DoNotOptimize(d->handleTouchBegan(Vec2(320, 568)));
    d->handleTouchEnded(Vec2(320, 568));
  }
  state.counters["listeners"] = static_cast<double>(d->listenerCount());
}
BENCHMARK(BM_TouchThrough2000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
