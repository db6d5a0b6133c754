// The draw tab of the draw screen: the three draw cards, the free draw's
// countdown, starting a draw and the guide's first draw.
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/platform/NotificationCenter.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/draws/DrawLook.h"
#include "src/draws/QiYuScene.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/rules/GuideSteps.h"

using namespace ui;
using core::textf;
using namespace drawlook;

namespace {

// Pictures and wording of one card and its go button. The single and the free draw share a button
// picture, so the caption and the lines below it set them apart.
struct DrawCardLook {
  const char* card;
  const char* headline;
  const char* button;
  const char* caption;
};
// By DrawKind - 1: ten-fold, single, free; left to right.
const DrawCardLook kCards[] = {
    {"shiciimage.png", "必得3星侠客", "shicibuttonback.png", "元宝十次"},
    {"yiciimage.png", "最高3星侠客", "yicibuttonback.png", "元宝一次"},
    {"mianfeiimage.png", "最高2星侠客", "yicibuttonback.png", "免费领取"},
};

const Element kCard[] = {
    {"headline", "root", outlined(26, kYellow, {66, 12, 7}, 3), {kHalf, fromEnd(50)}, kCentre, 2},
};
// The parts that all three go buttons have. The price is a child of the strip; the count comes
// from one of the two tables that follow.
const Element kGoButton[] = {
    {"caption", "root", outlined(30, kYellow, kBlack, 3), {kHalf, kHalf}, kCentre, 2},
    {"strip", "root", pic("jingfubenmoback.png"), {kHalf, px(-30)}, kCentre, 1},
    {"price", "strip", outlined(26, kWhite, kBlack, 3), {kHalf, kHalf}, kCentre, 2},
};
// Extends kGoButton for the two yuanbao draws: the icon sits on the strip beside the price.
const Element kPaidLines[] = {
    {"icon", "strip", pic("yuanbao.png"), {px(30), kHalf}, kCentre, 2},
    {"count", "root", outlined(20, kWhite, kBlack, 3), {kHalf, px(-70)}, kCentre, 2},
};
// Uses the same count key as kPaidLines, so the code that names and fills the line need not know
// which table was laid.
const Element kFreeLines[] = {
    {"count", "root", outlined(22, kWhite, kBlack, 3), {kHalf, px(-70)}, kCentre, 2},
};

constexpr const char* kEmptyPool = "奇遇卡池暂无侠客，暂时不能领取";

}  // namespace

// Empties the list and builds it again from one reading of the figures, so the counts, the
// countdown and the button states agree with each other.
void QiYuScene::updateQiYuListNode() {
  _qiyuList->removeAllChildrenWithCleanup(true);
  const eng::Size v = visibleSize();
  const GameDataHelper::DrawTabFigures f = GameDataHelper::getDrawTabFigures(playerId());

  eng::Sprite* preview = goldButton("diaoluoyulanbutton", "掉落预览");
  preview->setPosition(100, v.height - 250);
  _qiyuList->addChild(preview, 2);
  listButton(preview, [] { go::qiYuYuLanScene(); });

  for (int kind = DrawKind::TenFold; kind <= DrawKind::Free; ++kind) {
    const DrawCardLook& look = kCards[kind - 1];
    eng::Sprite* card = eng::Sprite::createWithSpriteFrameName(look.card);
    card->setName(textf("qiyucard%i", kind));
    // Spreads the cards evenly between margins of 110: at a width of 960 their x positions are
    // 110, 480 and 850.
    card->setPosition(110 + (v.width - 220) * (kind - 1) / 2, v.height / 2);
    _qiyuList->addChild(card, 2);
    lay(card, kCard, v).text("headline", look.headline);

    eng::Sprite* go = eng::Sprite::createWithSpriteFrameName(look.button);
    go->setTag(kind);
    // Half the card's width centres the button, and the negative height puts it below the card
    // while it stays the card's child.
    go->setPosition(card->getContentSize().width / 2, -50);
    card->addChild(go, 3);
    Laid b = lay(go, kGoButton, v);
    const bool free = kind == DrawKind::Free;
    // Either table goes into the same b, where the icon finds the strip that kGoButton laid.
    if (free) {
      layMore(b, kFreeLines, v);
    } else {
      layMore(b, kPaidLines, v);
    }
    b.text("caption", look.caption);
    b["price"]->setName(textf("qiyuprice%i", kind));
    b["count"]->setName(textf("qiyucount%i", kind));

    bool waiting = false;
    if (kind == DrawKind::TenFold) {
      b.text("price", textf("%i", GameDataHelper::kTenFoldPrice));
      b.text("count", textf("剩余次数:%i", f.tenFoldCountLine));
    } else if (kind == DrawKind::Single) {
      b.text("price", textf("%i", GameDataHelper::kSinglePrice));
      b.text("count", textf("剩余次数:%i", f.singleCountLine));
    } else {
      b.text("price", textf("剩余次数：%i/%i", f.free.left, f.free.allowance));
      b.text("count", GameDataHelper::freeDrawCountdownText(f.free.wait));
      // Only the free draw can wait, so _countdown follows this branch alone and turns false at
      // the first rebuild after the wait has run out.
      waiting = !f.free.available();
      _countdown = waiting;
      if (!waiting) {
        eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("hongdian.png");
        dot->setName("qiyuhongdian");
        // Set 15 in from the button's right and upper edges: on a button of 160 by 60 the dot sits
        // at 145, 45.
        dot->setPosition(go->getContentSize().width - 15, go->getContentSize().height - 15);
        go->addChild(dot, 3);
        _bottomMenuRefresh = false;
      }
    }
    go->setName(waiting ? "gobuttondisable" : "gobutton");
    // The lambda keeps kind and waiting as they were at this build, so a change of state reaches
    // the button only through a rebuild.
    listButton(go, [this, kind, waiting] {
      if (waiting) return alert("今日剩余免费领取次数不足");
      startQiYu(kind);
    });
  }
}

// The reveal gets its input through members: showQiYuResultNode takes no arguments, so _drawKind,
// _results, _resultsLeft and _guided must be set before it is called.
void QiYuScene::startQiYu(int drawKind) {
  GameDataHelper::DrawOutcome out = GameDataHelper::startDraw(drawKind, playerId());
  switch (out.outcome) {
    case GameDataHelper::DrawStart::Drawn:
      _drawKind = drawKind;
      _results = std::move(out.results);
      // Counted from _results, since out.results has just been moved from.
      _resultsLeft = static_cast<int>(_results.size());
      // A guided draw leaves this true, so an ordinary draw has to clear it.
      _guided = false;
      showQiYuResultNode();
      updateQiYuTab();
      break;
    case GameDataHelper::DrawStart::NotEnoughYuanbao: alert("元宝不足"); break;
    case GameDataHelper::DrawStart::FreeNotReady: alert("今日剩余免费领取次数不足"); break;
    case GameDataHelper::DrawStart::EmptyPool: alert(kEmptyPool); break;
    case GameDataHelper::DrawStart::GuideOver:
    case GameDataHelper::DrawStart::NotSaved: break;
  }
}

// Does nothing outside the guide's draw step or while a result is showing, so a repeated tap
// starts no second draw during the reveal.
void QiYuScene::xinShouGuideTapped() {
  if (!guide::isNow(guide::kGuidedDraw) || _resultShowing) return;
  GameDataHelper::DrawOutcome out = GameDataHelper::takeGuidedFirstDraw(playerId());
  if (out.outcome != GameDataHelper::DrawStart::Drawn) {
    // A save that refused the hero leaves the step for another tap.
    if (out.outcome == GameDataHelper::DrawStart::NotSaved)
      eng::NotificationCenter::getInstance()->postNotification(Notify::kXinShouGuideRefused);
    return;
  }
  // Fills the same four members as startQiYu, here for a single hero with the guided mark set.
  _drawKind = DrawKind::Single;
  _results = std::move(out.results);
  _resultsLeft = 1;
  _guided = true;
  showQiYuResultNode();
}
