#include "src/app/AppDelegate.h"

#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "src/core/LoadingScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/Toast.h"
#include "src/core/LoopbackGameServer.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/core/SystemSettings.h"
#include "src/trials/LocalLeaderboards.h"

namespace {

// The rules' first refresh of a new player, inside its creation unit.
void newPlayerRules(int playerId, const std::string& now) {
  GameDataHelper::updateAllCardsZhanLiValue(playerId);
  GameDataHelper::resetDataRecordToNewDay(playerId, now);
}

}  // namespace

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() { ui::uninstallAppToast(); }

bool AppDelegate::applicationDidFinishLaunching() {
  auto* director = eng::Director::getInstance();
  director->setAnimationInterval(1.0 / 60);
  director->setDesignResolutionSize(640, 1136);
  // Relative to the assets root the host set, so every asset, sound, font and
  // table is then found by its bare name.
  auto* files = eng::FileUtils::getInstance();
  for (const char* folder : {"res", "sound", "particle", "fonts", "configdata"}) files->addSearchPath(folder);
  SystemSettings::getInstance().load();
  LoopbackGameServer::attachRunningToFrameLoop();
  // No platform leaderboard to log in to here: the boards are this machine's.
  trials::installLocalLeaderboards();
  LoadingScene::setNewPlayerRules(newPlayerRules);
  ui::installAppToast();
  director->runWithScene(LoadingScene::createScene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  eng::Director::getInstance()->stopAnimation();
  SoundHelper::pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
  eng::Director::getInstance()->startAnimation();
  if (Settings::soundOn()) SoundHelper::resumeBackgroundMusic();
}
