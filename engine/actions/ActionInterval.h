#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

// The actions of a create(a, b, c, nullptr) call, up to the first null.
template <class... A>
std::vector<FiniteTimeAction*> actionList(A... actions) {
  std::vector<FiniteTimeAction*> list;
  bool ended = false;
  auto add = [&](FiniteTimeAction* a) {
    if (!a) ended = true;
    if (!ended) list.push_back(a);
  };
  (add(actions), ...);
  return list;
}

// Runs its actions one after another.  create(a, b, c, nullptr) stops at the
// first null, as callers end the list with one.
class Sequence : public ActionInterval {
 public:
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  template <class... A>
  static Sequence* create(A... actions) {
    return create(actionList(actions...));
  }
  static Sequence* createWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b) {
    return create(std::vector<FiniteTimeAction*>{a, b});
  }
  ~Sequence() override;
  bool init(const std::vector<FiniteTimeAction*>& actions);

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool isDone() const override { return _index >= _actions.size(); }
  float getLeftover() const override { return _leftover; }

 private:
  std::vector<FiniteTimeAction*> _actions;  // retained
  std::size_t _index = 0;
  bool _currentStarted = false;
  float _leftover = 0;
};

// Runs its actions side by side; done when the longest is.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  template <class... A>
  static Spawn* create(A... actions) {
    return create(actionList(actions...));
  }
  ~Spawn() override;
  bool init(const std::vector<FiniteTimeAction*>& actions);

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool isDone() const override;
  float getLeftover() const override;

 private:
  std::vector<FiniteTimeAction*> _actions;  // retained
  std::vector<bool> _finished;
  bool _started = false;
};

class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  ~Repeat() override;
  bool init(FiniteTimeAction* action, unsigned times);

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool isDone() const override { return _count >= _times; }
  float getLeftover() const override { return _leftover; }

 private:
  FiniteTimeAction* _inner = nullptr;
  unsigned _times = 0, _count = 0;
  bool _innerStarted = false;
  float _leftover = 0;
};

// Restarts its action for as long as it runs; never done.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(FiniteTimeAction* action);
  ~RepeatForever() override;
  bool init(FiniteTimeAction* action);

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool isDone() const override { return false; }
  float getLeftover() const override { return 0; }
  FiniteTimeAction* getInnerAction() const { return _inner; }

 private:
  FiniteTimeAction* _inner = nullptr;
  bool _innerStarted = false;
};

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float d);
  bool init(float d) { return initWithDuration(d); }
};

// Moves relative to where the node is: a move made meanwhile by something
// else (another action, the game) adds to it rather than being undone.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float d, const Vec2& delta);
  bool init(float d, const Vec2& delta) { _delta = delta; return initWithDuration(d); }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 _delta, _start, _previous;
};

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float d, const Vec2& position);
  bool init(float d, const Vec2& position) { _end = position; return initWithDuration(d); }
  void startWithTarget(Node* target) override;

 private:
  Vec2 _end;
};

// A parabolic hop: `jumps` arcs of the given height while moving by delta.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float d, const Vec2& delta, float height, int jumps);
  bool init(float d, const Vec2& delta, float height, int jumps) {
    _delta = delta; _height = height; _jumps = jumps;
    return initWithDuration(d);
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 _delta, _start, _previous;
  float _height = 0;
  int _jumps = 1;
};

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float d, const Vec2& position, float height, int jumps);
  bool init(float d, const Vec2& position, float height, int jumps) {
    _end = position; _height = height; _jumps = jumps;
    return initWithDuration(d);
  }
  void startWithTarget(Node* target) override;

 private:
  Vec2 _end;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float d, float s) { return create(d, s, s); }
  static ScaleTo* create(float d, float sx, float sy);
  bool init(float d, float sx, float sy) { _endX = sx; _endY = sy; return initWithDuration(d); }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float _startX = 1, _startY = 1, _endX = 1, _endY = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float d, float s) { return create(d, s, s); }
  static ScaleBy* create(float d, float sx, float sy);
  bool init(float d, float sx, float sy) { _factorX = sx; _factorY = sy; return initWithDuration(d); }
  void startWithTarget(Node* target) override;

 private:
  float _factorX = 1, _factorY = 1;
};

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float d, float deltaDegrees);
  bool init(float d, float delta) { _delta = delta; return initWithDuration(d); }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float _start = 0, _delta = 0;
};

// Turns the short way round to the given angle.
class RotateTo : public RotateBy {
 public:
  static RotateTo* create(float d, float degrees);
  bool init(float d, float degrees) { _end = degrees; return initWithDuration(d); }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float _end = 0;
};

// Fades the node and, from its start on, everything below it: the action
// switches cascading opacity on for its node.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float d, uint8_t opacity);
  bool init(float d, uint8_t opacity) { _end = opacity; return initWithDuration(d); }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  uint8_t _start = 255, _end = 255;
};

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float d);
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float d);
};

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float d, uint8_t r, uint8_t g, uint8_t b);
  static TintTo* create(float d, const Color3B& c) { return create(d, c.r, c.g, c.b); }
  bool init(float d, const Color3B& c) { _end = c; return initWithDuration(d); }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Color3B _start, _end;
};

// Toggles visibility `times` times over the duration, then restores it.
class Blink : public ActionInterval {
 public:
  static Blink* create(float d, int times);
  bool init(float d, int times) { _times = times; return initWithDuration(d); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  int _times = 1;
  bool _originalVisible = true;
};

}  // namespace eng
