#include "engine/platform/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/Scheduler.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace eng {

Director* Director::getInstance() {
  // Never destroyed: nodes still alive at exit unregister themselves from
  // its services in their destructors, whatever the order of static teardown.
  static Director* instance = new Director();
  return instance;
}

Director::Director()
    : _dispatcher(std::make_unique<EventDispatcher>()),
      _actions(std::make_unique<ActionManager>()),
      _scheduler(std::make_unique<Scheduler>()) {}

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (_running) {
    replaceScene(scene);
    return;
  }
  _ended = false;
  _running = scene;
  scene->onEnter();
  markSceneChanged();
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (scene == _running.get()) {
    // Taking the running scene down and up again would strip its own
    // actions and listeners; it is already where it was asked to be.
    _next = nullptr;
    return;
  }
  if (!_running) _ended = false;
  _next = scene;
}

void Director::applyPendingScene() {
  if (!_next) return;
  RefPtr<Scene> next = _next;
  _next = nullptr;
  RefPtr<Scene> old = _running;
  _running = next;
  if (old) {
    old->onExit();
    old->cleanup();
  }
  next->onEnter();
  markSceneChanged();
  // `old` goes out of scope here: the last reference of a scene nobody else
  // holds, so its destructors run now.
}

void Director::mainLoop(float dt) {
  if (_paused || !_animating) {
    AutoreleasePool::getInstance()->clear();
    return;
  }
  _lastDt = dt;
  ++_frames;
  _totalTime += dt;
  _scheduler->update(dt);
  _actions->update(dt);
  applyPendingScene();
  drawSceneIfChanged();
  _scheduler->runAfterFrameShown();
  AutoreleasePool::getInstance()->clear();
}

void Director::drawScene() {
  if (!_renderer) return;
  _renderer->beginFrame(_clearColor);
  if (_running) _running->visit(*_renderer, AffineTransform::IDENTITY, 255, Color3B::WHITE);
  _renderer->endFrame();
  // Taken after the drawing: what a draw itself settles (a label's letter
  // pictures) is in this picture.
  _drawnRevision = sceneRevision();
  _frameValid = true;
  ++_drawnFrames;
}

void Director::drawSceneIfChanged() {
  if (!_renderer) return;
  if (_frameValid && _drawnRevision == sceneRevision() && _renderer->keepsLastFrame()) {
    ++_keptFrames;
    return;
  }
  drawScene();
}

void Director::end() {
  _next = nullptr;
  if (_running) {
    RefPtr<Scene> old = _running;
    _running = nullptr;
    old->onExit();
    old->cleanup();
    markSceneChanged();
  }
  _ended = true;
}

void Director::resetForTests() {
  end();
  AutoreleasePool::getInstance()->clear();
  _actions->removeAllActions();
  _scheduler->removeAll();
  _dispatcher->removeAllEventListeners();
  AutoreleasePool::getInstance()->clear();
  _designSize = Size(640, 1136);
  _animationInterval = 1.0 / 60;
  _paused = false;
  _animating = true;
  _ended = false;
  _renderer = nullptr;
  _frameValid = false;
  _drawnFrames = 0;
  _keptFrames = 0;
  _frames = 0;
  _totalTime = 0;
  _lastDt = 0;
  NotificationCenter::getInstance()->removeAll();
}

}  // namespace eng
