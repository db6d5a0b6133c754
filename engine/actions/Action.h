#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

// Something that changes a node over time.  Timing contract (the game paces
// everything with chains of these, so it must be exact and predictable):
//  - runAction only starts an action; nothing of it happens until the next
//    frame's update, so callbacks never run re-entrantly inside the caller;
//  - each frame advances the elapsed time by that frame's dt, and an action
//    ends on the first frame whose elapsed time reaches its duration, which
//    makes a zero (or negative) duration end on the first frame it is stepped
//    and a 0-second delay end on the next frame;
//  - inside a sequence the time left over by a finished step goes on to the
//    next one in the same frame, so a callback after a delay fires on the
//    first frame with elapsed >= delay.
class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  virtual bool isDone() const = 0;
  // Binds the action to its node and captures the starting state.
  virtual void startWithTarget(Node* target) { _target = target; }
  // Ends the action where it is; the target is forgotten.
  virtual void stop() { _target = nullptr; }
  // Advances by dt seconds.
  virtual void step(float dt) = 0;
  // Applies progress t in [0, 1].
  virtual void update(float t) { (void)t; }

  Node* getTarget() const { return _target; }
  int getTag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }

 protected:
  Node* _target = nullptr;
  int _tag = INVALID_TAG;
};

// An action with a known duration.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return _duration; }
  void setDuration(float d) { _duration = d; }
  // Time of the last step that the action did not need because it ended
  // part-way through it; handed on to what follows in a sequence.
  virtual float getLeftover() const = 0;

 protected:
  float _duration = 0;
};

// Spans time: progress elapsed / duration.
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float d);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  float getLeftover() const override;
  float getElapsed() const { return static_cast<float>(_elapsed); }

  // Slack for accumulated rounding: N frames of 1/60 s reach N/60 s.
  static constexpr double kTimeSlack = 1e-5;

 protected:
  double _elapsed = 0;
};

// Happens in one step.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return _done; }
  float getLeftover() const override { return _leftover; }

 protected:
  // The instant's effect; runs once.
  virtual void execute() = 0;
  bool _done = false;
  float _leftover = 0;
};

}  // namespace eng
