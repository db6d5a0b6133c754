#include "src/home/MenPaiSelectScene.h"

#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/SettingsKeys.h"
#include "src/home/HomeScene.h"
#include "src/home/SimpleButtons.h"

eng::Scene* MenPaiSelectScene::createScene() { return eng::sceneWith<MenPaiSelectScene>(); }

MenPaiSelectScene* MenPaiSelectScene::create() { return eng::createAutoreleased<MenPaiSelectScene>(); }

bool MenPaiSelectScene::init() {
  if (!Layer::init()) return false;
  _playerId = Settings::playerId();
  const eng::Size size = eng::Director::getInstance()->getVisibleSize();
  auto* title = eng::Label::createWithTTF("选择门派", "chinesefont.ttf", 40);
  title->setPosition(size.width / 2, size.height - 200);
  title->setName("menpaititle");
  addChild(title, 10);
  const char* names[] = {"武当", "峨眉", "逍遥", "天龙"};
  for (int sect = 1; sect <= 4; ++sect) {
    addSimpleButton(this, "menpai" + std::to_string(sect), names[sect - 1], size.width / 2,
                    size.height - 300 - 160.0f * sect, [this, sect] { chooseSect(sect); });
  }
  return true;
}

void MenPaiSelectScene::chooseSect(int sect) {
  {
    DataBaseHelper::ScopedTransaction choice;
    DataBaseHelper::updateCellDataByIDAndColName("TAaaA", _playerId, "menpai", std::to_string(sect));
    DataBaseHelper::updateCellDataByIDAndColName("TAaaA", _playerId, "menpaiselected", "1");
    if (!choice.commit()) return;
  }
  eng::Director::getInstance()->replaceScene(HomeScene::createScene());
}
