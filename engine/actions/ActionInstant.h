/*
 * Declares actions that act at once instead of over a duration. Settings given at creation are
 * stored by init() and read later, when execute() acts. Since execute() leaves them in place,
 * running an action again applies the same effect again.
 */
#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace eng {

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> fn);
  // An empty function is accepted here; execute() then returns without doing anything.
  bool init(std::function<void()> fn) { _fn = std::move(fn); return true; }

 protected:
  void execute() override;
  std::function<void()> _fn;
};

// A callback that receives the node the action runs on.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> fn);
  bool init(std::function<void(Node*)> fn) { _fn = std::move(fn); return true; }

 protected:
  void execute() override;
  std::function<void(Node*)> _fn;
};

// Mirrors a sprite horizontally (or vertically).
class FlipX : public ActionInstant {
 public:
  static FlipX* create(bool flipped);
  bool init(bool flipped) { _flipped = flipped; return true; }

 protected:
  void execute() override;
  // The state to set, not a toggle: running FlipX with true twice leaves the sprite mirrored.
  bool _flipped = false;
};

class FlipY : public ActionInstant {
 public:
  static FlipY* create(bool flipped);
  bool init(bool flipped) { _flipped = flipped; return true; }

 protected:
  void execute() override;
  bool _flipped = false;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }

 protected:
  void execute() override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }

 protected:
  void execute() override;
};

// Takes the node out of its parent (with clean-up by default).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup) { _cleanup = cleanup; return true; }

 protected:
  void execute() override;
  // Passed on unchanged when execute() removes the node from its parent.
  bool _cleanup = true;
};

}  // namespace eng
