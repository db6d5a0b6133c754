// The board of a shop row, which the essentials and the points tabs share.
#include "src/draws/QiYuShops.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/TextFormat.h"
#include "src/draws/DrawLook.h"
#include "src/ui/Layout.h"

using namespace ui;
using core::textf;
using namespace drawlook;

namespace {

// clang-format off
const Element kShopRow[] = {
  // key           parent  look                                  at                       anchor       depth
  {"frame",        "root", pic("chengdaojunkuang.png"),          {px(20), kHalf},         kLeftMiddle, 2},
  {"title",        "root", outlined(30, kYellow, kBlack, 3),     {px(140), fromEnd(30)},  kLeftMiddle, 2},
  {"description",  "root", wrapped(20, 300),                     {px(140), fromEnd(55)},  kTopLeft,    2},
  {"buy",          "root", pic("tongyongbutton1.png"),           {fromEnd(80), kHalf},    kCentre,     2},
  {"caption",      "buy",  outlined(30, {44, 10, 3}, {250, 210, 117}, 3), {kHalf, kHalf}, kCentre,     2},
  {"price",        "buy",  text(30),                             {kHalf, px(-20)},        kCentre,     2},
};
// clang-format on
// Two lines fit between the title and the count line.
constexpr float kDescriptionHeight = 52;
// From the top of one board to the top of the next: with the first at y 770, the third stands at
// 770 - 340 = 430.
constexpr float kRowStep = 170;

}  // namespace

namespace qiyushop {

eng::Node* shopRow(eng::Node* list, const eng::Size& v, int i, eng::Vec2 first, const RowText& row, bool slideIn) {
  eng::Sprite* board = eng::Sprite::createWithSpriteFrameName("skilldikuang.png");
  board->setAnchorPoint(kTopMiddle);
  const eng::Vec2 at(first.x, first.y - kRowStep * static_cast<float>(i));
  board->setPosition(at);
  list->addChild(board, 2);
  if (slideIn) {
    // The rows fly in from the left one after another.
    board->setPositionX(-at.x);
    // Starting from -at.x, a board bound for x 320 travels 640. The one with i = 5 waits 0.1 s and
    // lands at 0.3 s.
    board->runAction(eng::Sequence::create(eng::DelayTime::create(0.02f * static_cast<float>(i)),
                                           eng::MoveTo::create(0.2f, at)));
  }
  Laid n = lay(board, kShopRow, v);
  n.text("title", row.title);
  n.text("description", row.description);
  // Comes after the text is set, since the height depends on it.
  shrinkToHeight(n.label("description"), kDescriptionHeight, 14);
  n.text("caption", row.caption);
  // Names and tags count from 1 while i counts from 0: the first row gets shoptitle1, shopprice1
  // and tag 1. The price stays without text here; the caller finds it by that name under the buy
  // button.
  n["title"]->setName(textf("shoptitle%i", i + 1));
  n["price"]->setName(textf("shopprice%i", i + 1));
  n["buy"]->setName(row.button);
  n["buy"]->setTag(i + 1);
  if (!row.picture.empty()) {
    eng::Node* frame = n["frame"];
    eng::Sprite* p = eng::Sprite::createWithSpriteFrameName(row.picture);
    p->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    // Leaves 10 at either side: in a frame 120 wide, a picture 200 wide is scaled by 0.5. The test
    // on the width avoids a division by zero.
    if (p->getContentSize().width > 0) p->setScale((frame->getContentSize().width - 20) / p->getContentSize().width);
    frame->addChild(p, 1);
  }
  return board;
}

}  // namespace qiyushop

// Keeps the node for later refreshes, so it must outlive them.
void QiYuShopPart::build(eng::Node* into) {
  _into = into;
  draw(true);
}

void QiYuShopPart::refresh() { draw(false); }

void QiYuShopPart::draw(bool slideIn) {
  // No node is known before the first build, so a refresh until then does nothing.
  if (!_into) return;
  // New rows would otherwise lie over the old ones under the same names.
  _into->removeAllChildrenWithCleanup(true);
  fill(_into, slideIn);
}
