#include "src/home/StoryScene.h"

#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"
#include "src/home/SimpleButtons.h"

eng::Scene* StoryScene::createScene() { return eng::sceneWith<StoryScene>(); }

StoryScene* StoryScene::create() { return eng::createAutoreleased<StoryScene>(); }

bool StoryScene::init() {
  if (!Layer::init()) return false;
  const eng::Size size = eng::Director::getInstance()->getVisibleSize();
  auto* title = eng::Label::createWithTTF("序章", "chinesefont.ttf", 40);
  title->setPosition(size.width / 2, size.height / 2 + 100);
  title->setName("storytitle");
  addChild(title, 10);
  // The tap leads into the scripted opening battle, laid over the story; the
  // battle itself marks the story shown and opens the sect choice.
  addSimpleButton(this, "storycontinue", "点击屏幕任意位置继续", size.width / 2, size.height / 2 - 100, [this] {
    if (getChildByName("storybattle")) return;
    g_currentfubentype = 8;
    if (eng::Node* battle = go::battleLayer(this)) battle->setName("storybattle");
  });
  return true;
}
