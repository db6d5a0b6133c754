#include "src/home/MenPaiSelectScene.h"

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/Navigation.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"

eng::Scene* MenPaiSelectScene::createScene() { return eng::sceneWith<MenPaiSelectScene>(); }

MenPaiSelectScene* MenPaiSelectScene::create() { return eng::createAutoreleased<MenPaiSelectScene>(); }

void MenPaiSelectScene::build() {
  const eng::Size size = visibleSize();
  eng::Label* title = ui::label("选择门派", 40);
  title->setPosition(size.width / 2, size.height - 200);
  title->setName("menpaititle");
  root()->addChild(title, 10);
  const char* names[] = {"武当", "峨眉", "逍遥", "天龙"};
  for (int sect = 1; sect <= 4; ++sect) {
    const std::string name = "menpai" + std::to_string(sect);
    eng::Sprite* b = ui::goldButton(name.c_str(), names[sect - 1]);
    b->setPosition(size.width / 2, size.height - 300 - 160.0f * sect);
    root()->addChild(b, 10);
    onTap(b, [this, sect] { chooseSect(sect); });
  }
}

void MenPaiSelectScene::chooseSect(int sect) {
  if (GameDataHelper::choosePlayerSect(sect, playerId())) go::homeScene();
}
