#include "src/campaign/LiLianScene.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/Bars.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDots.h"

using namespace ui;
using core::textf;

namespace {

struct Entry {
  int tag;
  const char* label;
  float x, yFromTop;
  int unlockLevel;
  int levelType;
  bool (*redDot)(int playerId);
};
const Entry kEntries[] = {
    {1, "珍珑棋局", 460, 700, 30, LevelType::ChessFloor, &GameDataHelper::zhenlongQiJuShouldHasHongDian},
    {2, "江湖地下城", 250, 920, 18, LevelType::Dungeon, &GameDataHelper::dixiachengShouldHasHongDian},
    {3, "守卫襄阳", 180, 480, 40, LevelType::CityDefence, &GameDataHelper::shouweixiangyangShouldHasHongDian},
    {4, "一统江湖", 480, 300, 60, LevelType::SectConquest, &GameDataHelper::yitongjianghuShouldHasHongDian},
};

}  // namespace

eng::Scene* LiLianScene::createScene() { return eng::sceneWith<LiLianScene>(); }

LiLianScene* LiLianScene::create() { return eng::createAutoreleased<LiLianScene>(); }

bool LiLianScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  return true;
}

void LiLianScene::build() {
  const eng::Size v = visibleSize();
  eng::Sprite* back = eng::Sprite::create("lilianfubendi.png");
  back->setPosition(v.width / 2, v.height / 2);
  root()->addChild(back, 1);
  addBars(*this, BottomPage::Trials);
  for (const Entry& e : kEntries) {
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(textf("fubenguanqia%i.png", e.tag));
    icon->setName("fubenicon");
    icon->setTag(e.tag);
    icon->setPosition(e.x, v.height - e.yFromTop);
    root()->addChild(icon, 2);
    const eng::Size s = icon->getContentSize();
    eng::Label* name = outlinedLabel(e.label, 36);
    name->setPosition(s.width / 2, s.height * 4 / 5);
    icon->addChild(name, 2);
    if (e.redDot(playerId())) {
      eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("hongdian.png");
      dot->setName("hongdian");
      dot->setPosition(name->getPositionX() + name->getContentSize().width / 2,
                       name->getPositionY() + name->getContentSize().height / 2);
      icon->addChild(dot, 3);
    }
    icon->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(2.f, 1.05f), eng::ScaleTo::create(2.f, 1.f))));
    const bool open = GameDataHelper::getStatusAccordingToPlayerLevel(e.unlockLevel, playerId());
    if (!open) {
      eng::Sprite* lock = eng::Sprite::createWithSpriteFrameName("xiaosuo.png");
      lock->setPosition(s.width / 2, s.height / 2);
      icon->addChild(lock, 3);
      eng::Label* need = outlinedLabel(textf("%i级解锁", e.unlockLevel), 22);
      need->setName("fubenlock");
      need->setPosition(s.width / 2, s.height / 2);
      icon->addChild(need, 4);
      icon->setName("fubeniconlocked");
      onTap(icon, [] { alert("不满足等级条件，不能进入"); });
      continue;
    }
    onTap(icon, [type = e.levelType] { go::trialScene(type); });
  }
}
