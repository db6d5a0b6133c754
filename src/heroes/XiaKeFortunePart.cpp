// The fortune tab: eight slots opened by the protagonist's level.
#include "src/heroes/XiaKeFortunePart.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/CSVHelper.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/ui/FortuneText.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"

using namespace ui;
using core::textf;

XiaKeFortunePart::XiaKeFortunePart(XiaKeDetailScene& owner) : XiaKePart(owner) {
  _slot = GameDataHelper::getHeroRecord(currentcardid, owner.playerId()).qiyuan[1] > 0 ? 1 : 0;
}

void XiaKeFortunePart::listClosed() {
  _page = 9;
  if (_slot > 0 && GameDataHelper::getHeroRecord(currentcardid, _owner.playerId()).qiyuan[_slot] <= 0) _slot = 0;
}

void XiaKeFortunePart::build(eng::Node* into) {
  _into = into;
  into->removeAllChildren();
  const eng::Size v = _owner.visibleSize();
  const GameDataHelper::HeroRecord hero = GameDataHelper::getHeroRecord(currentcardid, _owner.playerId());
  _owner.freshDots();
  const bool upgradeDot = _owner.heroDots().spareFortune();
  for (int s = 1; s <= GameDataHelper::kFortuneSlots; ++s) {
    const float x = s <= 4 ? 100 : v.width - 100, y = v.height - 260 - 100.f * ((s - 1) % 4);
    eng::Sprite* slot = _owner.addSprite(into, "qiyuaniconback.png", x, y, 2, "qiyuaniconbutton");
    slot->setTag(s);
    const eng::Size ss = slot->getContentSize();
    if (s == _slot) {
      slot->setScale(1.1f);
      eng::Sprite* ring = _owner.addSprite(into, "huodongiconxuanze.png", x, y, 1, "qiyuanring");
      ring->setScale(1.2f);
      ring->runAction(eng::RepeatForever::create(eng::RotateBy::create(5.f, 360)));
    }
    const bool open = GameDataHelper::isQiYuanSlotOpen(s, _owner.playerId());
    const int worn = hero.qiyuan[s];
    if (worn > 0) {
      const GameDataHelper::WornItem fortune = GameDataHelper::getWornQiYuan(worn);
      eng::Sprite* icon = GameDataHelper::getQiYuanIcon(fortune.id, true, fortune.level, true, true);
      icon->setPosition(ss.width / 2, ss.height / 2);
      slot->addChild(icon, 2);
      if (upgradeDot) _owner.dot(slot);
    } else if (open) {
      _owner.addSprite(slot, "daojujia.png", ss.width / 2, ss.height / 2, 2);
      if (_owner.heroDots().fortuneSlot(s)) _owner.dot(slot);
    } else {
      eng::Sprite* lock = _owner.addSprite(slot, "xiaosuo.png", ss.width / 2, ss.height / 2, 2, "qiyuanlock");
      eng::Label* l = heroes::outlinedLabel(textf("%i级解锁", GameDataHelper::qiYuanSlotUnlockLevel(s)), 20, {255, 255, 255, 255});
      l->setName("qiyuanlocklabel");
      l->setPosition(lock->getContentSize().width / 2, lock->getContentSize().height / 2);
      lock->addChild(l, 3);
    }
    _owner.button(slot, [this, s, worn, open] {
      _slot = s;
      if (worn > 0) return build(_into);
      if (open) return static_cast<void>(go::qiYuanListLayer(&_owner, 1, currentcardid, s));
      ui::Screen::alert("该奇缘位置尚未解锁");
    });
  }
  const char* tabs[2] = {"升级", "获取"};
  for (int i = 0; i < 2; ++i) {
    eng::Sprite* tab = _owner.addSprite(into, _page == 9 + i ? "jinengtab1.png" : "jinengtab2.png", 70 + 120.f * i,
                                 v.height - 670, 3, "qiyuantabbutton");
    tab->setTag(i + 1);
    heroes::caption(tab, tabs[i], 30);
    if (i == 0 && upgradeDot) _owner.dot(tab);
    _owner.button(tab, [this, i] {
      _page = 9 + i;
      build(_into);
    });
  }
  _owner.addSprite(into, "fubenfengexian.png", v.width / 2, v.height - 700, 4);
  if (_page == 10) {
    eng::Sprite* seek = goldButton("qiyuanhuoqubutton", "寻访奇缘");
    seek->setPosition(v.width / 2, v.height - 790);
    into->addChild(seek, 5);
    _owner.button(seek, [this] { go::qiYuanXunFangLayer(&_owner); });
    return;
  }
  if (_slot < 1 || hero.qiyuan[_slot] <= 0) return;
  const int worn = hero.qiyuan[_slot];
  auto add = [&](eng::Sprite* b, float x, float y, std::function<void()> action) {
    b->setPosition(x, y);
    into->addChild(b, 5);
    _owner.button(b, std::move(action));
  };
  add(goldButton("qiyuangenghuanbutton", "更换", 30, "shangzhenbtn.png"), 560, v.height - 740,
      [this] { go::qiYuanListLayer(&_owner, 2, currentcardid, _slot); });
  add(goldButton("qiyuanxiexiabutton", "卸下", 30, "shangzhenbtn.png"), 440, v.height - 740, [this] {
    if (!GameDataHelper::takeOffQiYuan(_slot, currentcardid, _owner.playerId())) return;
    _slot = 0;
    _owner.afterChange();
  });
  eng::Sprite* up = goldButton("qiyuanshengjibutton", "升级");
  if (upgradeDot) _owner.dot(up);
  add(up, 500, v.height - 815, [this] { go::qiYuanListLayer(&_owner, 3, currentcardid, _slot); });
  const auto [id, level] = GameDataHelper::getWornQiYuan(worn);
  eng::Sprite* icon = GameDataHelper::getQiYuanIcon(id, true, level, true, true);
  icon->setPosition(70, v.height - 780);
  into->addChild(icon, 5);
  eng::Label* effect = ui::label(GameDataHelper::getQiYuanXiaoGuoDesString(id, level), 20);
  effect->setName("qiyuaneffect");
  effect->setWidth(250);
  effect->setAnchorPoint(kTopLeft);
  effect->setPosition(140, v.height - 770);
  into->addChild(effect, 5);
}
