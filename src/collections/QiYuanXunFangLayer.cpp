/*
 * Lays the seeking dialog from a fixed element table, then adds the bag's icons and the five
 * heads, whose number and state come from the rules. The buttons and the current head call the
 * matching rule, report a refusal or failure through an alert, and in most cases rebuild the page
 * so that points, bag and glow are read afresh. _head is the link between them: it decides which
 * head glows, which one may be tapped and which one the ten-fold and yuanbao seeks use.
 */
#include "src/collections/QiYuanXunFangLayer.h"

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/collections/CollectionLook.h"
#include "src/collections/XunFangRules.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"

namespace {

using namespace ui;
using namespace collections;
using core::textf;

constexpr float kBagIconScale = 0.75f;

// clang-format off
const Element kDialog[] = {
    // key          parent    look                                         at                         anchor       depth button
    {"frame",       "root",   pic("buzhendi.png"),                         {kHalf, kHalf},            kCentre,     2},
    {"close",       "frame",  pic("guanbi.png"),                           {fromEnd(30), fromEnd(20)}, kCentre,    2, "closebutton"},
    {"title",       "frame",  text(30, kWhite, "寻访奇缘"),                 {kHalf, fromEnd(40)},      kCentre,     2},
    {"ten",         "frame",  pic("yicibuttonback.png"),                   {px(120), fromEnd(560)},   kCentre,     2, "shicibutton"},
    {"tentext",     "ten",    outlined(30, kYellow, kBlack, 3, "寻访十次"), {kHalf, kHalf},            kCentre,     1},
    {"pickup",      "frame",  pic("yicibuttonback.png"),                   {px(310), fromEnd(560)},   kCentre,     2, "shiqubutton"},
    {"pickuptext",  "pickup", outlined(30, kYellow, kBlack, 3, "一键拾取"), {kHalf, kHalf},            kCentre,     1},
    {"devour",      "frame",  pic("yicibuttonback.png"),                   {px(500), fromEnd(560)},   kCentre,     2, "tunshibutton"},
    {"devourtext",  "devour", outlined(30, kYellow, kBlack, 3, "一键吞噬"), {kHalf, kHalf},            kCentre,     1},
    {"divider",     "frame",  pic("fubenfengexian.png"),                   {kHalf, fromEnd(600)},     kCentre,     2},
    {"hint",        "frame",  text(16),                                    {px(30), fromEnd(620)},    kLeftMiddle, 2, "xunfanghint"},
    {"points",      "frame",  text(24),                                    {px(30), fromEnd(765)},    kLeftMiddle, 2, "xunfangpoints"},
    {"shortcut",    "frame",  pic("shicibuttonback.png"),                  {px(510), fromEnd(765)},   kCentre,     2, "zhidabutton"},
    {"shortcuttext","shortcut", outlined(26, kYellow, kBlack, 3, "300元宝直达"), {kHalf, kHalf},       kCentre,     1},
};
// clang-format on

}  // namespace

QiYuanXunFangLayer* QiYuanXunFangLayer::createLayer() { return create(); }

QiYuanXunFangLayer* QiYuanXunFangLayer::create() { return eng::createAutoreleased<QiYuanXunFangLayer>(); }

// The table must be laid first, since the bag icons and heads are placed by the frame's size and
// added to it.
void QiYuanXunFangLayer::build() {
  const Laid laid = lay(root(), kDialog, visibleSize());
  eng::Node* frame = laid["frame"];
  const float bw = frame->getContentSize().width, bh = frame->getContentSize().height;
  laid.text("hint", "点击侠客头像进行寻访，从左至右获得高品质奇缘概率依次增高");
  const GameDataHelper::SeekView v = GameDataHelper::getSeekView(playerId());
  laid.text("points", textf("奇缘点: %lli（每次消耗100）", static_cast<long long>(v.points)));
  for (size_t i = 0; i < v.bag.size(); ++i) {
    eng::Node* icon = GameDataHelper::getQiYuanIcon(v.bag[i].qiyuanId, true, v.bag[i].level, true, true);
    icon->setName("xunfangbagicon");
    icon->setScale(kBagIconScale);
    // Six icons to a row, their centres spread from 70 points off the left edge to 70 off the
    // right, with rows 110 apart. In a frame 620 wide, icon 7 falls in column 1 of row 1: x = 480
    // * 1 / 5 + 70 = 166, y = bh - 240.
    icon->setPosition((bw - 140) * static_cast<float>(i % 6) / 5 + 70, bh - 130 - 110.f * static_cast<float>(i / 6));
    frame->addChild(icon, 2);
    // A tap on its back tells what was found, as the bag's fortunes do.
    onTap(icon->getChildByName("iconback"),
          [this, f = v.bag[i]] { go::getResourceLayer(this, ResourceKind::Fortune, f.level, f.qiyuanId); });
  }
  layHeads(frame);
  onTap(laid["close"], [this] { close(); });
  onTap(laid["ten"], [this] { seekTenTimes(); });
  onTap(laid["pickup"], [this] { pickUp(); });
  onTap(laid["devour"], [this] { devour(); });
  onTap(laid["shortcut"], [this] { seekByYuanbao(); });
}

// Lays five heads in a row, each made of a tap area, a face, a coin and a price; the one equal to
// _head also gets a larger face and an animated glow. Names and tags are set on the parts so that
// a head's pieces can be found by its number.
void QiYuanXunFangLayer::layHeads(eng::Node* frame) {
  const float bw = frame->getContentSize().width, bh = frame->getContentSize().height;
  for (int head = 1; head <= 5; ++head) {
    // Centres run from 85 points off the left edge to 85 off the right. In a frame 620 wide they
    // are 112.5 apart: 85, 197.5, 310, 422.5 and 535.
    const float x = (bw - 170) * static_cast<float>(head - 1) / 4 + 85, y = bh - 685;
    eng::Sprite* area = eng::Sprite::createWithSpriteFrameName("jinengkuang3.png");
    area->setName("xiakeheadicon");
    area->setTag(head);
    // The sprite is there to take the tap and to give its width to the glow; it is invisible, and
    // the face is drawn in the same place.
    area->setOpacity(0);
    area->setPosition(x, y);
    frame->addChild(area, 2);
    const eng::Size s = area->getContentSize();
    eng::Node* face = GameDataHelper::getCardIconImage(GameDataHelper::seekHead(head).cardId, 0, 1, false, false, false, playerId());
    face->setName("xunfanghead");
    face->setTag(head);
    face->setPosition(x, y);
    if (head == _head) {
      face->setScale(1.1f);
      eng::Sprite* glow = eng::Sprite::createWithSpriteFrameName("selectedboardani1.png");
      glow->setName("xunfangglow");
      glow->setTag(head);
      // Fits the glow to 10 points wider than the tap area: an area of 90 and a glow of 125 give a
      // scale of 0.8. The width test avoids dividing by zero when the glow's image has no size.
      if (glow->getContentSize().width > 0) glow->setScale((s.width + 10) / glow->getContentSize().width);
      glow->setPosition(x, y);
      std::vector<std::string> frames;
      for (int f = 1; f <= 8; ++f) frames.push_back(textf("selectedboardani%i.png", f));
      // Eight frames at 0.2 seconds make a loop of 1.6 seconds that runs as long as the glow
      // exists.
      glow->runAction(eng::RepeatForever::create(eng::Animate::create(eng::Animation::createWithFrameNames(frames, 0.2f))));
      frame->addChild(glow, 4);
    }
    // Depth, not the order of adding, decides what covers what: tap area 2, face 3, glow 4, coin
    // and price 5.
    frame->addChild(face, 3);
    eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName("yinbi.png");
    coin->setPosition(x - 30, y - 30);
    frame->addChild(coin, 5);
    eng::Label* cost = outlinedLabel(textf("%i万", GameDataHelper::seekHead(head).costLabel), 20, kWhite, 2);
    cost->setName("xunfangcost");
    cost->setTag(head);
    cost->setPosition(x + 15, y - 30);
    frame->addChild(cost, 5);
    onTap(area, [this, head] { headTapped(head); });
  }
}

// `yuanbao` affects the Failed case alone, choosing the currency named in the refund. The switch
// has no default, so a new outcome needs its own case here or it passes without a toast.
void QiYuanXunFangLayer::tell(const GameDataHelper::SeekResult& r, bool yuanbao) {
  switch (r.outcome) {
    case GameDataHelper::Seek::Found:
      return;
    case GameDataHelper::Seek::Failed:
      // Both formats take a single floating-point value, hence the cast; %.0f prints it without
      // decimals.
      return alert(textf(yuanbao ? "寻访失败，返还%.0f元宝" : "寻访失败，返还%.0f银两", static_cast<double>(r.refund)));
    case GameDataHelper::Seek::BagFull:
      return alert("临时背包已满，请先拾取或吞噬");
    case GameDataHelper::Seek::NotEnoughPoints:
      return alert("奇缘点不足，请前往一统江湖副本获取");
    case GameDataHelper::Seek::NotEnoughSilver:
      return alert("银两不足");
    case GameDataHelper::Seek::NotEnoughYuanbao:
      return alert("元宝不足");
    case GameDataHelper::Seek::VipTooLow:
      return alert("少侠，VIP6及以上才可以使用元宝直达");
    case GameDataHelper::Seek::NoFortune:
      return alert("奇缘表中没有可寻访的奇缘");
    case GameDataHelper::Seek::NotSaved:
      return alertNotSaved("寻访未能保存，请再试一次");
  }
}

void QiYuanXunFangLayer::headTapped(int head) {
  // A tap on another head is turned away before the rules are asked, so it costs nothing and needs
  // no redraw.
  if (head != _head) return alert("请使用正确次序的侠客进行寻访");
  tell(GameDataHelper::seekOnce(_head, playerId()), false);
  rebuild();
}

void QiYuanXunFangLayer::seekTenTimes() {
  const std::vector<GameDataHelper::SeekResult> r = GameDataHelper::seekTenTimes(_head, playerId());
  // Reports the last result alone, so a run of ten doesn't raise ten toasts. back() needs at least
  // one result in the vector.
  tell(r.back(), false);
  // A lone BagFull means the run stopped before any seek took place, so the page is still right.
  // Three seeks followed by BagFull give four results and do rebuild.
  if (r.size() == 1 && r.back().outcome == GameDataHelper::Seek::BagFull) return;
  rebuild();
}

void QiYuanXunFangLayer::pickUp() {
  // NotSaved is the one outcome that is reported and skips the redraw; any other simply shows the
  // bag as it now stands.
  if (GameDataHelper::pickUpSeekBag(playerId()).outcome == GameDataHelper::BagMove::NotSaved) return alertNotSaved("拾取未能保存，请再试一次");
  rebuild();
}

void QiYuanXunFangLayer::devour() {
  if (GameDataHelper::devourSeekBag(playerId()).outcome == GameDataHelper::BagMove::NotSaved) return alertNotSaved("吞噬未能保存，请再试一次");
  rebuild();
}

void QiYuanXunFangLayer::seekByYuanbao() {
  const GameDataHelper::SeekResult r = GameDataHelper::seekByYuanbao(_head, playerId());
  tell(r, true);
  // Redraws when the seek was charged; a refusal such as too low a VIP level leaves the page as it
  // is.
  if (r.charged()) rebuild();
}
