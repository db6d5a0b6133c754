/*
 * Shows the cards of the draw pools as a scrolling list, in sections of two columns under a header
 * each; a tap on a card opens its detail layer. build makes the list area first and fills it last,
 * because the filling adds to the area's content and binds the cards through the area. The filling
 * also works out the scroll limit, which the area asks for through a callback.
 */
#include "src/draws/QiYuYuLanScene.h"

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/draws/DrawLook.h"
#include "src/draws/DrawPools.h"
#include "src/ui/Depths.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Bars.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"

using namespace ui;
using core::textf;
using namespace drawlook;

namespace {

// The list area goes in at depth 10, so the background lies under it and the back button and hint
// over it.
const Element kFrame[] = {
    // key        parent  look                                            at                            anchor       depth button
    {"background", "root", pic("qiyudi.png"), {kHalf, kHalf}, kCentre, 1},
    {"back", "root", pic("fanhuibtn1.png"), {fromEnd(60), fromEnd(120)}, kCentre, 100, "fanhuibutton"},
    {"hint", "root", outlined(22, kYellow, kBlack, 2, "点击列表中头像可查看侠客满星满品满级属性"),
     {px(10), fromEnd(120)}, kLeftMiddle, 1000},
};

const Element kHeader[] = {
    {"header", "root", pic("xiakehuodedi.png"), {kHalf, px(0)}, kCentre, 1},
    {"title", "root", outlined(30, kYellow, kBlack, 3), {kHalf, px(0)}, kCentre, 2},
};

// Inside a card's frame.
const Element kCard[] = {
    {"powerplate", "root", pic("yuanbaodi.png"), {px(20), fromEnd(140)}, kLeftMiddle, 2},
    {"power", "root", text(20), {px(40), fromEnd(140)}, kLeftMiddle, 3},
    {"emblem", "root", pic("zhantubiao.png"), {px(20), fromEnd(140)}, kCentre, 3},
    {"lv", "root", pic("lv.png"), {px(110), fromEnd(30)}, kLeftMiddle, 2},
    {"level", "root", text(26, kYellow, "1"), {px(160), fromEnd(30)}, kLeftMiddle, 2},
    {"name", "root", text(20), {px(110), fromEnd(70)}, kLeftMiddle, 2},
};

// Serves both the placing of the cards and the scroll limit, which therefore change together.
constexpr float kRowHeight = 170;
// The cards show below the back button and the hint, this far below the top.
constexpr float kWindowBelowTop = 150;

}  // namespace

eng::Scene* QiYuYuLanScene::createScene() { return eng::sceneWith<QiYuYuLanScene>(); }

QiYuYuLanScene* QiYuYuLanScene::create() { return eng::createAutoreleased<QiYuYuLanScene>(); }

bool QiYuYuLanScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  return true;
}

// Needs _area, so it may be called only once build has created it.
eng::Node* QiYuYuLanScene::button(eng::Node* node, std::function<void()> action) {
  return _area->button(node, std::move(action));
}

void QiYuYuLanScene::build() {
  Laid n = lay(root(), kFrame, visibleSize());
  // A drag may start anywhere; the cards show between the header and the
  // bottom menu.
  const eng::Size v = visibleSize();
  ScrollSpec spec;
  // A callback and not a number, since the limit is worked out only when the list is filled, after
  // the area is made.
  spec.limit = [this] { return _scrollLimit; };
  spec.restBelowTop = true;
  spec.clip = true;
  const float bottom = BottomMenuLayer::topEdge(v);
  // With a height of 960 and a bottom edge at 100, the window is 710 high and reaches from 100 up
  // to 810.
  spec.window = {0, bottom, v.width, v.height - kWindowBelowTop - bottom};
  _area = ScrollArea::create(*this, {0, 0, v.width, v.height}, std::move(spec));
  _list = _area->content();
  _list->setName("qiyuyulanlist");
  root()->addChild(_area, 10);
  addBars(*this, BottomPage::Draws);
  _area->handle(n["back"], [] { go::qiYuScene(QiYuTab::HeroDraw); }, ScrollArea::OffList::Button);
  updateXiaKeList();
}

void QiYuYuLanScene::updateXiaKeList() {
  _list->removeAllChildrenWithCleanup(true);
  const eng::Size v = visibleSize();
  const eng::Color4B nameColour = GameDataHelper::getCardNameColorByPinJie(0);
  int rows = 0;
  int section = 0;
  for (const GameDataHelper::PoolPreviewSection& s : GameDataHelper::getDrawPoolPreview(playerId())) {
    // rows and section count what earlier sections took up. At height 960 the first header is at
    // 780; after five cards, three rows, the second is at 960 - 180 - 510 - 100 = 170.
    const float y = v.height - 180 - kRowHeight * rows - 100.f * section;
    eng::Node* header = eng::Node::create();
    header->setPosition(0, y);
    header->setContentSize({v.width, 0});
    _list->addChild(header, 1);
    Laid h = lay(header, kHeader, v);
    h.text("title", s.header);
    h["title"]->setName(textf("yulanheader%i", section + 1));

    for (size_t j = 0; j < s.cards.size(); ++j) {
      const GameDataHelper::PoolPreviewCard& c = s.cards[j];
      eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("xiakedikuang.png");
      frame->setName("xiakehead");
      frame->setTag(c.cardId);
      // Even cards are centred at a quarter of the width, odd ones at three quarters: 160 and 480
      // of 640. j / 2 drops the remainder, so cards 2 and 3 share the second row.
      frame->setPosition(v.width * (2 * (j % 2) + 1) / 4, y - 120 - kRowHeight * (j / 2));
      _list->addChild(frame, 1);
      const float fh = frame->getContentSize().height;
      eng::Sprite* head = GameDataHelper::getCardIconImage(c.cardId, 0, 1, false, true, false, playerId());
      // y counts from the bottom, so the frame's height is needed to stay 60 below its top.
      head->setPosition(60, fh - 60);
      frame->addChild(head, 2);
      Laid card = lay(frame, kCard, v);
      card.text("power", GameDataHelper::getWanFormatedNumberString(c.zhanli));
      card.text("name", c.name);
      card.label("name")->setTextColor(nameColour);
      // Counted at the left card, so an odd last card still gets a row: five cards make three.
      if (j % 2 == 0) ++rows;
    }
    ++section;
  }
  // Needs the rows of all sections, hence after the loop: six give 1020 - 600 = 420.
  _scrollLimit = kRowHeight * rows - 600;
  for (eng::Node* card : _list->getChildren()) {
    // Headers are children of the list too; the name set above tells the cards apart, and the tag
    // carries the card's id.
    if (card->getName() != "xiakehead") continue;
    const int cardId = card->getTag();
    button(card, [this, cardId] { go::xiaKeDetailLayer(this, cardId); });
  }
}
