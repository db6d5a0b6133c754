// The grade tab: the four materials, their counts, the silver and 升品.
#include "src/heroes/XiaKeGradePart.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/HeroListRules.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/core/SoundHelper.h"
#include "src/ui/ColourTags.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/GradeGems.h"
#include "src/ui/Layout.h"

using namespace ui;
using core::textf;

namespace {

const char* const kMaterialIcons[4] = {"shenjiedan.png", "shengjiebaoshi1.png", "shengjiebaoshi2.png",
                                       "shengjiebaoshi3.png"};

}  // namespace

void XiaKeGradePart::build(eng::Node* into) {
  const eng::Size v = _owner.visibleSize();
  const GameDataHelper::GradeStep step = GameDataHelper::getGradeStep(_owner._hero, _owner.playerId());
  for (int i = 0; i < 4; ++i) {
    const GameDataHelper::Material& m = step.materials[i];
    eng::Sprite* board = _owner.addSprite(into, "chengdaojunkuang.png", (v.width - 280) * i / 3 + 140, v.height - 700, 2,
                                   "shengjiecailiaobutton");
    board->setTag(i + 1);
    const eng::Size bs = board->getContentSize();
    _owner.addSprite(board, kMaterialIcons[i], bs.width / 2, bs.height / 2, 2);
    if (i > 0) {
      board->setSpriteFrame(GameDataHelper::getIconBackBoardFileNameByPinJie(step.row));
      ui::addGradeGems(board, step.row, bs.width / 2, bs.height - 10, 4);
    }
    eng::Label* count = heroes::outlinedLabel(textf("%i/%i", m.held, m.needed), 26,
                                              m.shortOf() ? eng::Color4B{255, 0, 0, 255} : eng::Color4B{0, 255, 0, 255});
    if (step.atTop) {
      count->setString("最高品阶");
      count->setSystemFontSize(18);
    }
    count->setName("shengjiecailiaocount");
    count->setPosition(bs.width / 2, 20);
    board->addChild(count, 3);
    const int kind = m.kind, level = i == 0 ? 0 : _owner._hero.pinjie + 1;
    _owner.button(board, [this, kind, level] {
      if (_owner._hero.pinjie > 19) return ui::Screen::alert("当前侠客已升至最高品阶");
      _owner.materialSource(kind, level);
    });
  }
  const bool maxed = step.materialsReady && step.atTop;
  heroes::costLine(into, maxed ? "已是最高品阶" : GameDataHelper::getWanFormatedNumberString(step.silver), v.width / 2,
           v.height - 845, !maxed);
  const char* name = !step.materialsReady ? "shengpindisablebutton" : maxed ? "shengpinmaxpinjiebutton" : "shengpinbutton";
  eng::Sprite* up = goldButton(name, "升品");
  up->setPosition(v.width / 2, v.height - 790);
  into->addChild(up, 2);
  if (!step.materialsReady) {
    _owner.button(up, [] { ui::Screen::alert("材料不足，点击材料图标查看获取途径"); });
  } else if (maxed) {
    _owner.button(up, [] { ui::Screen::alert("已是最高品阶"); });
  } else {
    _owner.dot(up);
    _owner.button(up, [this] { raise(); });
  }
}

void XiaKeGradePart::raise(bool guided) {
  switch (GameDataHelper::raiseHeroGrade(currentcardid, _owner.playerId(), guided)) {
    case GameDataHelper::GradeUp::Raised:
      if (_owner.soundOn()) SoundHelper::playXiaKeLevelUpSound();
      _owner._attributesChanged = true;
      _owner.updateTabContent();
      _owner.runQiangHuaAni();
      _owner.updateCardShuXingChanges();
      break;
    case GameDataHelper::GradeUp::FeatureClosed: ui::Screen::alert("主角5级开放侠客升品功能"); break;
    case GameDataHelper::GradeUp::AtTop: ui::Screen::alert("已是最高品阶"); break;
    case GameDataHelper::GradeUp::MaterialsShort: ui::Screen::alert("材料不足，点击材料图标查看获取途径"); break;
    case GameDataHelper::GradeUp::NotEnoughSilver: _owner.silverShort(); break;
    case GameDataHelper::GradeUp::NotSaved: break;
  }
}
