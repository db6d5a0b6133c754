/*
 * Prepares the engine at launch and starts the loading scene, then stops and restarts animation
 * and music as the application leaves and regains the foreground.
 */
#include "src/core/AppDelegate.h"

#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "src/core/LoadingScene.h"
#include "src/core/LoopbackGameServer.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/core/SystemSettings.h"

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
  auto* director = eng::Director::getInstance();
  director->setAnimationInterval(1.0 / 60);
  director->setDesignResolutionSize(640, 1136);
  // Relative to the assets root the host set, so every asset, sound, font and
  // table is then found by its bare name.
  auto* files = eng::FileUtils::getInstance();
  for (const char* folder : {"res", "sound", "particle", "fonts", "configdata"}) files->addSearchPath(folder);
  // Settings are loaded and the loopback server attached before the first scene is created, so
  // both steps are done when it starts.
  SystemSettings::getInstance().load();
  LoopbackGameServer::attachRunningToFrameLoop();
  director->runWithScene(LoadingScene::createScene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  eng::Director::getInstance()->stopAnimation();
  SoundHelper::pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
  eng::Director::getInstance()->startAnimation();
  // Music is paused whatever the setting but resumed only with sound on, so returning to the game
  // does not start it for a player who turned sound off.
  if (Settings::soundOn()) SoundHelper::resumeBackgroundMusic();
}
