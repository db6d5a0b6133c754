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

// Flies from the chest to the upper middle, spinning once, growing to `scale`.
eng::FiniteTimeAction* flyOut(const eng::Size& v, float scale) {
  return eng::Spawn::create(eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.2f, scale),
                            eng::MoveTo::create(0.2f, {v.width / 2, 2 * v.height / 3 - 40}),
                            eng::RotateBy::create(0.2f, 360));
}

struct GoodLook {
  const char* frame;
  const char* icon;
  const char* name;
};
GoodLook goodLook(int kind, int level) {
  switch (kind) {
    case ResourceKind::Silver: return {"chengdaojunkuang.png", "yinbibig.png", "银两"};
    case ResourceKind::Yuanbao: return {"chengdaojunkuang.png", "yuanbaobig.png", "元宝"};
    case ResourceKind::GradePill: return {"chengdaojunkuang.png", "shenjiedan.png", "升阶丹"};
    case ResourceKind::ExpPill:
      if (level == 1) return {"lvdaojunkuang.png", "expdan.png", "一级经验丹"};
      if (level == 2) return {"landaojunkuang.png", "expdan.png", "二级经验丹"};
      if (level == 3) return {"zidaojunkuang.png", "expdan.png", "三级经验丹"};
      break;
    default: break;
  }
  return {"chengdaojunkuang.png", "yinbibig.png", ""};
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
  const eng::Size v = visibleSize();
  eng::Sprite* chest = eng::Sprite::createWithSpriteFrameName("baoxianganiclose.png");
  chest->setName("baoxiang");
  chest->setPosition(v.width / 2, v.height / 4);
  chest->setOpacity(0);
  chest->setScale(0.5f);
  _resultNode->addChild(chest, 2);
  eng::Animation* opening = eng::Animation::createWithFrameNames({"baoxianganiopen.png"}, 0.1f);
  opening->setRestoreOriginalFrame(false);
  chest->runAction(eng::Sequence::create(
      eng::Spawn::create(eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.2f, 1),
                         eng::MoveTo::create(0.2f, {v.width / 2, v.height / 2})),
      eng::MoveTo::create(0.1f, {v.width / 2, v.height / 3}), eng::MoveBy::create(0.05f, {0, -15}),
      eng::MoveBy::create(0.1f, {0, 20}), eng::MoveBy::create(0.05f, {0, -5}), eng::DelayTime::create(0.2f),
      eng::Animate::create(opening)));

  const eng::Size c = chest->getContentSize();
  eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName("baoxianganicountback.png");
  badge->setPosition(c.width - 60, c.height - 110);
  badge->setOpacity(0);
  badge->setScale(0);
  chest->addChild(badge, 2);
  badge->runAction(eng::Spawn::create(eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.2f, 1)));
  _resultCount = static_cast<eng::Label*>(make(outlined(40, kWhite, kBlack, 3)));
  _resultCount->setName("qiyuresultcount");
  _resultCount->setString(textf("%i", _resultsLeft));
  _resultCount->setPosition(c.width - 50, c.height - 105);
  chest->addChild(_resultCount, 3);
}

void QiYuScene::getOneResult() {
  if (soundOn()) SoundHelper::playOpenBaoXiangSound();
  _tapReady = false;
  runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { _tapReady = true; })));
  if (eng::Node* chest = _resultNode->getChildByName("baoxiang"))
    chest->runAction(eng::Sequence::create(eng::MoveBy::create(0.05f, {0, -10}), eng::MoveBy::create(0.1f, {0, 40}),
                                           eng::MoveBy::create(0.05f, {0, -30})));
  for (const char* shown : {"cardsprite", "resourcesprite"}) {
    if (eng::Node* old = _resultNode->getChildByName(shown)) {
      old->setName("qiyuleaving");
      old->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0), eng::RemoveSelf::create()));
    }
  }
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
  card->runAction(flyOut(v, 1.8f));
}

void QiYuScene::showGetResource(int kind, int level, int count) {
  const eng::Size v = visibleSize();
  const GoodLook look = goodLook(kind, level);
  eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName(look.frame);
  frame->setName("resourcesprite");
  frame->setTag(kind);
  frame->setPosition(v.width / 2, v.height / 3);
  frame->setCascadeOpacityEnabled(true);
  frame->setOpacity(0);
  frame->setScale(0);
  _resultNode->addChild(frame, 10);
  const eng::Size f = frame->getContentSize();

  eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(look.icon);
  icon->setPosition(f.width / 2, f.height / 2);
  if (icon->getContentSize().width > 0) icon->setScale((f.width - 20) / icon->getContentSize().width);
  frame->addChild(icon, 3);
  eng::Node* amount = make(outlined(20, kGreen, kBlack, 3));
  static_cast<eng::Label*>(amount)->setString("x" + GameDataHelper::getWanFormatedNumberString(count));
  amount->setName("qiyuresourcecount");
  amount->setPosition(f.width / 2, 20);
  frame->addChild(amount, 4);
  eng::Node* name = make(outlined(20, kWhite, kBlack, 3, look.name));
  name->setName("qiyuresourcename");
  name->setPosition(f.width / 2, -15);
  name->setScale(0);
  name->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::ScaleTo::create(0.2f, 1)));
  frame->addChild(name, 2);

  frame->runAction(eng::Sequence::create(flyOut(v, 2), eng::ScaleTo::create(0.1f, 2.6f),
                                         eng::ScaleTo::create(0.1f, 2.5f), eng::ScaleTo::create(0.1f, 2.6f),
                                         eng::ScaleTo::create(0.1f, 2.5f)));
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
