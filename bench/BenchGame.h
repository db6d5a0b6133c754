#pragma once

// What a screen benchmark runs in: a headless host, a fresh encrypted save
// with a new player (its first day begun), the shipped tables; and the loop
// that measures building one screen.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "host/headless/HeadlessHost.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/rules/GameDataHelper.h"

struct BenchGame {
  eng::headless::HeadlessHost host;
  int player = 0;
  BenchGame() {
    DataBaseHelper::openDataBase(host.writableDir() + "/gamedata.db", "abcdefg12345678");
    FirstRun::createTables();
    player = FirstRun::createPlayer(
        [](int id, const std::string& now) { GameDataHelper::resetDataRecordToNewDay(id, now); });
    loadLongLivedTables();
  }
  ~BenchGame() {
    DataBaseHelper::closeDB();
    resetLongLivedTables();
  }
  // Writes one column of the player's row.
  void setPlayer(const std::string& column, const std::string& value) {
    DataBaseHelper::executeStatement("update TAaaA set " + column + "=" + value + " where id=" + std::to_string(player));
  }
  // Measures opening a screen: `makeScene` builds its scene, which runs and
  // draws its first frame; leaving it and what it left for the pool are
  // outside the timing.
  template <class MakeScene>
  void measureOpens(benchmark::State& state, MakeScene&& makeScene) {
    for (auto _ : state) {
      host.runScene(makeScene());
      host.step();
      state.PauseTiming();
      host.runScene(eng::Scene::create());
      host.step();
      eng::AutoreleasePool::getInstance()->clear();
      state.ResumeTiming();
    }
  }
  // Measures `make` (a screen's create()) over a running empty scene; what
  // each build leaves for the pool is dropped outside the timing.
  template <class Make>
  void measureBuilds(benchmark::State& state, Make&& make) {
    host.runScene(eng::Scene::create());
    for (auto _ : state) {
      benchmark::DoNotOptimize(make());
      state.PauseTiming();
      eng::AutoreleasePool::getInstance()->clear();
      state.ResumeTiming();
    }
  }
};
