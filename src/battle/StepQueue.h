#pragma once

// The battle's own queue of timed steps on a clock of its own.  A step is
// due at the clock time it was scheduled plus its delay; steps due at the
// same time run in the order they were scheduled, and a step scheduled with
// no delay runs after the step that scheduled it.  Animated, the clock is
// moved by the frames; headless, the queue is drained at once; the order is
// the same either way, so a seeded battle is the same battle.

#include <cstdint>
#include <vector>

#include "src/battle/BattleTypes.h"

namespace battle {

enum class StepKind : uint8_t {
  RunTurn,         // next actor
  NewRound,        // runTheBattleNewTurn
  ShowResult,      // showBattleResult(flag)
  RageChange,      // changeNuqiForPosTarget(a, value, flag, false)
  RunSkill,        // runSkill(value, a, b, flag)
  RunPuGong,       // runPuGong(a, b, flag)
  PuGongAttack,    // runPuGongAttack(value, a, b, flag)
  SkillAttack,     // runSkillAttack of each record of batch, (a, b, flag)
  FigureRemoved,   // the fallen unit's figure is gone (a, flag)
  NewWave,         // runZhanXiangYangNewBattle
  WaveEnemies,     // setUpEnemyData of a later wave
  StoryNext,       // the story battle is over: its next step
};

struct Step {
  StepKind kind = StepKind::RunTurn;
  // Steps of the layer stop when a battle ends; a figure's own steps
  // (its removal after a fall) do not.
  bool onLayer = true;
  bool flag = false;
  int a = 0, b = 0;
  int64_t value = 0;
  uint32_t batch = 0;
};

class StepQueue {
 public:
  double now() const { return now_; }
  bool empty() const { return heap_.empty(); }
  size_t size() const { return heap_.size(); }
  // The step that would run next; only valid when not empty.
  const Step& peek() const { return pool_[heap_.front().slot]; }

  void schedule(double delay, const Step& step);
  // Takes the earliest step due at or before `until`, moving the clock to
  // its time; false when none is due.
  bool popDue(double until, Step& out);
  // Takes the earliest step whatever its time.
  bool popNext(Step& out);
  void advanceTo(double t) {
    if (t > now_) now_ = t;
  }
  // Drops every step of the layer; figure steps stay.
  void stopLayerSteps();
  void clear() {
    heap_.clear();
    pool_.clear();
    free_.clear();
    now_ = 0;
  }

 private:
  // The heap orders small keys; the steps themselves stay put in a pool.
  struct Key {
    double due;
    uint64_t seq;
    uint32_t slot;
  };
  void release(uint32_t slot) { free_.push_back(slot); }
  std::vector<Key> heap_;
  std::vector<Step> pool_;
  std::vector<uint32_t> free_;
  double now_ = 0;
  uint64_t nextSeq_ = 0;
};

}  // namespace battle
