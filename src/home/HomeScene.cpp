#include "src/home/HomeScene.h"

#include <cmath>

#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameTimeData.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameDataHelper.h"

eng::Scene* HomeScene::createScene() { return eng::sceneWith<HomeScene>(); }

HomeScene* HomeScene::create() { return eng::createAutoreleased<HomeScene>(); }

bool HomeScene::init() {
  if (!Layer::init()) return false;
  _soundOn = Settings::soundOn();
  _playerId = Settings::playerId();
  const eng::Size size = eng::Director::getInstance()->getVisibleSize();
  SoundHelper::playScreenTrack(_soundOn, 2);

  addChild(GameTimeLayer::createGameTimeLayer(), 1002);
  if (GameTimeData::getInstance()->getGameStatus() == GameTimeData::kStatusCrash) {
    auto* crash = eng::Sprite::create("crash.png");
    crash->setAnchorPoint(eng::Vec2(0, 0));
    crash->setPosition(0, 0);
    addChild(crash, 0);
  }

  auto* title = eng::Label::createWithTTF("江湖", "chinesefont.ttf", 40);
  title->setPosition(size.width / 2, size.height / 2);
  title->setName("hometitle");
  addChild(title, 10);

  // A new day begins when the server's date lies a day or more after the
  // date of the last daily reset.  Where clocks change for summer time two
  // midnights lie 23 or 25 hours apart, so the distance is counted in whole
  // days rather than compared with 86400 seconds.
  const std::string stored =
      DataBaseHelper::getCellDataByIDAndColName("TAaaA", _playerId, "lastdenglutimelocal");
  const std::string server = GameTimeData::getInstance()->getGameTimeString();
  const int storedDay = TimeHelper::getstringToTimeEX(stored.substr(0, 10));
  const int serverDay = TimeHelper::getstringToTimeEX(server.substr(0, 10));
  if (std::llround((static_cast<double>(serverDay) - storedDay) / 86400.0) >= 1) {
    GameDataHelper::resetDataRecordToNewDay(_playerId, server);
  }
  return true;
}
