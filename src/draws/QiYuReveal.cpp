// The reveal of a draw: a chest drops onto the darkened screen and opens,
// and the results, already granted, come out one a tap.
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/draws/DrawLook.h"
#include "src/draws/QiYuScene.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/ChestReveal.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/ui/ScreenShade.h"

using namespace ui;
using core::textf;
using namespace drawlook;

namespace {

// How long the screen holds the guide's draw before it opens afresh.
constexpr float kGuidedHold = 1.5f;

// Grows from nothing after `delay`, overshooting twice.
void popIn(eng::Node* node, float delay) {
  node->setScale(0);
  node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(0.2f, 1),
                                        eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1),
                                        eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1)));
}

}  // namespace

void QiYuScene::showQiYuResultNode() {
  _resultShowing = true;
  _resultNode->removeAllChildrenWithCleanup(true);
  _shown = 0;
  eng::Sprite* shade = makeScreenShade(visibleSize());
  shade->setName("qiyushade");
  _resultNode->addChild(shade, 1);
  runOpenBaoXiangAni();
  _tapReady = false;
  runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), eng::CallFunc::create([this] { getOneResult(); })));
  // Every touch lands on the shade while the reveal is up; only a ready one acts.
  onTouch(shade, {[](const eng::Vec2&) { return true; }, nullptr, [this](const eng::Vec2&, bool inside) {
                    if (inside && _resultShowing && _tapReady) revealTapped();
                  }});
}

void QiYuScene::runOpenBaoXiangAni() {
  _resultCount = dropRevealChest(_resultNode, visibleSize(), _resultsLeft, "qiyu");
}

void QiYuScene::getOneResult() {
  if (soundOn()) SoundHelper::playOpenBaoXiangSound();
  _tapReady = false;
  runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { _tapReady = true; })));
  hopRevealChest(_resultNode, "qiyu");
  --_resultsLeft;
  if (_resultCount) _resultCount->setString(textf("%i", _resultsLeft));
  runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([this] {
                                    if (_shown < _results.size()) showResult(_results[_shown++]);
                                  })));
}

void QiYuScene::showResult(const GameDataHelper::DrawResult& r) {
  if (r.isHero()) {
    showGetCard(r);
  } else {
    showGetResource(r.kind, r.level, r.count);
  }
  if (!_guided) return;
  runAction(eng::Sequence::create(eng::DelayTime::create(kGuidedHold), eng::CallFunc::create([] {
                                    ++g_guidedetailindex;
                                    go::qiYuScene(QiYuTab::HeroDraw);
                                  })));
}

void QiYuScene::showGetCard(const GameDataHelper::DrawResult& r) {
  if (soundOn()) SoundHelper::playXiaKeSound(r.cardId);
  const eng::Size v = visibleSize();
  eng::Sprite* card = eng::Sprite::create();
  card->setName("cardsprite");
  card->setTag(r.cardId);
  card->setPosition(v.width / 2, v.height / 3);
  card->setCascadeOpacityEnabled(true);
  card->setOpacity(0);
  card->setScale(0);
  _resultNode->addChild(card, 10);

  eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(textf("xiakeimage%i.png", r.cardId));
  picture->setName("cardimage");
  const float h = picture->getContentSize().height > 0 ? picture->getContentSize().height : 270;
  picture->setScale(270 / h);
  picture->runAction(eng::RepeatForever::create(
      eng::Sequence::create(eng::ScaleTo::create(2, 280 / h), eng::ScaleTo::create(2, 270 / h))));
  card->addChild(picture, 2);

  eng::Sprite* plate = eng::Sprite::createWithSpriteFrameName("renmingback.png");
  plate->setPosition(100, 0);
  card->addChild(plate, 3);
  popIn(plate, 0.2f);
  const eng::Color4B nameColour = GameDataHelper::getCardNameColorByPinJie(r.grade);
  eng::Label* name = static_cast<eng::Label*>(
      make(outlined(24, {nameColour.r, nameColour.g, nameColour.b}, kBlack, 3, r.name.c_str())));
  name->setName("qiyucardname");
  // One character a line: the name stands as a column on the plate.
  name->setMaxLineWidth(30);
  name->setAlignment(eng::TextHAlignment::CENTER);
  name->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
  plate->addChild(name, 2);

  for (int k = 0; k < r.stars; ++k) {
    eng::Sprite* star = eng::Sprite::createWithSpriteFrameName("chengkapaixingxing.png");
    star->setName("qiyucardstar");
    star->setPosition(-100, 100 - 50.f * k);
    card->addChild(star, 3);
    popIn(star, 0.2f * (k + 1));
  }
  if (r.alreadyOwned) {
    eng::Node* note = make(outlined(20, kGreen, kBlack, 2));
    static_cast<eng::Label*>(note)->setString(textf("已获得，自动分解成%i碎片", r.fragments));
    note->setName("qiyufragmentnote");
    note->setPosition(0, -150);
    card->addChild(note, 4);
    popIn(note, 0.2f);
  }
  card->runAction(revealFlyOut(v, 1.8f));
}

void QiYuScene::showGetResource(int kind, int level, int count) {
  showRevealResource(_resultNode, visibleSize(), kind, level, count, "qiyu");
}

void QiYuScene::revealTapped() {
  if (_drawKind == DrawKind::TenFold && _resultsLeft > 0) return getOneResult();
  closeReveal();
}

void QiYuScene::closeReveal() {
  _resultNode->removeAllChildrenWithCleanup(true);
  _resultCount = nullptr;
  _resultShowing = false;
}
