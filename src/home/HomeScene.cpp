#include "src/home/HomeScene.h"

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameTimeData.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/SoundHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/Layout.h"
#include "src/ui/TopInfoMoreLayer.h"

eng::Scene* HomeScene::createScene() { return eng::sceneWith<HomeScene>(); }

HomeScene* HomeScene::create() { return eng::createAutoreleased<HomeScene>(); }

bool HomeScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  addChild(GameTimeLayer::createGameTimeLayer(), Depth::kGameTime);
  if (GameTimeData::getInstance()->getGameStatus() == GameTimeData::kStatusCrash) {
    auto* crash = eng::Sprite::create("crash.png");
    crash->setAnchorPoint(eng::Vec2(0, 0));
    crash->setPosition(0, 0);
    addChild(crash, Depth::kBackground);
  }
  GameDataHelper::startNewDayIfDue(playerId(), GameTimeData::getInstance()->getGameTimeString());
  // After the new-day test, so the first hub of a day shows today's figures and dots.
  addChild(TopInfoMoreLayer::createTopInfoMoreLayer(), Depth::kBars);
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::Home), Depth::kBottomMenu);
  return true;
}

void HomeScene::build() {
  const eng::Size size = visibleSize();
  eng::Label* title = ui::label("江湖", 40);
  title->setPosition(size.width / 2, size.height / 2);
  title->setName("hometitle");
  root()->addChild(title, 10);
}
