#pragma once

// The battle's own queue of timed steps on a clock of its own.  A step is
// due at the clock time it was scheduled plus its delay; steps due at the
// same time run in the order they were scheduled, and a step scheduled with
// no delay runs after the step that scheduled it.  Animated, the clock is
// moved by the frames; headless, the queue is drained at once; the order is
// the same either way, so a seeded battle is the same battle.
//
// Many steps have no delay (a round's first turn, a rage skill's cast), so
// those wait in a plain first-in-first-out list beside the timed ones; both
// hold (due, scheduling number) and the smaller pair goes first, which is
// the order one queue of everything would give.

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
  uint32_t batch = 0;  // before value: a step packs into 24 bytes
  int64_t value = 0;
};

class StepQueue {
 public:
  StepQueue() {
    // A battle has a handful of steps waiting at any time.
    timed_.reserve(16);
    ready_.reserve(16);
  }
  double now() const { return now_; }
  bool empty() const { return timed_.empty() && readyCount() == 0; }
  size_t size() const { return timed_.size() + readyCount(); }
  // The step that would run next; only valid when not empty.
  const Step& peek() const { return readyFirst() ? ready_[head_].step : timed_.back().step; }

  void schedule(double delay, const Step& step) { add(delay) = step; }
  // Schedules a default step and hands it back to be filled in where it
  // waits (no copy of a step just built).
  Step& add(double delay);
  // Takes the next step if it is due at or before `until`, moving the clock
  // to its time; false when none is due.  A step of no delay scheduled at or
  // after the scheduling number `heldFrom` is not taken either (see
  // heldBack): an animated frame leaves the steps its own steps asked for
  // without delay to the next frame.
  bool popDue(double until, Step& out, uint64_t heldFrom = UINT64_MAX);
  // Takes the next step whatever its time.
  bool popNext(Step& out) {
    if (readyFirst()) {
      takeReady(out);
      return true;
    }
    if (timed_.empty()) return false;
    takeTimed(out);
    return true;
  }
  // Whether the next step is one of no delay scheduled at or after `heldFrom`.
  bool heldBack(uint64_t heldFrom) const { return readyFirst() && ready_[head_].seq >= heldFrom; }
  // The scheduling number the next scheduled step gets.
  uint64_t nextSeq() const { return nextSeq_; }
  void advanceTo(double t) {
    if (t > now_) now_ = t;
  }
  // Drops every step of the layer; figure steps stay.
  void stopLayerSteps();
  void clear() {
    timed_.clear();
    ready_.clear();
    head_ = 0;
    now_ = 0;
  }

 private:
  // A step waiting for its time or for its turn.
  struct Entry {
    double due;
    uint64_t seq;
    Step step;
  };
  size_t readyCount() const { return ready_.size() - head_; }
  // Whether the next step in order is the front of the list of no delay.
  bool readyFirst() const {
    if (readyCount() == 0) return false;
    if (timed_.empty()) return true;
    const Entry& r = ready_[head_];
    const Entry& k = timed_.back();
    return r.due != k.due ? r.due < k.due : r.seq < k.seq;
  }
  void takeReady(Step& out) {
    const Entry& e = ready_[head_];
    out = e.step;
    advanceTo(e.due);
    if (++head_ == ready_.size()) {
      ready_.clear();
      head_ = 0;
    } else if (head_ >= 64 && head_ * 2 >= ready_.size()) {
      dropTakenReady();
    }
  }
  void takeTimed(Step& out) {
    const Entry& e = timed_.back();
    out = e.step;
    advanceTo(e.due);
    timed_.pop_back();
  }
  void dropTakenReady();
  // Timed steps, latest first: only a few wait at any time, so keeping
  // them sorted costs less than a heap, and the next one is at the back.
  std::vector<Entry> timed_;
  std::vector<Entry> ready_;  // taken from head_ on
  size_t head_ = 0;
  double now_ = 0;
  uint64_t nextSeq_ = 0;
};

// Inline: every step of a battle is scheduled through here, and inlined
// into the caller the default step and the fields it is filled with merge.
inline Step& StepQueue::add(double delay) {
  const uint64_t seq = nextSeq_++;
  if (!(delay > 0)) {
    Entry& e = ready_.emplace_back();
    e.due = now_;
    e.seq = seq;
    return e.step;
  }
  const double due = now_ + delay;
  // Steps due no later than this one were scheduled before it and run
  // first: it goes in front of them.  Only a few wait, so they are moved
  // up by hand rather than through a general insert.
  timed_.emplace_back();
  size_t at = timed_.size() - 1;
  while (at > 0 && timed_[at - 1].due <= due) {
    timed_[at] = timed_[at - 1];
    --at;
  }
  Entry& e = timed_[at];
  e.due = due;
  e.seq = seq;
  e.step = Step{};
  return e.step;
}

}  // namespace battle
