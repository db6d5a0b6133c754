#include "FlowScreenTest.h"

#include "engine/platform/NotificationCenter.h"

namespace flowtest {

void FlowScreenTest::TearDown() {
  eng::NotificationCenter::getInstance()->removeAllObservers(this);
  _heard.clear();
  GameTest::TearDown();
}

eng::Scene* FlowScreenTest::freshScene() {
  eng::Scene* s = eng::Scene::create();
  host->runScene(s);
  return s;
}

void FlowScreenTest::listen(const std::string& name) {
  eng::NotificationCenter::getInstance()->addObserver(
      this, [this, name](const eng::Value* v) { _heard[name].push_back(v ? v->asString() : ""); }, name);
}

}  // namespace flowtest
