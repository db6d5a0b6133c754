// The home hub's three pop-up panels, built inside the hub itself: the
// settings, the power-up hints and the fun facts.  An open panel's dark back
// takes the taps aimed at the hub below it, while a drag across it still
// turns the turntable; the bars and the bottom menu above stay usable.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/Navigation.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/core/TSystem.h"
#include "src/core/TextFormat.h"
#include "src/core/GameKinds.h"
#include "src/home/HomeRules.h"
#include "src/rules/GameDataHelper.h"
#include "src/home/HomeScene.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Depths.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/ScreenShade.h"

using core::textf;
using ui::fromEnd;
using ui::outlined;
using ui::pic;
using ui::px;

namespace {

// Compared with g_bgno in switchSound to tell whether the home track is the current one.
constexpr int kHomeTrack = 2;
const eng::Color3B kBlack{0, 0, 0};
const eng::Color3B kPanelText{1, 31, 56};
const eng::Color3B kYellow{255, 255, 0};
const eng::Color4B kGreen{0, 255, 0, 255};

// Positions count within the parent, so "onlabel" and "offlabel" sit in the middle of their
// buttons. Both captions start white; updateSheZhi turns the one in force green.
const ui::Element kSettings[] = {
    // key      parent  look                                           at                          anchor depth button
    {"title", "root", outlined(36, {255, 255, 255}, kBlack, 3, "游戏设置"), {ui::kHalf, fromEnd(35)}, ui::kCentre, 2},
    {"close", "root", pic("guanbi.png"), {fromEnd(30), fromEnd(20)}, ui::kCentre, 2, "shezhiokbutton"},
    {"version", "root", ui::text(26, {255, 255, 255}, "Ver 1.1"), {fromEnd(80), fromEnd(85)}, ui::kRightMiddle, 2},
    {"caption", "root", outlined(30, {255, 255, 255}, kBlack, 3, "音效："), {px(260), fromEnd(130)}, ui::kRightMiddle, 2},
    {"on", "root", pic("zhenrongrbutton1.png"), {px(310), fromEnd(130)}, ui::kCentre, 2, "shezhisoundbutton"},
    {"onlabel", "on", outlined(30, {255, 255, 255}, kBlack, 3, "开"), {ui::kHalf, ui::kHalf}, ui::kCentre, 0,
     "shezhisoundon"},
    {"off", "root", pic("zhenrongrbutton1.png"), {px(420), fromEnd(130)}, ui::kCentre, 2, "shezhisoundbutton"},
    {"offlabel", "off", outlined(30, {255, 255, 255}, kBlack, 3, "关"), {ui::kHalf, ui::kHalf}, ui::kCentre, 0,
     "shezhisoundoff"},
};

// Only the fixed texts are laid from here. showBianQiang builds the three shortcuts and the
// confirm button by hand, since they depend on a tag, the red dots and the player's sect.
const ui::Element kPowerUp[] = {
    {"title", "root", outlined(36, {255, 255, 255}, kBlack, 3, "战力提升"), {ui::kHalf, fromEnd(35)}, ui::kCentre, 2},
    {"text", "root", ui::text(30, kPanelText, "少侠，以下方式可提升战力"), {ui::kHalf, fromEnd(140)}, ui::kCentre, 2},
};

// "points", "reward" and "left" have no text here: updateJiangHuQuWen fills them from the player's
// figures on each opening. The bubble's anchor {1, 0} is its lower right corner, so it grows and
// shrinks from that corner.
const ui::Element kQuWen[] = {
    {"close", "root", pic("guanbi.png"), {fromEnd(30), fromEnd(20)}, ui::kCentre, 2, "jianghuquwenclosebutton"},
    {"bubble", "root", pic("jianghuquwenpao.png"), {px(350), fromEnd(460)}, {1, 0}, 2},
    {"points", "root", ui::text(26, kYellow), {px(40), fromEnd(140)}, ui::kLeftMiddle, 2, "quwenpoints"},
    {"reward", "root", outlined(34, {255, 255, 255}, kBlack, 3), {px(40), fromEnd(720)}, ui::kLeftMiddle, 2,
     "quwenreward"},
    {"left", "root", ui::text(24, kYellow), {ui::kHalf, fromEnd(780)}, ui::kCentre, 2, "quwenleft"},
};

// Makes a captioned button on the panel's back but binds no action; the caller has to pass the
// returned node to bindHubTouch.
eng::Node* panelButton(eng::Node* back, const char* name, const char* caption, eng::Vec2 at) {
  eng::Sprite* b = ui::goldButton(name, caption);
  b->setPosition(at);
  back->addChild(b, 2);
  return b;
}

// Puts the dot 15 in from the top and right edges of `on`, as its child, so it moves and scales
// with it. `depth` orders it among the children of `on`, not among those of the panel.
void addDot(eng::Node* on, int depth) {
  eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("hongdian.png");
  dot->setName("hongdian");
  dot->setPosition(on->getContentSize().width - 15, on->getContentSize().height - 15);
  on->addChild(dot, depth);
}

}  // namespace

// `panelRoot` is a reference to the scene's own pointer, so the node made on the first call is
// kept there and later calls only empty it. Whatever an earlier opening laid is gone afterwards,
// which is why each panel lays and binds everything again.
eng::Node* HomeScene::openPanel(eng::Node*& panelRoot, const char* back) {
  if (!panelRoot) {
    panelRoot = eng::Node::create();
    root()->addChild(panelRoot, 500);
  } else {
    panelRoot->removeAllChildren();
  }
  const eng::Size v = visibleSize();
  eng::Sprite* shade = makeScreenShade(v);
  shade->setName("panelshade");
  panelRoot->addChild(shade, 1);
  // Bound without an action: the shade is there to take the tap, not to do something with it.
  bindHubTouch(shade, nullptr);
  eng::Sprite* board = eng::Sprite::createWithSpriteFrameName(back);
  board->setPosition(v.width / 2, v.height / 2);
  panelRoot->addChild(board, 2);
  return board;
}

// ---------------------------------------------------------------- settings

void HomeScene::updateSheZhi() {
  // openPanel has to come first: it creates _sheZhiNode on the first opening, and the next line
  // uses it.
  eng::Node* back = openPanel(_sheZhiNode, "tongyongpopupback.png");
  _sheZhiNode->setName("shezhipanel");
  ui::Laid n = ui::lay(back, kSettings, visibleSize());
  // The colour is the only sign of the current state, read afresh at each rebuild.
  n.label(soundOn() ? "onlabel" : "offlabel")->setTextColor(kGreen);
  n["on"]->setTag(1);
  n["off"]->setTag(2);
  bindHubTouch(n["close"], [this] { _sheZhiNode->removeAllChildren(); });
  bindHubTouch(n["on"], [this] { switchSound(1); });
  bindHubTouch(n["off"], [this] { switchSound(2); });
}

// `button` is 1 for on and 2 for off, as the tags in updateSheZhi. Tapping the state already in
// force matches neither branch, so the music and the stored setting are left alone.
void HomeScene::switchSound(int button) {
  if (button == 1 && !soundOn()) {
    setSoundFlag(true);
    // Sound may have been off since before the hub was built, so nothing of
    // the home track may be playing yet.
    if (g_bgno != kHomeTrack) {
      SoundHelper::playScreenTrack(true, kHomeTrack);
    } else {
      SoundHelper::resumeBackgroundMusic();
    }
    // The flag set above serves the running game; this call hands the same choice to the settings,
    // so the two have to change together in both branches.
    Settings::setSoundOn(true);
  } else if (button == 2 && soundOn()) {
    setSoundFlag(false);
    SoundHelper::pauseBackgroundMusic();
    Settings::setSoundOn(false);
  }
  // Comes last because the rebuild throws away the panel's nodes, the tapped button among them.
  // The new ones show the green caption on the other side after a change.
  updateSheZhi();
}

// ---------------------------------------------------------------- power-up hints

void HomeScene::showBianQiang() {
  eng::Node* back = openPanel(_bianQiangNode, "tongyongpopupback.png");
  _bianQiangNode->setName("bianqiangpanel");
  ui::lay(back, kPowerUp, visibleSize());
  const eng::Size bs = back->getContentSize();
  const GameDataHelper::PowerUpDots dots = GameDataHelper::getPowerUpDots(playerId());
  for (int i = 0; i < 3; ++i) {
    const int tag = i + 1;
    // Spreads the three shortcuts evenly, with the outer ones 120 in from the sides: on a back 600
    // wide, i = 0, 1, 2 gives x = 120, 300 and 480.
    const eng::Vec2 at((bs.width - 240) * static_cast<float>(i) / 2 + 120, bs.height - 240);
    eng::Sprite* shortcut = eng::Sprite::createWithSpriteFrameName("shouyeicondi.png");
    shortcut->setName("bianqiangiconbutton");
    shortcut->setTag(tag);
    shortcut->setPosition(at);
    back->addChild(shortcut, 2);
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(tag == 3 ? "zhenrongtubiao.png" : "qiyutubiao.png");
    picture->setPosition(at);
    back->addChild(picture, 3);
    // `tag` is captured by value, as each of the three handlers outlives its turn of the loop.
    bindHubTouch(shortcut, [this, tag] {
      if (tag == 1) {
        go::qiYuScene(QiYuTab::HeroDraw);
      } else if (tag == 2) {
        // A card of 0 counts as no hero in the line-up in use; the player then gets the hero list
        // instead of a detail page.
        go::zhuJueScene();
      } else if (const int card = GameDataHelper::getFirstLineupCard(g_currentzhenrong, playerId())) {
        go::xiaKeDetailScene(card);
      } else {
        go::allXiaKeScene(HeroListMode::Browse, 0);
      }
    });
    if (tag == 1 && dots.freeDraw) addDot(shortcut, 4);
    if (tag == 3 && dots.lineup) addDot(shortcut, 4);
    // From here to the end of the loop only the middle shortcut is concerned. Its layers share one
    // centre and are ordered by depth: base 3, portrait 4, rim 5.
    if (tag != 2) continue;
    // The protagonist's portrait stands in place of the shortcut's picture,
    // which stays tappable underneath.
    shortcut->setOpacity(0);
    picture->setScale(0);
    eng::Sprite* base = eng::Sprite::createWithSpriteFrameName("shouyetouxiangdi.png");
    base->setPosition(at);
    back->addChild(base, 3);
    const int sect = GameDataHelper::getPlayerSect(playerId());
    eng::Sprite* portrait = eng::Sprite::createWithSpriteFrameName(textf("menpairolehead%i.png", sect));
    portrait->setPosition(at);
    // Fits the portrait to 10 less than the base's width: a base of 110 and a portrait of 200 give
    // a scale of 0.5. The test avoids a division by zero when the picture has no size.
    if (portrait->getContentSize().width > 0)
      portrait->setScale((base->getContentSize().width - 10) / portrait->getContentSize().width);
    back->addChild(portrait, 4);
    eng::Sprite* rim = eng::Sprite::createWithSpriteFrameName("shouyetouxiangkuang.png");
    rim->setPosition(at);
    back->addChild(rim, 5);
    // This dot hangs on the rim, the topmost layer, so that the portrait does not cover it.
    if (dots.protagonist) addDot(rim, 2);
  }
  eng::Node* ok = panelButton(back, "bianqiangokbutton", "确定", {bs.width / 2, bs.height - 390});
  bindHubTouch(ok, [this] { _bianQiangNode->removeAllChildren(); });
}

// ---------------------------------------------------------------- fun facts

void HomeScene::updateJiangHuQuWen() {
  // Serves both the first opening and the refresh after a view, so all figures are read again
  // here.
  eng::Node* back = openPanel(_jiangHuQuWenNode, "jianghuquwenback.png");
  _jiangHuQuWenNode->setName("jianghuquwenpanel");
  const GameDataHelper::QuWenFigures f = GameDataHelper::getQuWenFigures(playerId());
  ui::Laid n = ui::lay(back, kQuWen, visibleSize());
  n.text("points", textf("少侠共拥有江湖积分：%i", f.points));
  n.text("reward", textf("本次观看将获得积分：%i", f.nextReward));
  // Shows what is left, not what is used: with 3 used of an allowance of 10 it reads 7/10.
  n.text("left", textf("今日剩余次数：%i/%i（共3000积分）", f.allowance - f.used, f.allowance));
  bindHubTouch(n["close"], [this] { _jiangHuQuWenNode->removeAllChildren(); });

  eng::Node* bubble = n["bubble"];
  // Starts at nothing so that the first step of the loop is a growth. One round takes 5.9 seconds:
  // 0.2 to grow, 5 shown, 0.2 to shrink and 0.5 hidden.
  bubble->setScale(0);
  bubble->runAction(eng::RepeatForever::create(
      eng::Sequence::create(eng::ScaleTo::create(0.2f, 1), eng::DelayTime::create(5.0f), eng::ScaleTo::create(0.2f, 0),
                            eng::DelayTime::create(0.5f))));
  // A child of the bubble, so it appears and vanishes with the bubble's scale. Lines wrap at 170,
  // and the top anchor makes further lines run downwards from 40 below the bubble's top.
  eng::Label* says = ui::label("少侠，观看江湖趣闻，能获得海量江湖积分哦～", 28, kBlack);
  says->setMaxLineWidth(170);
  says->setAnchorPoint(ui::kTopMiddle);
  says->setPosition(150, bubble->getContentSize().height - 40);
  bubble->addChild(says);

  const eng::Size bs = back->getContentSize();
  eng::Node* shop = panelButton(back, "jianghuquwenduihuanbutton", "积分商城", {520, bs.height - 140});
  bindHubTouch(shop, [] { go::qiYuScene(QiYuTab::Points); });
  // With the day's views used up the button changes its picture but stays bound, so that a tap
  // explains why nothing plays.
  const bool spent = f.used >= f.allowance;
  eng::Node* watch = panelButton(back, spent ? "jianghuquwenguankanbuttondisable" : "jianghuquwenguankanbutton",
                                 "观看趣闻", {520, bs.height - 720});
  if (spent) {
    bindHubTouch(watch, [] { alert("今日已无更多趣闻，请明日再来"); });
  } else {
    bindHubTouch(watch, [this] { requestAd(); });
  }
}

// Asks for one of two kinds of ad and grants nothing itself; the points are given in
// quWenGuanKanOK.
void HomeScene::requestAd() {
  SoundHelper::pauseBackgroundMusic();
  // A draw of 6 or more tries the full-screen ad first, 5 or less the video.
  const bool fullAdFirst = eng::random(1, 10) > 5;
  // False means nothing was shown, which lets the other kind be tried; true ends the search.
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
  // The || stops at the first success, so at most one ad is shown. The message below appears only
  // when neither kind was ready.
  const bool shown = fullAdFirst ? (tryFull() || tryVideo()) : (tryVideo() || tryFull());
  if (!shown) alert("江湖暂时没有发生趣闻，请稍后再来");
}

// Credits one view and then rebuilds the panel, so the points, the next reward and the remaining
// count are current. The reward has to come before the rebuild, which reads those figures. When it
// yields no points the message is left out, but the panel is still rebuilt.
void HomeScene::quWenGuanKanOK() {
  const int points = GameDataHelper::rewardQuWenView(playerId());
  if (points > 0) alert(textf("恭喜，获得%i江湖积分", points));
  updateJiangHuQuWen();
}
