// The draw tab of the draw screen: the three draw cards, the free draw's
// countdown, starting a draw and the guide's first draw.
#include "src/draws/QiYuDrawPart.h"

#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/draws/DrawLook.h"
#include "src/draws/QiYuScene.h"
#include "src/rules/GuideSteps.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"

using namespace ui;
using core::textf;
using namespace drawlook;

namespace {

// The wording of one card and its button; their pictures are in kTab, so a change to a card's look
// may touch both tables.
struct DrawCardLook {
  const char* headline;
  const char* caption;
};
// By DrawKind - 1: ten-fold, single, free; left to right.
const DrawCardLook kCards[] = {
    {"必得3星侠客", "元宝十次"},
    {"最高3星侠客", "元宝一次"},
    {"最高2星侠客", "免费领取"},
};

// clang-format off
const Element kTab[] = {
  // key       parent   look                         at                        anchor   depth button
  {"preview",  "root",  kGroup,                      {px(100), fromEnd(250)},  kCentre, 2},
  {"card1",    "root",  pic("shiciimage.png"),       {px(110), kHalf},         kCentre, 2,    "qiyucard1"},
  {"card2",    "root",  pic("yiciimage.png"),        {kHalf, kHalf},           kCentre, 2,    "qiyucard2"},
  {"card3",    "root",  pic("mianfeiimage.png"),     {fromEnd(110), kHalf},    kCentre, 2,    "qiyucard3"},
  {"go1",      "card1", pic("shicibuttonback.png"),  {kHalf, px(-50)},         kCentre, 3},
  {"go2",      "card2", pic("yicibuttonback.png"),   {kHalf, px(-50)},         kCentre, 3},
  {"go3",      "card3", pic("yicibuttonback.png"),   {kHalf, px(-50)},         kCentre, 3},
};
const Element kCard[] = {
  {"headline", "root",  outlined(26, kYellow, {66, 12, 7}, 3), {kHalf, fromEnd(50)}, kCentre, 2},
};
// Laid on each go button. The price hangs from the strip and not from the button, so it follows
// the strip when that is moved.
const Element kGoButton[] = {
  {"caption",  "root",  outlined(30, kYellow, kBlack, 3),      {kHalf, kHalf},       kCentre, 2},
  {"strip",    "root",  pic("jingfubenmoback.png"),            {kHalf, px(-30)},     kCentre, 1},
  {"price",    "strip", outlined(26, kWhite, kBlack, 3),       {kHalf, kHalf},       kCentre, 2},
};
// This table and kFreeLines both define count, because build names and fills that key for every
// kind; the free one has no yuanbao icon.
const Element kPaidLines[] = {
  {"icon",     "strip", pic("yuanbao.png"),                    {px(30), kHalf},      kCentre, 2},
  {"count",    "root",  outlined(20, kWhite, kBlack, 3),       {kHalf, px(-70)},     kCentre, 2},
};
const Element kFreeLines[] = {
  {"count",    "root",  outlined(22, kWhite, kBlack, 3),       {kHalf, px(-70)},     kCentre, 2},
};
// clang-format on

constexpr const char* kEmptyPool = "奇遇卡池暂无侠客，暂时不能领取";
// Shown both for a tap on a waiting button and when startDraw itself answers FreeNotReady.
constexpr const char* kNoFreeDraw = "今日剩余免费领取次数不足";

}  // namespace

// Draws the whole tab anew from figures read now. It keeps the node so that tick can call it again
// to move the countdown on, and clears _dotShown up front because only the free branch sets it.
void QiYuDrawPart::build(eng::Node* into) {
  _into = into;
  into->removeAllChildrenWithCleanup(true);
  _dotShown = false;
  const eng::Size v = screen().visibleSize();
  const GameDataHelper::DrawTabFigures f = GameDataHelper::getDrawTabFigures(screen().playerId());
  const Laid tab = lay(into, kTab, v);

  eng::Sprite* preview = goldButton("diaoluoyulanbutton", "掉落预览");
  tab["preview"]->addChild(preview, 2);
  button(preview, [] { go::qiYuYuLanScene(); });

  // Counts on the kinds running from 1 to 3 without gaps: kind 2 takes kCards[1], card2 and go2.
  for (int kind = DrawKind::TenFold; kind <= DrawKind::Free; ++kind) {
    const DrawCardLook& look = kCards[kind - 1];
    lay(tab[textf("card%i", kind)], kCard, v).text("headline", look.headline);

    eng::Node* go = tab[textf("go%i", kind)];
    go->setTag(kind);
    Laid b = lay(go, kGoButton, v);
    const bool free = kind == DrawKind::Free;
    // Adds to the same Laid as kGoButton, because the icon's parent, strip, was laid there.
    layMore(b, free ? kFreeLines : kPaidLines, free ? std::size(kFreeLines) : std::size(kPaidLines), v);
    b.text("caption", look.caption);
    b["price"]->setName(textf("qiyuprice%i", kind));
    b["count"]->setName(textf("qiyucount%i", kind));

    // Stays false for the two paid kinds, whose buttons go straight to startQiYu; whether the
    // yuanbao suffices is settled in startDraw.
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
      waiting = !f.free.available();
      // Lets tick rebuild while the wait lasts; the first build after the wait has passed sets it
      // to false and so ends the rebuilding.
      _countdown = waiting;
      if (!waiting) {
        redDot(go)->setName("qiyuhongdian");
        _dotShown = true;
      }
    }
    go->setName(waiting ? "gobuttondisable" : "gobutton");
    // The lambda holds waiting as it was at this build, so a button drawn as waiting keeps
    // alerting until the next build replaces it. A tap that goes through is still judged by
    // startDraw.
    button(go, [this, kind, waiting] {
      if (waiting) return ui::Screen::alert(kNoFreeDraw);
      startQiYu(kind);
    });
  }
}

void QiYuDrawPart::tick(float dt) {
  if (!_countdown || !_into) return;
  _secondTimer += dt;
  // Frames of 0.4, 0.4 and 0.4 seconds add up to 1.2 and trigger one build; the surplus is
  // dropped, not carried over. The countdown does not drift from this, as build reads the wait
  // anew.
  if (_secondTimer < 1.0f) return;
  _secondTimer = 0;
  build(_into);
}

// Runs one draw and turns its outcome into a reveal or an alert; the tab is refreshed only after
// Drawn.
void QiYuDrawPart::startQiYu(int drawKind) {
  GameDataHelper::DrawOutcome out = GameDataHelper::startDraw(drawKind, screen().playerId());
  switch (out.outcome) {
    case GameDataHelper::DrawStart::Drawn: {
      // Goods the cap kept whole were never received: the reveal leaves them
      // out, and opens only when something is left to show.
      std::vector<GameDataHelper::DrawResult> received;
      // The count belongs to goods, so heroes pass by isHero alone. Of ten results with one goods
      // entry at count 0, nine go on to the reveal.
      for (GameDataHelper::DrawResult& r : out.results)
        if (r.isHero() || r.count > 0) received.push_back(std::move(r));
      if (!received.empty()) owner().showQiYuResultNode(drawKind, std::move(received), false);
      // Runs even when the reveal stays closed, since the draw has still been charged and counted.
      owner().updateQiYuTab();
      if (out.capped) ui::Screen::alert(ResourceKind::kYuanbaoCapNotice);
      break;
    }
    case GameDataHelper::DrawStart::NotEnoughYuanbao: ui::Screen::alert("元宝不足"); break;
    case GameDataHelper::DrawStart::FreeNotReady: ui::Screen::alert(kNoFreeDraw); break;
    case GameDataHelper::DrawStart::EmptyPool: ui::Screen::alert(kEmptyPool); break;
    case GameDataHelper::DrawStart::GuideOver: break;
    case GameDataHelper::DrawStart::NotSaved: ui::Screen::alertNotSaved("抽取未能保存，请再试一次"); break;
  }
}

// Acts only in the guide's draw step, and not while a result is showing, so that repeated taps
// during the reveal start no further draw.
void QiYuDrawPart::guideTapped() {
  if (!guide::isNow(guide::kGuidedDraw) || owner().resultShowing()) return;
  GameDataHelper::DrawOutcome out = GameDataHelper::takeGuidedFirstDraw(screen().playerId());
  if (out.outcome != GameDataHelper::DrawStart::Drawn) {
    // A save that refused the hero leaves the step for another tap.
    if (out.outcome == GameDataHelper::DrawStart::NotSaved)
      eng::NotificationCenter::getInstance()->postNotification(Notify::kXinShouGuideRefused);
    return;
  }
  // The guided hero is revealed as a single draw; the last argument, false in startQiYu, tells the
  // two apart.
  owner().showQiYuResultNode(DrawKind::Single, std::move(out.results), true);
}
