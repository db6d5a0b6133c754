// The skills tab: the seven star skills, scrolled, each raised with silver.
#include "src/heroes/XiaKeSkillPart.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"

using namespace ui;
using core::textf;

XiaKeSkillPart::XiaKeSkillPart(XiaKeDetailScene& owner) : XiaKePart(owner) {
  _costs.openAndResolveFile("SkillLevelUpCost.csv");
}

void XiaKeSkillPart::build(eng::Node* into) {
  into->removeAllChildren();
  _owner.freshDots();
  const eng::Size v = _owner.visibleSize();
  const std::vector<GameDataHelper::StarSkillRow> rows = GameDataHelper::getStarSkillRows(_owner._hero, _owner.playerId(), _costs);
  for (const GameDataHelper::StarSkillRow& r : rows) {
    const int i = r.slot - 1;
    // Earlier rows lie in front, so the first of several alike is the one
    // a touch finds first.
    eng::Sprite* board =
        _owner.addSprite(into, "skilldikuang.png", v.width / 2, v.height - 340 - 170.f * i, 20 - i, "skillrow");
    if (_owner._jumpIn) {
      board->setPositionX(-v.width / 2);
      board->runAction(eng::Sequence::create(eng::DelayTime::create(0.02f * i),
                                             eng::MoveTo::create(0.2f, {v.width / 2, board->getPositionY()})));
    }
    const eng::Size bs = board->getContentSize();
    _owner.addSprite(board, r.icon, 70, bs.height / 2, 2);
    _owner.addSprite(board, "skilliconboard.png", 70, bs.height / 2, 3);
    auto text = [&](const std::string& t, float size, eng::Color3B colour, float x, float y, const char* name) {
      eng::Label* l = ui::label(t, size, colour);
      l->setAnchorPoint(kLeftMiddle);
      l->setPosition(x, y);
      l->setName(name);
      board->addChild(l, 2);
      return l;
    };
    text(r.name, 30, {255, 255, 0}, 140, bs.height - 30, "skillname");
    eng::Label* level = text(textf("Lv %i", r.level), 30, {255, 255, 255}, 350, bs.height - 30, "skilllevel");
    // The description hangs from under the name, so a long one grows down
    // toward the hint instead of over the name; the hint tells how to get a
    // skill and shows only on one not got yet.
    eng::Label* des = text(r.description, 18, {255, 255, 255}, 140, bs.height - 52, "skilldes");
    des->setAnchorPoint(kTopLeft);
    des->setWidth(330);
    if (!r.unlocked) text(textf("侠客升星级到%i星可获得", r.slot), 20, {0, 255, 0}, 140, 16, "skillhint");
    const char* name = !r.unlocked ? "skilllevelupbuttondisable" : r.atMax ? "skilllevelupbuttonmax" : "skilllevelupbutton";
    eng::Sprite* up = goldButton(name, r.unlocked ? "升级" : "", 26, r.unlocked ? "tongyongbutton1.png" : "weihuode.png");
    up->setTag(r.slot);
    up->setPosition(bs.width - 60, bs.height / 2);
    board->addChild(up, 2);
    const eng::Size us = up->getContentSize();
    const bool showCost = r.unlocked && !r.atMax;
    eng::Label* cost = ui::label(showCost ? GameDataHelper::getWanFormatedNumberString(r.costToHeroLevel) : "", 26);
    cost->setName("skillcost");
    cost->setPosition(us.width / 2, -15);
    up->addChild(cost, 2);
    eng::Sprite* silver = eng::Sprite::createWithSpriteFrameName("yinbi.png");
    silver->setPosition(us.width / 2 - cost->getContentSize().width / 2 - 30, -15);
    if (!showCost) silver->setScale(0);
    up->addChild(silver, 2);
    if (_owner.heroDots().skill(currentcardid, r.slot)) _owner.dot(up);
    if (r.unlocked && r.atMax) level->setString(textf("Lv %i(Max)", r.maxLevel));
    const int slot = r.slot;
    if (!r.unlocked) {
      _owner.button(up, [] { ui::Screen::alert("侠客星级不足，尚未获得此技能"); });
    } else if (r.atMax) {
      _owner.button(up, [] { ui::Screen::alert("已经是最高等级"); });
    } else {
      _owner.button(up, [this, slot] {
        if (!GameDataHelper::getStatusAccordingToPlayerLevel(GameDataHelper::kSkillsOpen, _owner.playerId()))
          return ui::Screen::alert("主角8级开放侠客技能升级功能");
        raise(slot);
      });
    }
  }
  _owner._skillList->setLimit(460);
}

void XiaKeSkillPart::raise(int slot) {
  switch (GameDataHelper::raiseStarSkill(currentcardid, slot, _owner.playerId(), _costs)) {
    case GameDataHelper::SkillStep::Raised:
      if (_owner.soundOn()) SoundHelper::playXiaKeLevelUpSound();
      _owner.updateTabContent();
      if (GameDataHelper::isPassiveSkill(slot)) {
        _owner._attributesChanged = true;
        _owner.updateCardShuXingChanges();
      }
      break;
    case GameDataHelper::SkillStep::AtHeroLevel: ui::Screen::alert("技能等级不能超过侠客等级"); break;
    case GameDataHelper::SkillStep::NotEnoughSilver: _owner.silverShort(); break;
    case GameDataHelper::SkillStep::NotSaved: break;
  }
}
