#include "src/draws/QiYuScene.h"

#include "engine/base/Random.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TimeHelper.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDots.h"
#include "src/ui/TopInfoSimpleLayer.h"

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
    {"bibeilist", "root", kGroup, {px(0), px(0)}, kBottomLeft, 10},
    {"jifenlist", "root", kGroup, {px(0), px(0)}, kBottomLeft, 10},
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
  _bibeiList = n["bibeilist"];
  _jifenList = n["jifenlist"];
  _tabNode = n["tabs"];
  // A touch that no button takes still drags a shop list.
  eng::Node* pane = eng::Node::create();
  pane->setContentSize(visibleSize());
  root()->addChild(pane, 0);
  listButton(pane, nullptr);

  addChild(TopInfoSimpleLayer::createTopInfoSimpleLayer(), Depth::kBars);
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::Draws), Depth::kBars);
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
      eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("hongdian.png");
      dot->setName("tabhongdian");
      dot->setPosition(tab->getContentSize().width - 15, tab->getContentSize().height - 15);
      tab->addChild(dot, 3);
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
  return onTouch(node, _drag.handlers(node, [this] { return tapsEnabled(); }, [this, action] {
    if (!action) return;
    playButtonSound();
    action();
  }));
}

eng::Node* QiYuScene::dragList() const {
  if (currentqytab == QiYuTab::Points) return _jifenList;
  if (currentqytab == QiYuTab::Essentials) return _bibeiList;
  return nullptr;
}
