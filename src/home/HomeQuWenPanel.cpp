/*
 * Shows the player's points, the next reward and the views left today, and offers an ad to watch
 * for more points. open() reads the figures and rebuilds everything; the watch button leads to
 * requestAd(), which only shows an ad. The reward is given in viewed(), which then calls open()
 * again so that the new figures appear.
 */
#include "src/home/HomeQuWenPanel.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TSystem.h"
#include "src/core/TextFormat.h"
#include "src/home/HomeLook.h"
#include "src/home/HomeRules.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"

using namespace ui;
using namespace homelook;
using core::textf;

namespace {

// clang-format off
const Element kQuWen[] = {
  // key     parent    look                             at                          anchor       depth button
  {"close",  "root",   pic("guanbi.png"),               {fromEnd(30), fromEnd(20)}, kCentre,     2, "jianghuquwenclosebutton"},
  {"bubble", "root",   pic("jianghuquwenpao.png"),      {px(350), fromEnd(460)},    {1, 0},      2},
  {"says",   "bubble", wrapped(28, 170, kBlack),        {px(150), fromEnd(40)},     kTopMiddle,  0},
  {"points", "root",   text(26, kYellow),               {px(40), fromEnd(140)},     kLeftMiddle, 2, "quwenpoints"},
  {"reward", "root",   outlined(34, kWhite, kBlack, 3), {px(40), fromEnd(720)},     kLeftMiddle, 2, "quwenreward"},
  {"left",   "root",   text(24, kYellow),               {kHalf, fromEnd(780)},      kCentre,     2, "quwenleft"},
  {"shop",   "root",   kGroup,                          {px(520), fromEnd(140)},    kCentre,     2},
  {"watch",  "root",   kGroup,                          {px(520), fromEnd(720)},    kCentre,     2},
};
// clang-format on

}  // namespace

HomeQuWenPanel::HomeQuWenPanel(ui::Screen& hub, HomeCarousel& carousel)
    : HomePanel(hub, carousel, "jianghuquwenpanel") {}

void HomeQuWenPanel::open() {
  eng::Node* back = openBack("jianghuquwenback.png");
  const GameDataHelper::QuWenFigures f = GameDataHelper::getQuWenFigures(hub().playerId());
  const Laid n = lay(back, kQuWen, hub().visibleSize());
  n.text("points", textf("少侠共拥有江湖积分：%i", f.points));
  n.text("reward", textf("本次观看将获得积分：%i", f.nextReward));
  n.text("left", textf("今日剩余次数：%i/%i（共3000积分）", f.allowance - f.used, f.allowance));
  // The text belongs to the bubble in the table, so it grows and shrinks with it.
  n.text("says", "少侠，观看江湖趣闻，能获得海量江湖积分哦～");
  button(n["close"], [this] { close(); });

  eng::Node* bubble = n["bubble"];
  // The loop begins by growing, so the bubble has to start at scale 0. A full round lasts 5.9
  // seconds, 5 of them at full size.
  bubble->setScale(0);
  bubble->runAction(eng::RepeatForever::create(
      eng::Sequence::create(eng::ScaleTo::create(0.2f, 1), eng::DelayTime::create(5.0f), eng::ScaleTo::create(0.2f, 0),
                            eng::DelayTime::create(0.5f))));

  eng::Sprite* shop = goldButton("jianghuquwenduihuanbutton", "积分商城");
  n["shop"]->addChild(shop, 2);
  button(shop, [] { go::qiYuScene(QiYuTab::Points); });
  // Reaching the allowance is enough: with 10 allowed, the tenth view used already turns the
  // button to its disabled picture. It still answers a tap, with a message instead of an ad.
  const bool spent = f.used >= f.allowance;
  eng::Sprite* watch = goldButton(spent ? "jianghuquwenguankanbuttondisable" : "jianghuquwenguankanbutton", "观看趣闻");
  n["watch"]->addChild(watch, 2);
  if (spent) {
    button(watch, [] { Screen::alert("今日已无更多趣闻，请明日再来"); });
  } else {
    button(watch, [this] { requestAd(); });
  }
}

void HomeQuWenPanel::requestAd() {
  SoundHelper::pauseBackgroundMusic();
  // Decides only the order of the two attempts; the kind not chosen remains the fallback.
  const bool fullAdFirst = eng::random(1, 10) > 5;
  const auto tryFull = [] {
    if (!AdMob::checkAdMobFullAdReady()) return false;
    AdMob::showFullAd();
    return true;
  };
  const auto tryVideo = [] {
    if (!ZhangYingAd::CheckVideoReadyZhangYing()) return false;
    ZhangYingAd::ShowVideoZhangYing();
    return true;
  };
  // Each attempt runs only if the one before it returned false, so two ads are never shown for one
  // tap.
  const bool shown = fullAdFirst ? (tryFull() || tryVideo()) : (tryVideo() || tryFull());
  if (!shown) Screen::alert("江湖暂时没有发生趣闻，请稍后再来");
}

// Has to credit the view before open(), which reads the figures again. Without points there is no
// message, yet the panel is refreshed all the same.
void HomeQuWenPanel::viewed() {
  const int points = GameDataHelper::rewardQuWenView(hub().playerId());
  if (points > 0) Screen::alert(textf("恭喜，获得%i江湖积分", points));
  open();
}
