// The fortune tab: eight slots opened by the protagonist's level.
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

// Rebuilds the fortune layer from nothing: the slots, the two page tabs, then either the search
// button or the actions for the chosen slot's fortune. A tap on a filled slot or on a tab changes
// _fortuneSlot or _fortunePage and calls this again, so no piece is updated in place.
void XiaKeDetailScene::updateQiYuanContent() {
  _fortune->removeAllChildren();
  const eng::Size v = visibleSize();
  // Read here instead of from _hero, since taps on this tab call the method without the full
  // rebuild that reloads _hero.
  const GameDataHelper::HeroRecord hero = GameDataHelper::getHeroRecord(currentcardid, playerId());
  freshDots();
  const bool upgradeDot = heroDots().spareFortune();
  for (int s = 1; s <= GameDataHelper::kFortuneSlots; ++s) {
    // Slots 1 to 4 run down the left, 5 to 8 down the right: slot 6 gives (6 - 1) % 4 = 1, so it
    // lies on the right, 360 below the top.
    const float x = s <= 4 ? 100 : v.width - 100, y = v.height - 260 - 100.f * ((s - 1) % 4);
    eng::Sprite* slot = addSprite(_fortune, "qiyuaniconback.png", x, y, 2, "qiyuaniconbutton");
    slot->setTag(s);
    const eng::Size ss = slot->getContentSize();
    if (s == _fortuneSlot) {
      slot->setScale(1.1f);
      eng::Sprite* ring = addSprite(_fortune, "huodongiconxuanze.png", x, y, 1, "qiyuanring");
      ring->setScale(1.2f);
      ring->runAction(eng::RepeatForever::create(eng::RotateBy::create(5.f, 360)));
    }
    const bool open = GameDataHelper::isQiYuanSlotOpen(s, playerId());
    const int worn = hero.qiyuan[s];
    // A worn fortune is tested before the slot's level, so it stays visible and selectable even
    // where open is false.
    if (worn > 0) {
      const GameDataHelper::WornItem fortune = GameDataHelper::getWornQiYuan(worn);
      eng::Sprite* icon = GameDataHelper::getQiYuanIcon(fortune.id, true, fortune.level, true, true);
      icon->setPosition(ss.width / 2, ss.height / 2);
      slot->addChild(icon, 2);
      if (upgradeDot) dot(slot);
    } else if (open) {
      addSprite(slot, "daojujia.png", ss.width / 2, ss.height / 2, 2);
      if (heroDots().fortuneSlot(s)) dot(slot);
    } else {
      eng::Sprite* lock = addSprite(slot, "xiaosuo.png", ss.width / 2, ss.height / 2, 2, "qiyuanlock");
      eng::Label* l = heroes::outlinedLabel(textf("%i级解锁", GameDataHelper::qiYuanSlotUnlockLevel(s)), 20, {255, 255, 255, 255});
      l->setName("qiyuanlocklabel");
      l->setPosition(lock->getContentSize().width / 2, lock->getContentSize().height / 2);
      lock->addChild(l, 3);
    }
    button(slot, [this, s, worn, open] {
      _fortuneSlot = s;
      if (worn > 0) return updateQiYuanContent();
      // The cast keeps this a void return: the return above has already fixed the lambda's type,
      // and a second type would not compile.
      if (open) return static_cast<void>(go::qiYuanListLayer(this, 1, currentcardid, s));
      alert("该奇缘位置尚未解锁");
    });
  }
  const char* tabs[2] = {"升级", "获取"};
  // Tab 0 stands for page 9 and tab 1 for page 10; the picture, the action and the page test after
  // the loop rely on the same offset.
  for (int i = 0; i < 2; ++i) {
    eng::Sprite* tab = addSprite(_fortune, _fortunePage == 9 + i ? "jinengtab1.png" : "jinengtab2.png", 70 + 120.f * i,
                                 v.height - 670, 3, "qiyuantabbutton");
    tab->setTag(i + 1);
    heroes::caption(tab, tabs[i], 30);
    if (i == 0 && upgradeDot) dot(tab);
    button(tab, [this, i] {
      _fortunePage = 9 + i;
      updateQiYuanContent();
    });
  }
  addSprite(_fortune, "fubenfengexian.png", v.width / 2, v.height - 700, 4);
  if (_fortunePage == 10) {
    eng::Sprite* seek = goldButton("qiyuanhuoqubutton", "寻访奇缘");
    seek->setPosition(v.width / 2, v.height - 790);
    _fortune->addChild(seek, 5);
    button(seek, [this] { go::qiYuanXunFangLayer(this); });
    return;
  }
  // Tapping an empty or locked slot stores it as the choice too, so the worn value is checked as
  // well. The range test comes first because slots count from 1 and 0 means no choice.
  if (_fortuneSlot < 1 || hero.qiyuan[_fortuneSlot] <= 0) return;
  const int worn = hero.qiyuan[_fortuneSlot];
  auto add = [&](eng::Sprite* b, float x, float y, std::function<void()> action) {
    b->setPosition(x, y);
    _fortune->addChild(b, 5);
    button(b, std::move(action));
  };
  add(goldButton("qiyuangenghuanbutton", "更换", 30, "shangzhenbtn.png"), 560, v.height - 740,
      [this] { go::qiYuanListLayer(this, 2, currentcardid, _fortuneSlot); });
  add(goldButton("qiyuanxiexiabutton", "卸下", 30, "shangzhenbtn.png"), 440, v.height - 740, [this] {
    // A refused removal leaves the screen and the choice as they were. After a successful one the
    // choice is dropped, so the rebuild in afterChange draws no ring around the emptied slot.
    if (!GameDataHelper::takeOffQiYuan(_fortuneSlot, currentcardid, playerId())) return;
    _fortuneSlot = 0;
    afterChange();
  });
  eng::Sprite* up = goldButton("qiyuanshengjibutton", "升级");
  if (upgradeDot) dot(up);
  add(up, 500, v.height - 815, [this] { go::qiYuanListLayer(this, 3, currentcardid, _fortuneSlot); });
  // The binding takes the fields of WornItem in their declared order, so reordering them there
  // would swap id and level here.
  const auto [id, level] = GameDataHelper::getWornQiYuan(worn);
  eng::Sprite* icon = GameDataHelper::getQiYuanIcon(id, true, level, true, true);
  icon->setPosition(70, v.height - 780);
  _fortune->addChild(icon, 5);
  eng::Label* effect = ui::label(GameDataHelper::getQiYuanXiaoGuoDesString(id, level), 20);
  effect->setName("qiyuaneffect");
  effect->setWidth(250);
  effect->setAnchorPoint(kTopLeft);
  effect->setPosition(140, v.height - 770);
  _fortune->addChild(effect, 5);
}
