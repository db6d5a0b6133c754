/*
 * Carries out one-shot effects on a node: calling a function, mirroring a sprite, switching
 * visibility or leaving the parent. create() returns an autoreleased object, and execute() applies
 * the whole effect in one call. The callback actions skip an empty function, while the others do
 * nothing without a target.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) { return createAutoreleased<CallFunc>(std::move(fn)); }

void CallFunc::execute() {
  if (!_fn) return;
  // The callback may stop this very action (and so release it); run a copy.
  RefPtr<CallFunc> keep(this);
  auto fn = _fn;
  fn();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
  return createAutoreleased<CallFuncN>(std::move(fn));
}

void CallFuncN::execute() {
  if (!_fn) return;
  RefPtr<CallFuncN> keep(this);
  auto fn = _fn;
  fn(_target);
}

FlipX* FlipX::create(bool flipped) { return createAutoreleased<FlipX>(flipped); }
void FlipX::execute() {
  // dynamic_cast gives null for a null target as well as for a node that is no Sprite, so one test
  // covers both.
  if (auto* s = dynamic_cast<Sprite*>(_target)) s->setFlippedX(_flipped);
}

FlipY* FlipY::create(bool flipped) { return createAutoreleased<FlipY>(flipped); }
void FlipY::execute() {
  if (auto* s = dynamic_cast<Sprite*>(_target)) s->setFlippedY(_flipped);
}

Show* Show::create() { return createAutoreleased<Show>(); }
void Show::execute() {
  if (_target) _target->setVisible(true);
}

Hide* Hide::create() { return createAutoreleased<Hide>(); }
void Hide::execute() {
  if (_target) _target->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }
void RemoveSelf::execute() {
  if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

}  // namespace eng
