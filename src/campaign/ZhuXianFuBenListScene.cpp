#include "src/campaign/ZhuXianFuBenListScene.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/campaign/CampaignRules.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"

using core::textf;

ZhuXianFuBenListScene::ZhuXianFuBenListScene() : LevelMapScene(LevelType::MainLine) {}

eng::Scene* ZhuXianFuBenListScene::createScene() { return eng::sceneWith<ZhuXianFuBenListScene>(); }

ZhuXianFuBenListScene* ZhuXianFuBenListScene::create() {
  return eng::createAutoreleased<ZhuXianFuBenListScene>();
}

bool ZhuXianFuBenListScene::prepare() {
  // Before the bottom menu is made, which shows a running guide at once.
  if (!g_guideinprocess) {
    if (const int guide = GameDataHelper::mainMapGuideToStart(playerId())) {
      g_guideindex = guide;
      g_guidedetailindex = 0;
      g_guideinprocess = true;
    }
  }
  observe(Notify::kXinShouGuideTapped, [this](const eng::Value*) { xinShouGuideTapped(); });
  return LevelMapScene::prepare();
}

void ZhuXianFuBenListScene::xinShouGuideTapped() {
  const int won = GameDataHelper::lastWonLevel(LevelType::MainLine, playerId());
  struct Step { int guide, step, level; bool fight; };
  // level 0: the next level to play; -1: the first chest.
  static const Step kSteps[] = {{1, 7, 1, false},  {1, 8, 0, true},   {11, 10, 2, false}, {11, 11, 0, true},
                                {2, 7, 0, false},  {2, 8, 0, true},   {3, 1, -1, false},  {3, 10, 0, false},
                                {3, 11, 0, true},  {4, 8, 0, false},  {4, 9, 0, true}};
  for (const Step& s : kSteps) {
    if (s.guide != g_guideindex || s.step != g_guidedetailindex) continue;
    if (s.fight) {
      guidedFight();
    } else if (s.level < 0) {
      showBaoXiangJiangLi(1, true);
    } else {
      go::startLevelGameLayer(this, go::Fight{LevelType::MainLine, 0, s.level > 0 ? s.level : won + 1});
    }
    return;
  }
}

const LevelMapScene::Style& ZhuXianFuBenListScene::style() const {
  static const Style kStyle{"主线第%i章-%s", 1.f, 30, 20, 20, -10, 40, 60, 70, 1.f, 1.f, true};
  return kStyle;
}

eng::Sprite* ZhuXianFuBenListScene::levelButton(const GameDataHelper::MapLevel&) const {
  return eng::Sprite::createWithSpriteFrameName("guanqia.png");
}

std::string ZhuXianFuBenListScene::levelName(const GameDataHelper::MapLevel& level) const {
  return textf("第%i关", level.level);
}

void ZhuXianFuBenListScene::lockLook(eng::Sprite* button) const { button->setSpriteFrame("guanqia2.png"); }

int ZhuXianFuBenListScene::sweepKind() const { return ResultKind::MainLineSweep; }
