/*
 * Supplies what the main line adds to the shared level map: its looks and texts, its sweep kind,
 * and its part in the guides. The guide state lives in globals, which prepare may set before the
 * base class prepares the screen. A later guide tap arrives as a notification and is turned into a
 * fight, a chest or a level according to the guide rules.
 */
#include "src/campaign/ZhuXianFuBenListScene.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/campaign/CampaignRules.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideSteps.h"

using core::textf;

ZhuXianFuBenListScene::ZhuXianFuBenListScene() : LevelMapScene(LevelType::MainLine) {}

eng::Scene* ZhuXianFuBenListScene::createScene() { return eng::sceneWith<ZhuXianFuBenListScene>(); }

ZhuXianFuBenListScene* ZhuXianFuBenListScene::create() {
  return eng::createAutoreleased<ZhuXianFuBenListScene>();
}

bool ZhuXianFuBenListScene::prepare() {
  // Before the bottom menu is made, which shows a running guide at once.
  if (!g_guideinprocess) {
    // Zero means that no guide is due. Otherwise the guide starts at its first step, detail index
    // 0; one already running keeps its place because of the check around this.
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
  const guide::MapAnswer answer = guide::mainMapAnswer();
  switch (answer.kind) {
    case guide::MapAnswer::Fight: guidedFight(); break;
    case guide::MapAnswer::FirstChest: showBaoXiangJiangLi(1, true); break;
    case guide::MapAnswer::OpenLevel: {
      // An answer without a level means the one after the last main-line win: with level 12 won
      // last, level 13 opens.
      const int level = answer.level > 0 ? answer.level : GameDataHelper::lastWonLevel(LevelType::MainLine, playerId()) + 1;
      go::startLevelGameLayer(this, go::Fight{LevelType::MainLine, 0, level});
      break;
    }
    case guide::MapAnswer::None: break;
  }
}

const LevelMapScene::Style& ZhuXianFuBenListScene::style() const {
  // The values follow the field order of Style, so reordering that struct changes their meaning.
  // Being static, the object outlives the call that returns a reference to it.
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
