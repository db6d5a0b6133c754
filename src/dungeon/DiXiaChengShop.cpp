// The merchant's shop: one offer, bought for yuanbao or passed by.
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/TouchBinding.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/TextFormat.h"
#include "src/dungeon/DiXiaChengScene.h"
#include "src/dungeon/LootRules.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"

using namespace dungeon;
using core::textf;

// Builds the merchant's panel over the floor and hands the rest to two taps. One offer is drawn
// into _offer; the icon, price, description and buy button are built from it, and the buy tap
// reads the same _offer, so what is paid for is what was shown. Buying and closing both empty
// _shopPanel, shrink _targetObject and call removeTarget, while a refused purchase leaves the
// panel up. _targetObject and _targetObjectTile must therefore be set before the shop opens.
void DiXiaChengScene::showShangRenShop() {
  emptyHolder(_shopPanel, 100);
  const eng::Size v = visibleSize();
  eng::Sprite* shade = eng::Sprite::createWithSpriteFrameName("blackshader.png");
  shade->setPosition(v.width / 2, v.height / 2);
  shade->setOpacity(180);
  const eng::Size s = shade->getContentSize();
  // The scale is a factor, so the wanted size is divided by the picture's own: a 100 wide picture
  // on a 1280 wide view gets 12.9. The size check keeps an empty picture from dividing by zero.
  if (s.width > 0 && s.height > 0) shade->setScale((v.width + 10) / s.width, (v.height + 10) / s.height);
  _shopPanel->addChild(shade, 1);
  eng::blockTouches(shade);

  eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("tongyongpopupback.png");
  panel->setName("shoppanel");
  panel->setPosition(v.width / 2, v.height / 2);
  _shopPanel->addChild(panel, 2);
  const eng::Size p = panel->getContentSize();
  eng::Label* title = ui::outlinedLabel("神秘商店", 36);
  title->setName("shoptitle");
  title->setPosition(p.width / 2, p.height - 35);
  panel->addChild(title, 2);
  eng::Sprite* close = eng::Sprite::createWithSpriteFrameName("guanbi.png");
  close->setName("shopclosebutton");
  close->setPosition(p.width - 30, p.height - 20);
  panel->addChild(close, 2);
  onTap(close, [this] { closeShop(); });

  // Drawn after the close button is wired, because the return below must still leave a way out.
  _offer = GameDataHelper::drawShopOffer(_city);
  // Nothing unlocked for the city: the shop has only its close button.
  if (!_offer.any) return;
  eng::Node* icon = GameDataHelper::getShenQiMiJiIconImage(_offer.id, _offer.artifact, true, 0, false);
  icon->setName("shopgood");
  icon->setPosition(140, p.height - 210);
  panel->addChild(icon, 2);
  eng::Label* price = ui::label(textf("售价：%i", _offer.price), 30, {255, 255, 0});
  price->setName("shopprice");
  price->setAnchorPoint({0, 0.5f});
  price->setPosition(220, p.height - 180);
  panel->addChild(price, 2);
  eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName("yuanbao.png");
  coin->setPosition(220 + price->getContentSize().width + 50, p.height - 180);
  panel->addChild(coin, 2);
  for (size_t i = 0; i < _offer.description.size(); ++i) {
    eng::Label* line = ui::label(_offer.description[i], 24);
    // A manual's text is one long entry and has to wrap; artifact lines stay unwrapped, since each
    // next one starts only 30 lower.
    if (!_offer.artifact) line->setWidth(320);
    line->setName("shopdescription");
    line->setAnchorPoint({0, 1});
    line->setPosition(220, p.height - 210 - 30.f * static_cast<float>(i));
    panel->addChild(line, 2);
  }
  eng::Sprite* buy = ui::goldButton(_offer.artifact ? "shopyeszhuangbeibutton" : "shopyesmijibutton", "确认购买");
  buy->setTag(_offer.id);
  buy->setPosition(p.width / 2, p.height - 390);
  panel->addChild(buy, 2);
  onTap(buy, [this] { buyShopGood(); });
}

void DiXiaChengScene::buyShopGood() {
  switch (GameDataHelper::buyShopGood(_offer, playerId())) {
    case GameDataHelper::BuyOutcome::Bought: {
      _shopPanel->removeAllChildren();
      _lootSprites.clear();
      const MapPoint at = tileCentre(_targetObjectTile);
      addIconToZhanLiPinList(_offer.artifact ? kIconArtifact : kIconManual, at, _offer.id);
      // The loot waits for the 0.2 second shrink. The callback runs after this method has
      // returned, so it holds its own copy of `at`.
      _targetObject->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 0),
                                                     eng::CallFunc::create([this, at] { runZhanLiPinExplore(at); })));
      removeTarget();
      break;
    }
    case GameDataHelper::BuyOutcome::NotEnoughYuanbao: alert("元宝不足"); break;
    // The buy button is not built for an empty offer, so there is nothing to tell the player.
    case GameDataHelper::BuyOutcome::NothingOffered: break;
    // The panel and _offer stay as they are, so the same purchase can be tapped again.
    case GameDataHelper::BuyOutcome::NotSaved: alertNotSaved("购买未能保存，请再试一次"); break;
  }
}

void DiXiaChengScene::closeShop() {
  _shopPanel->removeAllChildren();
  _targetObject->runAction(eng::ScaleTo::create(0.2f, 0));
  removeTarget();
}
