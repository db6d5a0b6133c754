#include "src/app/StandInLevels.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GoldButton.h"

namespace app {

eng::Scene* StandInLevelScene::createScene(const std::string& destination, const std::string& arguments,
                                           LevelOpener opener) {
  eng::Scene* scene = eng::Scene::create();
  auto* layer = eng::createAutoreleased<StandInLevelScene>(destination, arguments, opener);
  if (!scene || !layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

bool StandInLevelScene::init(const std::string& destination, const std::string& arguments, LevelOpener opener) {
  // Set before the base init, because build reads it to decide which buttons to make.
  _opener = opener;
  if (!StandInScene::init(destination, arguments)) return false;
  // The pre-battle screen announces a confirmed fight; the battle goes over us.
  observe(Notify::kStartLevelTiaoZhan, [this](const eng::Value*) { go::battleLayer(this); });
  return true;
}

void StandInLevelScene::build() {
  StandInScene::build();
  const eng::Size v = visibleSize();
  // First row under the way-home button. It moves down by 100 only when the fight button is made,
  // so a lone sweep button takes this place.
  float y = v.height / 2 - 200;
  if (_opener.fights) {
    eng::Sprite* b = ui::goldButton("standinfight", "挑战");
    b->setPosition(v.width / 2, y);
    root()->addChild(b, 2);
    onTap(b, [this] { fight(); });
    y -= 100;
  }
  if (_opener.sweepKind > 0) {
    eng::Sprite* b = ui::goldButton("standinsweep", "扫荡");
    b->setPosition(v.width / 2, y);
    root()->addChild(b, 2);
    const int kind = _opener.sweepKind;
    onTap(b, [this, kind] {
      g_currentfubentype = _opener.levelType;
      go::battleResultLayer(this, true, 3, kind);
    });
  }
}

void StandInLevelScene::fight() {
  // A level screen sets its type itself; nothing relies on the caller.
  g_currentfubentype = _opener.levelType;
  if (_opener.preBattle) {
    go::startLevelGameLayer(this);
    return;
  }
  // Reached only without the pre-battle screen. The three globals are zeroed before the battle
  // layer opens, so values from an earlier fight are not carried into this one.
  if (_opener.levelType == LevelType::CityDefence) g_zhanxygetyuanbao = g_zhanxygetyinliang = g_zhanxygetexp = 0;
  go::battleLayer(this);
}

void standInLevels(const std::string& destination, const std::string& arguments, LevelOpener opener) {
  eng::logTagged(eng::LogLevel::Info, "app", "%s is not built yet; showing its stand-in", destination.c_str());
  eng::Director::getInstance()->replaceScene(StandInLevelScene::createScene(destination, arguments, opener));
}

}  // namespace app
