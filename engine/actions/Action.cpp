/*
 * Turns frame times into progress for timed actions and into one execute() per start for instant
 * ones.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float d) {
  _duration = d;
  _elapsed = 0;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  _elapsed = 0;
}

bool ActionInterval::isDone() const { return _elapsed + kTimeSlack >= static_cast<double>(_duration); }

void ActionInterval::step(float dt) {
  _elapsed += static_cast<double>(dt);
  float t = 1;
  // Progress stays 1 for a zero or negative duration, which must not reach the division, and for
  // the finishing step.
  if (_duration > 0 && !isDone()) t = std::clamp(static_cast<float>(_elapsed / _duration), 0.0f, 1.0f);
  update(t);
}

float ActionInterval::getLeftover() const {
  // A negative duration counts as 0, so the leftover cannot exceed the elapsed time; 0.75 s
  // elapsed of 0.5 leaves 0.25.
  return static_cast<float>(std::max(0.0, _elapsed - static_cast<double>(std::max(0.0f, _duration))));
}

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  _done = false;
  _leftover = 0;
}

void ActionInstant::step(float dt) {
  if (_done) return;
  _done = true;
  _leftover = dt;
  execute();
}

}  // namespace eng
