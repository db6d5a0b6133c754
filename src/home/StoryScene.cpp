#include "src/home/StoryScene.h"

#include "engine/platform/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "src/core/SettingsKeys.h"
#include "src/home/MenPaiSelectScene.h"
#include "src/home/SimpleButtons.h"

eng::Scene* StoryScene::createScene() {
  eng::Scene* scene = eng::Scene::create();
  StoryScene* layer = StoryScene::create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

StoryScene* StoryScene::create() { return eng::createAutoreleased<StoryScene>(); }

bool StoryScene::init() {
  if (!Layer::init()) return false;
  const eng::Size size = eng::Director::getInstance()->getVisibleSize();
  auto* title = eng::Label::createWithTTF("序章", "chinesefont.ttf", 40);
  title->setPosition(size.width / 2, size.height / 2 + 100);
  title->setName("storytitle");
  addChild(title, 10);
  addSimpleButton(this, "jumpstorybutton", "跳过", size.width / 2, size.height / 2 - 100, [] {
    auto* store = eng::UserDefault::getInstance();
    store->setBoolForKey(SettingsKeys::kShowedStory, true);
    store->flush();
    eng::Director::getInstance()->replaceScene(MenPaiSelectScene::createScene());
  });
  return true;
}
