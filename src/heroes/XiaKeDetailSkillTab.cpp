// The skills tab: the seven star skills, scrolled, each raised with silver.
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

// Draws the skill list from the hero record and raises one skill at a time. The state of a row
// picks what its button does: say that stars are short, say that the level is at its top, or start
// a raise. A raise goes through shengjiJiNeng, whose rule call ends in a toast, the silver prompt
// or a rebuild by updateTabContent. Drawing and raising both pass _skillCosts, so they work from
// the same member.
void XiaKeDetailScene::updateSkillTabContent() {
  _scroll->removeAllChildren();
  freshDots();
  const eng::Size v = visibleSize();
  const std::vector<GameDataHelper::StarSkillRow> rows = GameDataHelper::getStarSkillRows(_hero, playerId(), _skillCosts);
  for (const GameDataHelper::StarSkillRow& r : rows) {
    // Slots count from 1, the layout from 0: slot 3 gives i = 2, so its board sits at v.height -
    // 680 with depth 18.
    const int i = r.slot - 1;
    // Earlier rows lie in front, so the first of several alike is the one
    // a touch finds first.
    eng::Sprite* board =
        addSprite(_scroll, "skilldikuang.png", v.width / 2, v.height - 340 - 170.f * i, 20 - i, "skillrow");
    // While _jumpIn is set, the rows slide in from the left one after another: row i waits 0.02 *
    // i seconds, so slot 7 starts at 0.12 s and arrives at 0.32 s.
    if (_jumpIn) {
      board->setPositionX(-v.width / 2);
      board->runAction(eng::Sequence::create(eng::DelayTime::create(0.02f * i),
                                             eng::MoveTo::create(0.2f, {v.width / 2, board->getPositionY()})));
    }
    const eng::Size bs = board->getContentSize();
    addSprite(board, r.icon, 70, bs.height / 2, 2);
    addSprite(board, "skilliconboard.png", 70, bs.height / 2, 3);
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
    // The locked test comes before the top-level test, here and where the handlers are chosen, so
    // a name and its action agree.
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
    // Measured from the finished cost label: a cost 60 wide puts the icon 60 left of the button's
    // middle. Without a cost the icon is scaled to nothing, not left out, so the button has the
    // same children in each state.
    silver->setPosition(us.width / 2 - cost->getContentSize().width / 2 - 30, -15);
    if (!showCost) silver->setScale(0);
    up->addChild(silver, 2);
    if (heroDots().skill(currentcardid, r.slot)) dot(up);
    if (r.unlocked && r.atMax) level->setString(textf("Lv %i(Max)", r.maxLevel));
    // The handlers outlive `rows`, so they capture a copy of the slot; a captured `r` would dangle
    // by the time of a tap.
    const int slot = r.slot;
    if (!r.unlocked) {
      button(up, [] { alert("侠客星级不足，尚未获得此技能"); });
    } else if (r.atMax) {
      button(up, [] { alert("已经是最高等级"); });
    } else {
      button(up, [this, slot] {
        if (!GameDataHelper::getStatusAccordingToPlayerLevel(GameDataHelper::kSkillsOpen, playerId()))
          return alert("主角8级开放侠客技能升级功能");
        shengjiJiNeng(slot);
      });
    }
  }
  _skillList->setLimit(460);
}

void XiaKeDetailScene::shengjiJiNeng(int slot) {
  switch (GameDataHelper::raiseStarSkill(currentcardid, slot, playerId(), _skillCosts)) {
    case GameDataHelper::SkillStep::Raised:
      if (soundOn()) SoundHelper::playXiaKeLevelUpSound();
      updateTabContent();
      // Only a passive skill moves the hero's attributes, so only then are the change labels run,
      // after the rebuild.
      if (GameDataHelper::isPassiveSkill(slot)) {
        _attributesChanged = true;
        updateCardShuXingChanges();
      }
      break;
    case GameDataHelper::SkillStep::AtHeroLevel: alert("技能等级不能超过侠客等级"); break;
    case GameDataHelper::SkillStep::NotEnoughSilver: silverShort(); break;
    case GameDataHelper::SkillStep::NotSaved: break;
  }
}
