/*
 * Runs actions that last over time: containers that step other actions, and tweens that change a
 * property of a node. Sequence and the two repeats hand the time a finished child left over to the
 * next run, so a child ending mid-frame causes no delay. Tweens record the node's state in
 * startWithTarget() and work from it in update(t), where t is the progress and 1 the end.
 * Containers retain their children until their own destructor. Since a callback may stop an action
 * during its own step, containers look at _target again after stepping a child.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Node.h"

namespace eng {
namespace {

// A negative duration counts as zero, so it can't shorten the total: 1, -2 and 0.5 add up to 1.5.
float sumDurations(const std::vector<FiniteTimeAction*>& actions) {
  float d = 0;
  for (auto* a : actions) d += std::max(0.0f, a->getDuration());
  return d;
}

float maxDuration(const std::vector<FiniteTimeAction*>& actions) {
  float d = 0;
  for (auto* a : actions) d = std::max(d, a->getDuration());
  return d;
}

// The actions given, less nulls, each retained.
std::vector<FiniteTimeAction*> retainAll(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> kept;
  for (auto* a : actions)
    if (a) {
      // Balanced by the release() in the owning container's destructor.
      a->retain();
      kept.push_back(a);
    }
  return kept;
}

// Steps `child`, an action that `owner` runs, by `t`, starting it on the
// owner's target first unless `started`.  True when the child finished within
// `t`: it is then stopped, `started` cleared and `t` holds what it left over.
// False while it runs on, or when a callback inside it stopped the owner (the
// target gone, or `started` cleared by the owner's stop()).
bool stepChild(const Action& owner, FiniteTimeAction* child, bool& started, float& t) {
  if (!started) {
    child->startWithTarget(owner.getTarget());
    started = true;
  }
  child->step(t);
  // Must come before child is looked at again: if a callback stopped the owner, stopChild() has
  // already stopped the child, and stopping it here would do so twice.
  if (!owner.getTarget() || !started) return false;
  if (!child->isDone()) return false;
  t = child->getLeftover();
  child->stop();
  started = false;
  return true;
}

void stopChild(FiniteTimeAction* child, bool& started) {
  if (!started) return;
  // Cleared before the call, so that a nested stop() returns early instead of stopping the child
  // again.
  started = false;
  child->stop();
}

// Rounds to the nearest value: 0 to 255 at t = 0.5 is 127.5 and gives 128. Callers cap t at 1,
// because a result outside 0 to 255 would not fit the cast.
uint8_t lerp8(uint8_t a, uint8_t b, float t) {
  return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

}  // namespace

// --- Sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  _actions = retainAll(actions);
  return initWithDuration(sumDurations(_actions));
}

Sequence::~Sequence() {
  for (auto* a : _actions) a->release();
}

// Only resets the bookkeeping. Each child starts when its turn comes, so it records the node's
// state as the children before it left it.
void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _index = 0;
  _currentStarted = false;
  _leftover = 0;
}

// With 0.4 to spend and a first child that leaves 0.1 over, the second child starts in this same
// call and is stepped by 0.1. What remains after the last child becomes the leftover, which for an
// empty sequence is the whole dt.
void Sequence::step(float dt) {
  _elapsed += dt;
  float t = dt;
  while (_index < _actions.size()) {
    if (!_target) return;
    if (!stepChild(*this, _actions[_index], _currentStarted, t)) return;
    ++_index;
  }
  _leftover = t;
}

void Sequence::stop() {
  // Only the child at _index can be running: earlier ones were stopped on finishing and later ones
  // were never started.
  if (_index < _actions.size()) stopChild(_actions[_index], _currentStarted);
  ActionInterval::stop();
}

// --- Spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return createAutoreleased<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  _actions = retainAll(actions);
  _finished.assign(_actions.size(), false);
  return initWithDuration(maxDuration(_actions));
}

Spawn::~Spawn() {
  for (auto* a : _actions) a->release();
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _finished.assign(_actions.size(), false);
  _started = false;
}

void Spawn::step(float dt) {
  _elapsed += dt;
  if (!_started) {
    _started = true;
    // All children start before any is stepped, so each records the node's state untouched by its
    // siblings.
    for (auto* a : _actions) a->startWithTarget(_target);
  }
  for (std::size_t i = 0; i < _actions.size(); ++i) {
    if (!_target) return;
    if (_finished[i]) continue;
    _actions[i]->step(dt);
    if (!_target) return;
    if (_actions[i]->isDone()) {
      // Marked first, so that stop() skips this child if it is reached from here on.
      _finished[i] = true;
      _actions[i]->stop();
    }
  }
}

bool Spawn::isDone() const {
  if (!_started) return _actions.empty() && _elapsed > 0;
  // all_of is true for an empty range, so a Spawn without actions is done after its first step.
  return std::all_of(_finished.begin(), _finished.end(), [](bool f) { return f; });
}

float Spawn::getLeftover() const { return ActionInterval::getLeftover(); }

void Spawn::stop() {
  if (_started)
    for (std::size_t i = 0; i < _actions.size(); ++i)
      if (!_finished[i]) {
        _finished[i] = true;
        _actions[i]->stop();
      }
  ActionInterval::stop();
}

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  // Refused before anything is retained; _inner stays null and the destructor has nothing to
  // release.
  if (!action) return false;
  _inner = action;
  _inner->retain();
  _times = times;
  // A 0.5 second action repeated 3 times lasts 1.5. With times 0 the duration is 0 and isDone() is
  // true from the start.
  return initWithDuration(std::max(0.0f, action->getDuration()) * static_cast<float>(times));
}

Repeat::~Repeat() {
  if (_inner) _inner->release();
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _count = 0;
  _innerStarted = false;
  _leftover = 0;
}

// Several rounds can finish in one call, each getting the time the last one left. _count goes up
// only when a round has finished, so an interrupted round isn't counted.
void Repeat::step(float dt) {
  _elapsed += dt;
  float t = dt;
  while (_count < _times) {
    if (!_target) return;
    if (!stepChild(*this, _inner, _innerStarted, t)) return;
    ++_count;
  }
  _leftover = t;
}

void Repeat::stop() {
  stopChild(_inner, _innerStarted);
  ActionInterval::stop();
}

// --- RepeatForever

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
  if (!action) return false;
  _inner = action;
  _inner->retain();
  // Infinity also carries into an enclosing container: a Sequence or Spawn holding this action
  // gets an infinite duration.
  return initWithDuration(std::numeric_limits<float>::infinity());
}

RepeatForever::~RepeatForever() {
  if (_inner) _inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _innerStarted = false;
}

void RepeatForever::step(float dt) {
  _elapsed += dt;
  float t = dt;
  // A body shorter than the frame runs several times; one that takes no
  // time at all runs once a frame, so it can never spin.
  for (int rounds = 0; rounds < 1000; ++rounds) {
    if (!_target) return;
    if (!stepChild(*this, _inner, _innerStarted, t)) return;
    // With no time left, the next round waits for the next step instead of starting with nothing
    // to spend.
    if (_inner->getDuration() <= 0 || t <= 0) return;
  }
}

void RepeatForever::stop() {
  stopChild(_inner, _innerStarted);
  ActionInterval::stop();
}

// --- DelayTime

DelayTime* DelayTime::create(float d) { return createAutoreleased<DelayTime>(d); }

// --- movement

MoveBy* MoveBy::create(float d, const Vec2& delta) { return createAutoreleased<MoveBy>(d, delta); }

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Both begin equal, so the first update() sees a difference only if something else has moved the
  // node since.
  _start = _previous = target->getPosition();
}

void MoveBy::update(float t) {
  if (!_target) return;
  // Moves made meanwhile by others (a second move, a jump, a drag) carry
  // over instead of being overwritten, so several moves on one node add up.
  _start += _target->getPosition() - _previous;
  // From 10 with a delta of 100, t = 0.25 gives 35. If the node is then pushed to 40, _start
  // becomes 15 and t = 0.5 gives 65.
  _previous = t >= 1 ? _start + _delta : _start + _delta * t;
  _target->setPosition(_previous);
}

MoveTo* MoveTo::create(float d, const Vec2& position) { return createAutoreleased<MoveTo>(d, position); }

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Worked out once, at the start. A push of 5 from elsewhere during the move therefore makes the
  // node end 5 away from _end.
  _delta = _end - _start;
}

JumpBy* JumpBy::create(float d, const Vec2& delta, float height, int jumps) {
  return createAutoreleased<JumpBy>(d, delta, height, jumps);
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _start = _previous = target->getPosition();
}

void JumpBy::update(float t) {
  if (!_target) return;
  const int jumps = std::max(1, _jumps);
  // Progress within the current arc, from 0 up to 1. With 2 jumps, t = 0.25 gives 0.5, the top of
  // the first arc, and t = 0.5 gives 0, back on the ground.
  const float frac = std::fmod(t * static_cast<float>(jumps), 1.0f);
  // 4 * frac * (1 - frac) peaks at 1 when frac is 0.5, so the arc reaches exactly _height.
  const float lift = t >= 1 ? 0 : _height * 4 * frac * (1 - frac);
  _start += _target->getPosition() - _previous;  // as MoveBy: moves add up
  // The lift is part of _previous; left out, the next update would take it for a move made by
  // others and add it to _start.
  _previous = (t >= 1 ? _start + _delta : _start + _delta * t) + Vec2(0, lift);
  _target->setPosition(_previous);
}

JumpTo* JumpTo::create(float d, const Vec2& position, float height, int jumps) {
  return createAutoreleased<JumpTo>(d, position, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  _delta = _end - _start;
}

// --- scale and rotation

ScaleTo* ScaleTo::create(float d, float sx, float sy) { return createAutoreleased<ScaleTo>(d, sx, sy); }

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _startX = target->getScaleX();
  _startY = target->getScaleY();
}

// Writes absolute values, so unlike with MoveBy, scale changes made by others meanwhile are
// overwritten.
void ScaleTo::update(float t) {
  if (!_target) return;
  if (t >= 1) {
    _target->setScaleX(_endX);
    _target->setScaleY(_endY);
    return;
  }
  _target->setScaleX(_startX + (_endX - _startX) * t);
  _target->setScaleY(_startY + (_endY - _startY) * t);
}

ScaleBy* ScaleBy::create(float d, float sx, float sy) { return createAutoreleased<ScaleBy>(d, sx, sy); }

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Needs the start scale the base call has just recorded. The factor is kept apart from the end
  // value, so a restart multiplies anew: factor 1.5 takes 2 to 3, then 3 to 4.5.
  _endX = _startX * _factorX;
  _endY = _startY * _factorY;
}

RotateBy* RotateBy::create(float d, float delta) { return createAutoreleased<RotateBy>(d, delta); }

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _start = target->getRotation();
}

void RotateBy::update(float t) {
  if (_target) _target->setRotation(_start + _delta * t);
}

RotateTo* RotateTo::create(float d, float degrees) { return createAutoreleased<RotateTo>(d, degrees); }

void RotateTo::startWithTarget(Node* target) {
  RotateBy::startWithTarget(target);
  // From 350 to 10 the difference is -340, which becomes a turn of 20; from 10 to 350 it is 340,
  // which becomes -20. Exactly half a turn keeps its sign.
  float diff = std::fmod(_end - _start, 360.0f);
  if (diff > 180) diff -= 360;
  if (diff < -180) diff += 360;
  _delta = diff;
}

void RotateTo::update(float t) {
  // Land on the asked angle itself, not an equivalent one a turn away.
  if (t >= 1 && _target) _target->setRotation(_end);
  else RotateBy::update(t);
}

// --- look

FadeTo* FadeTo::create(float d, uint8_t opacity) { return createAutoreleased<FadeTo>(d, opacity); }

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _start = target->getOpacity();
  // A fade is of the whole thing shown: a board fades with its digits, a
  // pop-up with its buttons.  Plain setOpacity stays the node's own.
  target->setCascadeOpacityEnabled(true);
}

void FadeTo::update(float t) {
  if (_target) _target->setOpacity(lerp8(_start, _end, std::min(1.0f, t)));
}

// Starts from the node's current opacity, not from 0, so a node already at 255 shows no change.
FadeIn* FadeIn::create(float d) { return createAutoreleased<FadeIn>(d, static_cast<uint8_t>(255)); }
FadeOut* FadeOut::create(float d) { return createAutoreleased<FadeOut>(d, static_cast<uint8_t>(0)); }

TintTo* TintTo::create(float d, uint8_t r, uint8_t g, uint8_t b) {
  return createAutoreleased<TintTo>(d, Color3B(r, g, b));
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _start = target->getColor();
}

void TintTo::update(float t) {
  if (!_target) return;
  t = std::min(1.0f, t);
  _target->setColor(Color3B(lerp8(_start.r, _end.r, t), lerp8(_start.g, _end.g, t), lerp8(_start.b, _end.b, t)));
}

Blink* Blink::create(float d, int times) { return createAutoreleased<Blink>(d, times); }

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _originalVisible = target->isVisible();
}

void Blink::update(float t) {
  if (!_target) return;
  if (t >= 1) {
    _target->setVisible(_originalVisible);
    return;
  }
  const float slice = 1.0f / static_cast<float>(std::max(1, _times));
  // Each slice is hidden in its first half and shown in its second. With 2 times a slice is 0.5,
  // so the node is hidden up to t = 0.25 and shown just after.
  _target->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
  // Also covers a blink stopped halfway, which could otherwise leave the node hidden. It comes
  // before the base stop() because it still needs _target.
  if (_target) _target->setVisible(_originalVisible);
  ActionInterval::stop();
}

}  // namespace eng
