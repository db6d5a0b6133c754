// The reveal of a draw: a chest drops onto the darkened screen and opens,
// and the results, already granted, come out one a tap.
#include "src/draws/QiYuReveal.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/draws/DrawLook.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/ChestReveal.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"
#include "src/ui/ScreenShade.h"

using namespace ui;
using core::textf;
using namespace drawlook;

namespace {

// The reveal's pacing: the chest drops, a result comes out a moment after
// the chest hops, and the next tap waits a little longer; the guide's draw
// holds its result before the screen opens afresh.
constexpr float kChestDrop = 0.6f;
constexpr float kResultDelay = 0.1f;
constexpr float kTapHold = 0.5f;
constexpr float kGuidedHold = 1.5f;

constexpr float kFigureHeight = 270, kFigurePulseHeight = 280;
// The stars stand in a column left of the figure, one under the other.
const eng::Vec2 kStarsAt{-100, 100};
constexpr float kStarStep = 50;

// A hero's card: the name plate right of the figure, and the note of the
// fragments an owned hero turns into under it.
// clang-format off
const Element kCard[] = {
  // key     parent   look                                at                anchor   depth button
  {"plate",  "root",  pic("renmingback.png"),             {px(100), px(0)},  kCentre, 3},
  {"name",   "plate", outlined(24, kWhite, kBlack, 3),    {kHalf, kHalf},    kCentre, 2,    "qiyucardname"},
};
const Element kOwnedNote[] = {
  {"note",   "root",  outlined(20, kGreen, kBlack, 2),    {px(0), px(-150)}, kCentre, 4,    "qiyufragmentnote"},
};
// clang-format on

// Grows from nothing after `delay`, overshooting twice.
void popIn(eng::Node* node, float delay) {
  node->setScale(0);
  node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(0.2f, 1),
                                        eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1),
                                        eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1)));
}

}  // namespace

QiYuReveal::QiYuReveal(ui::Screen& screen, eng::Node* into) : _screen(screen), _into(into) {}

void QiYuReveal::showQiYuResultNode(int drawKind, std::vector<GameDataHelper::DrawResult> results, bool guided) {
  _drawKind = drawKind;
  _results = std::move(results);
  _left = static_cast<int>(_results.size());
  _guided = guided;
  _showing = true;
  _into->removeAllChildrenWithCleanup(true);
  _shown = 0;
  eng::Sprite* shade = makeScreenShade(_screen.visibleSize());
  shade->setName("qiyushade");
  _into->addChild(shade, 1);
  runOpenBaoXiangAni();
  _tapReady = false;
  _screen.after(kChestDrop, [this] { getOneResult(); });
  // Every touch lands on the shade while the reveal is up; only a ready one acts.
  _screen.onTouch(shade, {[](const eng::Vec2&) { return true; }, nullptr, [this](const eng::Vec2&, bool inside) {
                            if (inside && _showing && _tapReady) tapped();
                          }});
}

void QiYuReveal::runOpenBaoXiangAni() {
  _count = dropRevealChest(_into, _screen.visibleSize(), _left, "qiyu");
}

void QiYuReveal::getOneResult() {
  if (_screen.soundOn()) SoundHelper::playOpenBaoXiangSound();
  _tapReady = false;
  _screen.after(kTapHold, [this] { _tapReady = true; });
  hopRevealChest(_into, "qiyu");
  --_left;
  if (_count) _count->setString(textf("%i", _left));
  _screen.after(kResultDelay, [this] {
    if (_shown < _results.size()) showResult(_results[_shown++]);
  });
}

void QiYuReveal::showResult(const GameDataHelper::DrawResult& r) {
  if (r.isHero()) {
    showGetCard(r);
  } else {
    showRevealResource(_into, _screen.visibleSize(), r.kind, r.level, r.count, "qiyu");
  }
  if (!_guided) return;
  _screen.after(kGuidedHold, [] {
    ++g_guidedetailindex;
    go::qiYuScene(QiYuTab::HeroDraw);
  });
}

void QiYuReveal::showGetCard(const GameDataHelper::DrawResult& r) {
  if (_screen.soundOn()) SoundHelper::playXiaKeSound(r.cardId);
  const eng::Size v = _screen.visibleSize();
  eng::Sprite* card = eng::Sprite::create();
  card->setName("cardsprite");
  card->setTag(r.cardId);
  card->setPosition(v.width / 2, v.height / 3);
  card->setCascadeOpacityEnabled(true);
  card->setOpacity(0);
  card->setScale(0);
  _into->addChild(card, 10);

  eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(textf("xiakeimage%i.png", r.cardId));
  picture->setName("cardimage");
  const float h = picture->getContentSize().height > 0 ? picture->getContentSize().height : kFigureHeight;
  picture->setScale(kFigureHeight / h);
  picture->runAction(eng::RepeatForever::create(eng::Sequence::create(
      eng::ScaleTo::create(2, kFigurePulseHeight / h), eng::ScaleTo::create(2, kFigureHeight / h))));
  card->addChild(picture, 2);

  const Laid n = lay(card, kCard, v);
  eng::Node* plate = n["plate"];
  popIn(plate, 0.2f);
  const eng::Color4B nameColour = GameDataHelper::getCardNameColorByPinJie(r.grade);
  eng::Label* name = n.label("name");
  name->setString(r.name);
  name->setTextColor(nameColour);
  // One character a line: the name stands as a column on the plate.
  name->setMaxLineWidth(30);
  name->setAlignment(eng::TextHAlignment::CENTER);

  for (int k = 0; k < r.stars; ++k) {
    eng::Sprite* star = eng::Sprite::createWithSpriteFrameName("chengkapaixingxing.png");
    star->setName("qiyucardstar");
    star->setPosition(kStarsAt.x, kStarsAt.y - kStarStep * static_cast<float>(k));
    card->addChild(star, 3);
    popIn(star, 0.2f * static_cast<float>(k + 1));
  }
  if (r.alreadyOwned) {
    Laid more = n;
    layMore(more, kOwnedNote, v);
    more.text("note", textf("已获得，自动分解成%i碎片", r.fragments));
    popIn(more["note"], 0.2f);
  }
  card->runAction(revealFlyOut(v, 1.8f));
}

void QiYuReveal::tapped() {
  if (_drawKind == DrawKind::TenFold && _left > 0) return getOneResult();
  close();
}

void QiYuReveal::close() {
  _into->removeAllChildrenWithCleanup(true);
  _count = nullptr;
  _showing = false;
}
