#include "src/draws/QiYuScene.h"

#include "engine/base/Random.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TimeHelper.h"
#include "src/ui/Bars.h"
#include "src/ui/Depths.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/RedDots.h"

using namespace ui;

int currentqytab = QiYuTab::HeroDraw;

void resetQiYuArguments() {
  currentqytab = QiYuTab::HeroDraw;
}

namespace {

const Element kFrame[] = {
    // key          parent  look                 at                 anchor       depth
    {"background", "root", pic("qiyudi.png"), {kHalf, kHalf}, kCentre, 1},
    {"qiyulist", "root", kGroup, {px(0), px(0)}, kBottomLeft, 10},
    {"tabs", "root", kGroup, {px(0), px(0)}, kBottomLeft, 100},
    {"separator", "root", pic("fubenfengexian.png"), {kHalf, fromEnd(135)}, kCentre, 103},
};

// The two tab buttons; the points shop has none.
const char* const kTabCaptions[] = {"大侠同行", "江湖必备"};

}  // namespace

eng::Scene* QiYuScene::createScene(int tab) {
  currentqytab = tab;
  return eng::sceneWith<QiYuScene>();
}

QiYuScene* QiYuScene::create() { return eng::createAutoreleased<QiYuScene>(); }

bool QiYuScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  // The pool rows of this screen's draws.
  eng::srand48(static_cast<long>(TimeHelper::nowSeconds()));
  observe(Notify::kXinShouGuideTapped, [this](const eng::Value*) { xinShouGuideTapped(); });
  return true;
}

void QiYuScene::build() {
  Laid n = lay(root(), kFrame, visibleSize());
  _qiyuList = n["qiyulist"];
  _tabNode = n["tabs"];
  // One list area per tab, the shown tab's alone visible: a touch that no
  // button takes drags the shown shop list.  The draw tab scrolls nothing,
  // so a touch there that moved still taps.  The rows fly in from the side
  // and take a touch on the way: each area reaches a screen's width beyond
  // either side, its content in the screen's own coordinates.
  const eng::Size v = visibleSize();
  const auto area = [&](ScrollSpec spec, const char* name) {
    ScrollArea* a = ScrollArea::create(*this, {-v.width, 0, 3 * v.width, v.height}, std::move(spec));
    a->content()->setName(name);
    a->content()->setPositionX(v.width);
    // Under the draw tab's list, whose buttons it must not cover.
    root()->addChild(a, 9);
    return a;
  };
  ScrollSpec drawSpec;
  drawSpec.taps = TapPolicy::EndInsideTaps;
  _drawArea = area(drawSpec, "qiyudrawarea");
  _bibeiArea = area(ScrollSpec{}, "bibeilist");
  _bibeiArea->setLimit(kEssentialsScroll);
  _jifenArea = area(ScrollSpec{}, "jifenlist");
  _jifenArea->setLimit(kPointsScroll);
  _bibeiList = _bibeiArea->content();
  _jifenList = _jifenArea->content();

  addBars(*this, BottomPage::Draws);
  // Above the bars and the shops' pop-ups: nothing but the reveal can be
  // touched while it is up.
  _resultNode = eng::Node::create();
  _resultNode->setName("qiyuresultnode");
  addChild(_resultNode, Depth::kReward);

  _slideIn = true;
  updateQiYuTab();
  scheduleUpdate();
}

void QiYuScene::updateQiYuTab() {
  _bottomMenuRefresh = true;
  _tabNode->removeAllChildrenWithCleanup(true);
  _qiyuList->removeAllChildrenWithCleanup(true);
  _bibeiList->removeAllChildrenWithCleanup(true);
  _jifenList->removeAllChildrenWithCleanup(true);
  _drawArea->setVisible(currentqytab == QiYuTab::HeroDraw);
  _bibeiArea->setVisible(currentqytab == QiYuTab::Essentials);
  _jifenArea->setVisible(currentqytab == QiYuTab::Points);

  const float h = visibleSize().height;
  const bool freeDue = GameDataHelper::freeqiyuShouldHasHongDian(playerId());
  for (int i = 0; i < 2; ++i) {
    const int tag = i + 1;
    eng::Sprite* tab = eng::Sprite::createWithSpriteFrameName(tag == currentqytab ? "kuantab1.png" : "kuantab2.png");
    tab->setName("tabbutton");
    tab->setTag(tag);
    tab->setPosition(160.f * i + 100, h - 110);
    _tabNode->addChild(tab, 2);
    eng::Node* caption = make(outlined(30, {255, 255, 255}, {0, 0, 0}, 3, kTabCaptions[i]));
    caption->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
    tab->addChild(caption, 2);
    if (tag == QiYuTab::HeroDraw && freeDue) {
      redDot(tab)->setName("tabhongdian");
      _bottomMenuRefresh = false;
    }
    listButton(tab, [this, tag] {
      currentqytab = tag;
      _slideIn = true;
      updateQiYuTab();
    });
  }

  switch (currentqytab) {
    case QiYuTab::HeroDraw: updateQiYuListNode(); break;
    case QiYuTab::Essentials: updateBiBeiListNode(); break;
    case QiYuTab::Points: updateJiFenListNode(); break;
    default: break;
  }
  _slideIn = false;
  if (_bottomMenuRefresh) eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateBottomMenu);
}

void QiYuScene::update(float dt) {
  if (currentqytab != QiYuTab::HeroDraw || !_countdown) return;
  _secondTimer += dt;
  if (_secondTimer < 1.0f) return;
  _secondTimer = 0;
  updateQiYuListNode();
}

eng::Node* QiYuScene::listButton(eng::Node* node, std::function<void()> action) {
  return shownArea()->button(node, std::move(action));
}

ScrollArea* QiYuScene::shownArea() const {
  if (currentqytab == QiYuTab::Points) return _jifenArea;
  if (currentqytab == QiYuTab::Essentials) return _bibeiArea;
  return _drawArea;
}
