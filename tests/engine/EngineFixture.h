#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "host/headless/HeadlessHost.h"

namespace enginetest {

// A clean engine with an empty running scene.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = eng::Scene::create();
    host.runScene(scene);
  }

  eng::headless::HeadlessHost host;
  eng::Scene* scene = nullptr;
};

// Counts its own destruction, so tests can see when a node really dies.
class Probe : public eng::Node {
 public:
  static Probe* create(int* deaths) {
    auto* p = eng::createAutoreleased<Probe>();
    p->_deaths = deaths;
    return p;
  }
  ~Probe() override {
    if (_deaths) ++*_deaths;
  }
  std::string label = "alive";

 private:
  int* _deaths = nullptr;
};

}  // namespace enginetest
