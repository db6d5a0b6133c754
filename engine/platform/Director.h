#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneRevision.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

// Runs the frames.  The host owns time: it calls mainLoop(dt) once a frame
// with the frame's duration, so tests and the headless host step exactly.
//
// A frame: queued frame-thread work and per-frame updates, then actions,
// then a pending scene switch, then drawing (when a renderer is set), then
// the work waiting for the frame to be shown, then the autorelease pool is
// drained.  While paused (or stopped) a frame does
// nothing but drain the pool.
class Director {
 public:
  static Director* getInstance();

  // Design size, stretched to the screen: visible size = design size,
  // visible origin (0, 0).
  void setDesignSize(const Size& size) { assignMarking(_designSize, size); }
  void setDesignResolutionSize(float w, float h) { setDesignSize(Size(w, h)); }
  const Size& getVisibleSize() const { return _designSize; }
  const Size& getWinSize() const { return _designSize; }
  Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

  void setAnimationInterval(double seconds) { _animationInterval = seconds; }
  double getAnimationInterval() const { return _animationInterval; }

  // Makes `scene` the running scene now; when one already runs, the same as
  // replaceScene.
  void runWithScene(Scene* scene);
  // Switches at the end of the current frame, so it is safe from inside any
  // touch, notification or action callback.  The old scene then exits, is
  // cleaned up (actions stopped, listeners dropped) and released.  A later
  // call in the same frame wins; asking for the running scene itself keeps
  // it as it is.
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return _running.get(); }
  Scene* getPendingScene() const { return _next.get(); }

  void pause() { _paused = true; }
  void resume() { _paused = false; }
  bool isPaused() const { return _paused; }
  // Going to the background: no frames at all until startAnimation.
  void stopAnimation() { _animating = false; }
  void startAnimation() { _animating = true; }
  bool isAnimating() const { return _animating; }

  // One frame of dt seconds; the no-argument form uses the animation interval.
  void mainLoop(float dt);
  void mainLoop() { mainLoop(static_cast<float>(_animationInterval)); }
  void step(float dt) { mainLoop(dt); }
  // Draws the running scene with the renderer, if there is one, whatever
  // changed.
  void drawScene();
  // What a frame does: draws only when something changed since the
  // renderer's last frame, or when the renderer cannot keep its picture.
  void drawSceneIfChanged();
  // The host's picture was lost (an exposed or resized window): the next
  // frame draws in full, and shows all of it.
  void invalidateFrame() {
    _frameValid = false;
    if (_renderer) _renderer->forgetLastFrame();
  }
  // Frames that drew and frames that kept the last picture (for tests and
  // benchmarks).
  uint64_t getDrawnFrames() const { return _drawnFrames; }
  uint64_t getKeptFrames() const { return _keptFrames; }

  void setRenderer(Renderer* renderer) {
    _renderer = renderer;
    _frameValid = false;
  }
  Renderer* getRenderer() const { return _renderer; }
  void setClearColor(const Color4B& c) {
    if (!(c == _clearColor)) markSceneChanged();
    _clearColor = c;
  }

  EventDispatcher* getEventDispatcher() const { return _dispatcher.get(); }
  ActionManager* getActionManager() const { return _actions.get(); }
  Scheduler* getScheduler() const { return _scheduler.get(); }

  uint64_t getTotalFrames() const { return _frames; }
  // Sum of the dt of every frame run: the game's frame clock.
  double getTotalTime() const { return _totalTime; }
  float getDeltaTime() const { return _lastDt; }

  // Takes the running scene down (exit, clean-up, release).
  void end();
  bool isEnded() const { return _ended; }
  // Back to the state of a fresh process: no scene, no actions, listeners,
  // updates or pooled objects, default settings.
  void resetForTests();

 private:
  Director();
  void applyPendingScene();

  Size _designSize{640, 1136};
  double _animationInterval = 1.0 / 60;
  RefPtr<Scene> _running;
  RefPtr<Scene> _next;
  bool _paused = false;
  bool _animating = true;
  bool _ended = false;
  Renderer* _renderer = nullptr;
  Color4B _clearColor{0, 0, 0, 255};
  std::unique_ptr<EventDispatcher> _dispatcher;
  std::unique_ptr<ActionManager> _actions;
  std::unique_ptr<Scheduler> _scheduler;
  uint64_t _frames = 0;
  double _totalTime = 0;
  float _lastDt = 0;
  // What the renderer's picture shows: the scene at this revision, when
  // valid.
  bool _frameValid = false;
  uint64_t _drawnRevision = 0;
  uint64_t _drawnFrames = 0;
  uint64_t _keptFrames = 0;
};

}  // namespace eng
