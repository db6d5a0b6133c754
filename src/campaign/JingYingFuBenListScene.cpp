/*
 * Fits the shared level map to the elite line: the constructor hands LevelType::Elite to
 * LevelMapScene, which calls the overrides here for captions, portraits, the locked look and the
 * sweep's result kind.
 */
#include "src/campaign/JingYingFuBenListScene.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"

using core::textf;

JingYingFuBenListScene::JingYingFuBenListScene() : LevelMapScene(LevelType::Elite) {}

eng::Scene* JingYingFuBenListScene::createScene() { return eng::sceneWith<JingYingFuBenListScene>(); }

JingYingFuBenListScene* JingYingFuBenListScene::create() {
  return eng::createAutoreleased<JingYingFuBenListScene>();
}

const LevelMapScene::Style& JingYingFuBenListScene::style() const {
  // Returned by reference and read again on each drag step, so it is one static object. The values
  // are positional and must follow the field order of Style.
  static const Style kStyle{"精英第%i章-%s", 0.8f, 38, 380, 25, 350, 50, 420, 430, 1.25f, 1.25f, false};
  return kStyle;
}

eng::Sprite* JingYingFuBenListScene::levelButton(const GameDataHelper::MapLevel& level) const {
  return eng::Sprite::createWithSpriteFrameName(textf("xiakeimage%i.png", level.portrait));
}

std::string JingYingFuBenListScene::levelName(const GameDataHelper::MapLevel& level) const {
  return textf("第%i关 ", level.level) + level.portraitName;
}

void JingYingFuBenListScene::lockLook(eng::Sprite* button) const { button->setColor({128, 128, 128}); }

int JingYingFuBenListScene::sweepKind() const { return ResultKind::EliteSweep; }
