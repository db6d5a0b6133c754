// The level tab: pill boards, MAX, the experience bar and the pill dialog.
#include "src/heroes/XiaKeLevelPart.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"

using namespace ui;
using core::textf;

namespace {

const char* const kPillBoards[5] = {"", "lvdaojunkuang.png", "landaojunkuang.png", "zidaojunkuang.png",
                                    "chengdaojunkuang.png"};

}  // namespace

void XiaKeLevelPart::build(eng::Node* into) {
  XiaKeDetailScene& s = _owner;
  const eng::Size v = s.visibleSize();
  const bool dotted = s.heroDots().levelUp(currentcardid);
  for (int i = 0; i < 4; ++i) {
    const int level = i + 1;
    eng::Sprite* board = s.addSprite(into, kPillBoards[level], 140 + (v.width - 280) * i / 3, v.height - 700, 2);
    board->setTag(level);
    const eng::Size bs = board->getContentSize();
    const int count = GameDataHelper::heldPills(level, s.playerId());
    s.addSprite(board, count > 0 ? "expdan.png" : "daojujia.png", bs.width / 2, bs.height / 2, 2);
    if (dotted) s.dot(board);
    if (count > 0) {
      board->setName("jingyandanbutton");
      eng::Label* n = heroes::outlinedLabel(textf("x%i", count), 26, {0, 255, 0, 255});
      n->setName("jingyandancount");
      n->setPosition(bs.width / 2, 20);
      board->addChild(n, 3);
      s.button(board, [this, level] { tapped(false, level); });
    } else {
      board->setName("addjingyandanbutton");
      s.button(board, [this, level] {
        _pillLevel = level;
        if (_quantity == 0) _quantity = 1;
        showPillDialog();
      });
    }
  }
  eng::Label* hint = ui::label("点击使用经验丹升级，下方“MAX”一键升级", 24);
  hint->setPosition(v.width / 2, v.height - 775);
  into->addChild(hint, 2);
  const GameDataHelper::HeroExperienceBar exp = GameDataHelper::getExperienceBar(s._hero, s.playerId());
  // The bar and MAX sit between the hint and the attribute panel's titles.
  heroes::bar(into, {0, v.height - 815}, 2, textf("%i", s._hero.level), exp.fill, exp.text, "jingyan");
  eng::Sprite* max = eng::Sprite::createWithSpriteFrameName("tongyongzuida.png");
  max->setName("explevelupmaxbutton");
  max->setScale(0.8f);
  eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("jingyandi.png");
  // Short of the bar's end, clear of the right panel's title below it.
  max->setPosition(back->getContentSize().width - 40, v.height - 815);
  into->addChild(max, 3);
  s.button(max, [this] { tapped(true, 0); });
}

void XiaKeLevelPart::tapped(bool max, int pillLevel) {
  switch (GameDataHelper::heroLevelGate(_owner._hero, _owner.playerId())) {
    case GameDataHelper::LevelGate::FeatureClosed: return ui::Screen::alert("主角4级开放侠客升级功能");
    case GameDataHelper::LevelGate::AtPlayerLevel: return ui::Screen::alert("侠客等级不能超过主角等级");
    case GameDataHelper::LevelGate::AtCap: return ui::Screen::alert("侠客已升值最高等级");
    case GameDataHelper::LevelGate::Open: break;
  }
  if (max) return maxLevelUp();
  usePill(pillLevel);
}

void XiaKeLevelPart::usePill(int pillLevel) {
  const GameDataHelper::PillUse use = GameDataHelper::useExperiencePill(pillLevel, currentcardid, _owner.playerId());
  if (use == GameDataHelper::PillUse::NotSaved) return;
  if (use == GameDataHelper::PillUse::Levelled) {
    _owner.runShengJiAni();
    return _owner.afterChange();
  }
  _owner.updateTabContent();
}

void XiaKeLevelPart::maxLevelUp() {
  switch (GameDataHelper::useExperiencePillsToCap(currentcardid, _owner.playerId())) {
    case GameDataHelper::PillUse::Levelled:
      _owner.runShengJiAni();
      _owner.afterChange();
      break;
    case GameDataHelper::PillUse::Gained: _owner.updateTabContent(); break;
    case GameDataHelper::PillUse::NoPills: ui::Screen::alert("没有可用的经验丹，不能升级"); break;
    case GameDataHelper::PillUse::NotSaved: break;
  }
}

void XiaKeLevelPart::showPillDialog() {
  XiaKeDetailScene& s = _owner;
  eng::Node* dialog = s._pillDialog;
  dialog->removeAllChildren();
  const eng::Size v = s.visibleSize();
  eng::Sprite* shade = s.addSprite(dialog, "blackshader.png", v.width / 2, v.height / 2, 1, "buyexpdanshade");
  shade->setOpacity(180);
  const eng::Size ss = shade->getContentSize();
  if (ss.width > 0 && ss.height > 0) shade->setScale((v.width + 10) / ss.width, (v.height + 10) / ss.height);
  s.button(shade, [] {});
  eng::Sprite* panel = s.addSprite(dialog, "tongyongpopupback.png", v.width / 2, v.height / 2, 2, "buyexpdanpanel");
  const eng::Size p = panel->getContentSize();
  const int price = GameDataHelper::pillPrice(_pillLevel);
  eng::Label* title = heroes::outlinedLabel("购买经验丹", 36, {255, 255, 255, 255});
  title->setPosition(p.width / 2, p.height - 35);
  panel->addChild(title, 2);
  auto dialogButton = [&](const char* frame, const char* name, float x, float y, eng::Vec2 anchor,
                          std::function<void()> action) {
    eng::Sprite* b = s.addSprite(panel, frame, x, y, 2, name);
    b->setAnchorPoint(anchor);
    s.button(b, std::move(action));
    return b;
  };
  dialogButton("guanbi.png", "buyexpdanclosebutton", p.width - 30, p.height - 20, kCentre,
               [dialog] { dialog->removeAllChildren(); });
  eng::Sprite* board = s.addSprite(panel, kPillBoards[_pillLevel], 100, p.height - 220, 2);
  s.addSprite(board, "expdan.png", board->getContentSize().width / 2, board->getContentSize().height / 2, 2);
  auto line = [&](const std::string& text, eng::Color3B colour, float x, float y, const char* name) {
    eng::Label* l = ui::label(text, 26, colour);
    l->setAnchorPoint(kLeftMiddle);
    l->setPosition(x, y);
    if (name) l->setName(name);
    panel->addChild(l, 2);
  };
  line(textf("%i级经验丹  Exp+%i", _pillLevel, GameDataHelper::pillExperience(_pillLevel)), {255, 255, 255}, 160,
       p.height - 150, "buyexpdanname");
  line("购买价格:", {255, 255, 0}, 160, p.height - 210, nullptr);
  s.addSprite(panel, "yuanbao.png", 320, p.height - 210, 2);
  line(textf("%i", _quantity * price), {255, 255, 0}, 380, p.height - 210, "buyexpdanprice");
  s.addSprite(panel, "tongyongfenggexian.png", 160, p.height - 230, 2)->setAnchorPoint(kLeftMiddle);
  const float y = p.height - 290;
  dialogButton("tongyongjianhao.png", "buyexpdanminusbutton", 160, y, kLeftMiddle, [this] {
    if (_quantity < 2) return ui::Screen::alert("最少购买1颗经验丹");
    --_quantity;
    showPillDialog();
  });
  eng::Sprite* box = s.addSprite(panel, "tongyongshuziback.png", 220, y, 2);
  box->setAnchorPoint(kLeftMiddle);
  eng::Label* quantity = ui::label(textf("%i", _quantity), 26);
  quantity->setName("buyexpdanquantity");
  quantity->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
  box->addChild(quantity, 2);
  dialogButton("tongyongjiahao.png", "buyexpdanaddbutton", 420, y, kLeftMiddle, [this] {
    ++_quantity;
    showPillDialog();
  });
  dialogButton("tongyongzuida.png", "buyexpdanmaxbutton", 515, y, kCentre, [this] {
    _quantity = GameDataHelper::affordablePills(_pillLevel, _owner.playerId());
    showPillDialog();
    if (_quantity == 0) ui::Screen::alert("元宝不足");
  });
  eng::Sprite* yes = goldButton("buyexpdanyesbutton", "购买");
  yes->setPosition(p.width / 2, p.height - 390);
  panel->addChild(yes, 2);
  s.button(yes, [this, dialog] {
    switch (GameDataHelper::buyExperiencePills(_pillLevel, _quantity, _owner.playerId())) {
      case GameDataHelper::PillPurchase::Bought:
        dialog->removeAllChildren();
        _owner.updateTabContent();
        break;
      case GameDataHelper::PillPurchase::NotEnoughYuanbao: ui::Screen::alert("元宝不足"); break;
      case GameDataHelper::PillPurchase::NothingToBuy: ui::Screen::alert("最少购买1颗经验丹"); break;
      case GameDataHelper::PillPurchase::NotSaved: break;
    }
  });
}
