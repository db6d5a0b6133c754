#include "FlowScreenTest.h"

#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"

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

std::string FlowScreenTest::standInTitle() {
  auto* l = dynamic_cast<eng::Label*>(host->find("standintitle"));
  return l ? l->getString() : "";
}

}  // namespace flowtest
