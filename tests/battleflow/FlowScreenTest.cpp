/*
 * Runs a new empty scene and returns it for later comparison.
 */
#include "FlowScreenTest.h"

namespace flowtest {

eng::Scene* FlowScreenTest::freshScene() {
  eng::Scene* s = eng::Scene::create();
  host->runScene(s);
  return s;
}

}  // namespace flowtest
