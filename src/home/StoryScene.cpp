#include "src/home/StoryScene.h"

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"

eng::Scene* StoryScene::createScene() { return eng::sceneWith<StoryScene>(); }

StoryScene* StoryScene::create() { return eng::createAutoreleased<StoryScene>(); }

void StoryScene::build() {
  const eng::Size size = visibleSize();
  eng::Label* title = ui::label("序章", 40);
  title->setPosition(size.width / 2, size.height / 2 + 100);
  title->setName("storytitle");
  root()->addChild(title, 10);
  // The tap leads into the scripted opening battle, laid over the story; the
  // battle itself marks the story shown and opens the sect choice.
  eng::Sprite* go = ui::goldButton("storycontinue", "点击屏幕任意位置继续", 26);
  go->setPosition(size.width / 2, size.height / 2 - 100);
  root()->addChild(go, 10);
  onTap(go, [this] {
    if (getChildByName("storybattle")) return;
    g_currentfubentype = LevelType::Story;
    if (eng::Node* battle = go::battleLayer(this)) battle->setName("storybattle");
  });
}
