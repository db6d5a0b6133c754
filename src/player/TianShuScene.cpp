/*
 * Draws the title strip and the meridian figure, and runs a training step from the button or from
 * the beginner's guide. build() lays the fixed frame once and creates the scroll area; two update
 * methods then empty and refill their own group nodes from freshly read figures. A successful step
 * calls both updates again, so the screen follows the stored level. The strip is not a child of
 * the scroll area but copies its offset, and _next sets how far it may travel.
 */
#include "src/player/TianShuScene.h"

#include <algorithm>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/player/TianShuRules.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideSteps.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/Bars.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/TopInfoSimpleLayer.h"

using namespace ui;
using core::textf;

namespace {

// "titles" and "content" are empty groups at the origin, so their children can use screen
// coordinates and be cleared separately without touching the rest of the frame.
const Element kFrame[] = {
    // key       parent  look                          at                            anchor  depth button
    {"back", "root", pic("tianshuback.png"), {kHalf, kHalf}, kCentre, 1},
    {"home", "root", pic("fanhuibtn1.png"), {fromEnd(60), fromEnd(120)}, kCentre, 10, "fanhuibutton"},
    {"titles", "root", kGroup, {px(0), px(0)}, kBottomLeft, 10},
    {"role", "root", pic("menpairole1.png"), {kHalf, kHalf}, kCentre, 10, "tianshurole"},
    {"content", "root", kGroup, {px(0), px(0)}, kBottomLeft, 10},
};

const Element kTitlePanel[] = {
    {"heading", "root", outlined(30, {255, 255, 0}, {0, 0, 0}, 3, "江湖称号列表："), {px(20), fromEnd(160)},
     kLeftMiddle, 2},
    {"left", "root", pic("guanqiajiantou.png"), {px(30), fromEnd(230)}, kCentre, 2},
    {"right", "root", pic("guanqiajiantou.png"), {fromEnd(30), fromEnd(230)}, kCentre, 2},
};

// The bonus, pieces and silver labels have no text here; updateJingMaiContent() fills them by key.
const Element kContent[] = {
    {"figure", "root", pic("tianshuxinggui.png"), {kHalf, kHalf}, kCentre, 2, "tianshuxinggui"},
    {"bonus", "root", outlined(28, {0, 255, 0}, {0, 0, 0}, 3), {kHalf, fromEnd(820)}, kCentre, 2, "tianshubonus"},
    {"pieces", "root", outlined(24, {255, 255, 255}, {0, 0, 0}, 3), {kHalf, fromEnd(940)}, kCentre, 2,
     "tianshupieces"},
    {"silvericon", "root", pic("yinbi.png"), {frac(0.5f, -80), fromEnd(980)}, kCentre, 2},
    {"silver", "root", outlined(24, {255, 255, 255}, {0, 0, 0}, 3), {kHalf, fromEnd(980)}, kCentre, 2,
     "tianshusilver"},
};

}  // namespace

eng::Scene* TianShuScene::createScene() { return eng::sceneWith<TianShuScene>(); }

TianShuScene* TianShuScene::create() { return eng::createAutoreleased<TianShuScene>(); }

// k counts from 1, and the positions are in the figure's own coordinates, since the dots are added
// as its children. A k outside 1 to 8 gives the origin.
eng::Vec2 TianShuScene::getJingMaiDotPos(int k) {
  static const eng::Vec2 kDots[8] = {{48, 80},   {113, 202}, {139, 366}, {287, 211},
                                     {309, 50},  {424, 111}, {527, 254}, {438, 391}};
  return k >= 1 && k <= 8 ? kDots[k - 1] : eng::Vec2(0, 0);
}

bool TianShuScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  addBars(*this, BottomPage::Meridians);
  // The notification is acted on only while the guide stands at the training step; the step then
  // runs as guided.
  observe(Notify::kXinShouGuideTapped, [this](const eng::Value*) {
    if (guide::isNow(guide::kTrainMeridians)) xiulianTianShu(true);
  });
  return true;
}

void TianShuScene::build() {
  Laid n = lay(root(), kFrame, visibleSize());
  _titles = n["titles"];
  _content = n["content"];
  // The picture named in kFrame is a placeholder that is replaced by the one for the player's
  // sect.
  n.sprite("role")->setSpriteFrame(textf("menpairole%i.png", GameDataHelper::getMeridianFigures(playerId()).sect));
  n["role"]->runAction(eng::RepeatForever::create(
      eng::Sequence::create(eng::ScaleTo::create(2.f, 1.05f), eng::ScaleTo::create(2.f, 1.f))));
  // A touch that no button takes drags the strip; the area lies under
  // everything and the strip, clipped to its window, follows its offset.
  const eng::Size v = visibleSize();
  ScrollSpec spec;
  spec.axis = ScrollAxis::Horizontal;
  // Evaluated from _next when the area asks, so the range grows with the title: _next 6 allows 200
  // points of travel, and 4 or less allows none.
  spec.limit = [this] { return std::max(0.f, 100.f * static_cast<float>(_next) - 400.f); };
  _stripArea = ScrollArea::create(*this, {0, 0, v.width, v.height}, std::move(spec));
  // The strip is first created in updateChenHaoList(), after this handler is installed, hence the
  // null test.
  _stripArea->setOnScrolled([this](float offset) {
    if (_strip) _strip->setPositionX(-offset);
  });
  root()->addChild(_stripArea, 0);
  // From here on _stripArea must exist: stripButton() registers buttons with it, and both updates
  // below use it.
  stripButton(n["home"], [] { go::homeScene(); });
  updateChenHaoList();
  updateJingMaiContent();
}

void TianShuScene::stripButton(eng::Node* node, std::function<void()> action) {
  _stripArea->button(node, std::move(action));
}

void TianShuScene::updateChenHaoList() {
  // This also removes the old strip, so _strip must be given its new node before the area is
  // scrolled at the end.
  _titles->removeAllChildren();
  const GameDataHelper::MeridianFigures f = GameDataHelper::getMeridianFigures(playerId());
  // Set before scrollTo() below, because the area's limit is computed from it.
  _next = f.nextTitle;
  const eng::Size v = visibleSize();
  Laid n = lay(_titles, kTitlePanel, v);
  n["left"]->setRotation(-90);
  n["right"]->setRotation(90);

  eng::Sprite* stencil = eng::Sprite::createWithSpriteFrameName("blackshader.png");
  const eng::Size ss = stencil->getContentSize();
  // Stretches the stencil to a window 100 points narrower than the screen and 160 high, centred on
  // the icons' row. The size test avoids dividing by zero.
  if (ss.width > 0 && ss.height > 0) stencil->setScale((v.width - 100) / ss.width, 160 / ss.height);
  stencil->setPosition(v.width / 2, v.height - 230);
  eng::ClippingNode* window = eng::ClippingNode::create(stencil);
  _titles->addChild(window, 10);
  _strip = eng::Node::create();
  _strip->setName("chenghaostrip");
  window->addChild(_strip);
  // Icons run from title 0 to the next title: with title 2 held, 0 to 3 are shown and 3 is the
  // grey one with the turning halo. At the top title next and current are equal, so none is grey.
  for (int j = 0; j <= f.nextTitle; ++j) {
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(GameDataHelper::getChengHaoIconFrame(j));
    icon->setName("chenghaoicon");
    icon->setTag(j);
    icon->setPosition(100.f * (j + 1), v.height - 230);
    _strip->addChild(icon, 3);
    const eng::Color4B c = GameDataHelper::getChengHaoStringColorByChengHao(j);
    eng::Label* name = label(GameDataHelper::getChengHaoStringByChengHao(j), 18, {c.r, c.g, c.b});
    name->enableOutline({0, 0, 0, 255}, 3);
    name->setPosition(icon->getContentSize().width / 2, 0);
    icon->addChild(name);
    if (j == f.nextTitle && f.nextTitle != f.title) {
      icon->setColor({128, 128, 128});
      eng::Sprite* halo = eng::Sprite::createWithSpriteFrameName("huodongiconxuanze.png");
      halo->setName("chenghaohalo");
      halo->setPosition(icon->getPosition());
      halo->runAction(eng::RepeatForever::create(eng::RotateBy::create(10.f, 360)));
      _strip->addChild(halo, 2);
    }
  }
  // Brings the next title into view: for title 6 the icon sits at x 700 and the offset is 200, so
  // it appears at 500.
  _stripArea->scrollTo(f.nextTitle > 4 ? 100.f * f.nextTitle - 400.f : 0);
  // The new strip starts at x 0, so it takes the area's offset directly and does not depend on a
  // scroll callback to be placed.
  _strip->setPositionX(-_stripArea->offset());
}

void TianShuScene::updateJingMaiContent() {
  _content->removeAllChildren();
  const GameDataHelper::MeridianFigures f = GameDataHelper::getMeridianFigures(playerId());
  Laid n = lay(_content, kContent, visibleSize());
  for (int k = 1; k <= f.dots; ++k) {
    // The lit dots use the icon of the title they lead to, not of the one already held.
    eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName(GameDataHelper::getChengHaoIconFrame(f.nextTitle));
    dot->setName("jingmaidot");
    dot->setPosition(getJingMaiDotPos(k));
    n["figure"]->addChild(dot, 2);
  }
  n.text("bonus", textf("全队攻击+%i，防御+%i，生命+%i", f.act, f.def, f.hp));
  // The cast matches %lli whatever type int64_t is on the platform.
  n.text("pieces", textf("消耗天书残卷：%i（拥有%lli，通关普通副本章节可获得）", f.pieceCost,
                         static_cast<long long>(f.piecesOwned)));
  // A stock of four digits or more makes the line wider than the screen: it
  // shrinks to stay whole inside it.
  const float piecesWidth = n["pieces"]->getContentSize().width, room = visibleSize().width - 20;
  if (piecesWidth > room) n["pieces"]->setScale(room / piecesWidth);
  n.text("silver", GameDataHelper::getWanFormatedNumberString(f.silverCost));
  eng::Sprite* train = goldButton("xiulianbutton", "修炼");
  train->setPosition(visibleSize().width / 2, visibleSize().height - 880);
  _content->addChild(train, 2);
  // The title is read again at the tap, so the test uses the stored level and not the figures
  // captured when the button was drawn.
  stripButton(train, [this] {
    if (GameDataHelper::getMeridianFigures(playerId()).title <= GameDataHelper::kTopTitle - 1) {
      xiulianTianShu();
    } else {
      alert("少侠，您已经获得武林最高称号！");
    }
  });
}

// Only a trained step redraws the strip and the content; the other results leave the screen as it
// is and show a message. For missing silver the jump to the other scene waits two seconds, so the
// message appears first.
void TianShuScene::xiulianTianShu(bool guided) {
  switch (GameDataHelper::trainMeridian(playerId(), guided)) {
    case GameDataHelper::Training::Trained:
      alert("恭喜少侠，经脉修炼成功");
      updateChenHaoList();
      updateJingMaiContent();
      break;
    case GameDataHelper::Training::NotEnoughPieces: alert("天书残卷数量不足"); break;
    case GameDataHelper::Training::NotEnoughSilver:
      alert("银两不足，正在跳转至奇遇立即获取");
      after(2.f, [] { go::qiYuScene(QiYuTab::Essentials); });
      break;
    case GameDataHelper::Training::HighestTitle: alert("少侠，您已经获得武林最高称号！"); break;
    case GameDataHelper::Training::NotSaved: alertNotSaved("修炼未能保存，请再试一次"); break;
  }
}
