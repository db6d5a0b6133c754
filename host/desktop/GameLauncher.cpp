/*
 * Forwards launch, background and foreground to the application object when its header is found at
 * compile time, and otherwise drives the Director and the audio engine directly around an empty
 * scene. The _background flag pairs the two moves, so a repeated call in either direction does
 * nothing.
 */
#include "host/desktop/GameLauncher.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

#if __has_include("src/app/AppDelegate.h")
#include "src/app/AppDelegate.h"
#define WUXIA_HAVE_APP_DELEGATE 1
#endif

struct GameLauncher::Impl {
#ifdef WUXIA_HAVE_APP_DELEGATE
  AppDelegate app;
#endif
};

GameLauncher::GameLauncher() : _impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
GameLauncher::~GameLauncher() = default;

bool GameLauncher::launch() {
#ifdef WUXIA_HAVE_APP_DELEGATE
  return _impl->app.applicationDidFinishLaunching();
#else
  eng::Director::getInstance()->runWithScene(eng::Scene::create());
  return true;
#endif
}

void GameLauncher::enterBackground() {
  if (_background) return;
  _background = true;
#ifdef WUXIA_HAVE_APP_DELEGATE
  _impl->app.applicationDidEnterBackground();
#else
  eng::Director::getInstance()->stopAnimation();
  eng::AudioEngine::getInstance()->pauseBackgroundMusic();
#endif
}

void GameLauncher::enterForeground() {
  if (!_background) return;
  _background = false;
#ifdef WUXIA_HAVE_APP_DELEGATE
  _impl->app.applicationWillEnterForeground();
#else
  eng::Director::getInstance()->startAnimation();
  eng::AudioEngine::getInstance()->resumeBackgroundMusic();
#endif
}
