#include "src/events/RenWuScene.h"

#include "engine/actions/ActionInterval.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDots.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/TopInfoSimpleLayer.h"

using namespace ui;

namespace {

const Element kFrame[] = {
    // key          parent  look                        at                    anchor   depth
    {"background",  "root", pic("darkpageback.png"),    {kHalf, kHalf},       kCentre, 1},
    {"separator",   "root", pic("fubenfengexian.png"),  {kHalf, fromEnd(135)}, kCentre, 13},
};

// How far each list may rest above its start.
constexpr float kDailyLimit = 1000;
constexpr float kAchievementLimit = 150;
// Where each list's window starts below the top of the screen: the daily
// rows under the activity bar and its "当前积分", the achievements under the
// tabs' separator.
constexpr float kDailyWindowBelowTop = 300;
constexpr float kAchievementWindowBelowTop = 140;

bool anyDailyDot(int playerId) {
  for (int q = 1; q <= 10; ++q)
    if (GameDataHelper::meirirenwuShouldHasHongDian(q, playerId)) return true;
  return false;
}

bool anyAchievementDot(int playerId) {
  for (int t = 12; t <= 17; ++t)
    if (GameDataHelper::chengjiurenwuShouldHasHongDian(t, playerId)) return true;
  return false;
}

}  // namespace

eng::Scene* RenWuScene::createScene() { return eng::sceneWith<RenWuScene>(); }

RenWuScene* RenWuScene::create() { return eng::createAutoreleased<RenWuScene>(); }

bool RenWuScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  _parts.add(1, makeDailyQuestsPart(*this));
  _parts.add(2, makeAchievementsPart(*this));
  return true;
}

void RenWuScene::build() {
  const eng::Size v = visibleSize();
  lay(root(), kFrame, v);
  addChild(TopInfoSimpleLayer::createTopInfoSimpleLayer(), Depth::kBars);
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::Quests), Depth::kBars);
  // A drag that began on a button and ends over it still taps it.  Each
  // list shows its rows in its own window between the header and the bottom
  // menu, and a drag anywhere on the screen moves the list shown.
  const float bottom = BottomMenuLayer::topEdge(v);
  const auto listOf = [&](float limit, float belowTop, const char* name) {
    ScrollSpec spec{ScrollAxis::Vertical, [limit] { return limit; }, 0.2f, TapPolicy::EndInsideTaps};
    spec.clip = true;
    spec.window = {0, bottom, v.width, v.height - belowTop - bottom};
    ScrollArea* a = ScrollArea::create(*this, {0, 0, v.width, v.height}, std::move(spec));
    a->setName(name);
    root()->addChild(a, 2);
    return a;
  };
  _dailyList = listOf(kDailyLimit, kDailyWindowBelowTop, "meirilist");
  _achievementList = listOf(kAchievementLimit, kAchievementWindowBelowTop, "chengjiulist");
  _partHolder = eng::Node::create();
  root()->addChild(_partHolder, 2);
  const int id = playerId();
  _tabs = TabRow::create(*this, {"kuantab1.png", "kuantab2.png", 160},
                         {{1, "每日任务", [id] { return anyDailyDot(id); }},
                          {2, "成就", [id] { return anyAchievementDot(id); }}},
                         [this](int tab) {
                           _currentTab = tab;
                           _slideIn = true;
                           updateRenWuTab();
                         },
                         // A touch on a tab drags the list shown, and one
                         // that moved switches nothing.
                         [this](eng::Node* button, int selected, std::function<void()> action) {
                           list(selected)->handle(button, std::move(action));
                         });
  _tabs->setPosition(100, v.height - 110);
  root()->addChild(_tabs, 10);
  _slideIn = true;
  updateRenWuTab();
}

void RenWuScene::claimed() {
  // A claim reorders the boards: a second touch queued in the same frame
  // would land on whatever board moved under the finger (a go button that
  // leaves the screen), so the new boards take touches from the next frame.
  holdTaps(0);
  updateRenWuTab();
}

void RenWuScene::updateRenWuTab() {
  _tabs->refresh();
  _dailyList->setVisible(_currentTab == 1);
  _achievementList->setVisible(_currentTab == 2);
  _dailyList->clearRows();
  _achievementList->clearRows();
  _parts.show(_currentTab, _partHolder);
  _slideIn = false;
  if (!anyDailyDot(playerId()) && !anyAchievementDot(playerId()))
    eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateBottomMenu);
}

void RenWuScene::addBoard(int tab, int p, float top, const char* name, int tag,
                          std::function<void(eng::Sprite*)> fill) {
  const float w = visibleSize().width;
  list(tab)->addRow({w / 2 - 310, top - 150, 620, 150}, [this, w, p, top, name, tag, fill = std::move(fill)](eng::Node* row) {
    eng::Sprite* board = eng::Sprite::createWithSpriteFrameName("skilldikuang.png");
    board->setName(name);
    board->setTag(tag);
    board->setAnchorPoint({0.5f, 1});
    board->setPosition(w / 2, top);
    row->addChild(board, 2);
    fill(board);
    if (!_slideIn) return;
    board->setPositionX(-w / 2);
    board->runAction(eng::Sequence::create(eng::DelayTime::create(0.02f * p), eng::MoveTo::create(0.2f, {w / 2, top})));
  });
}
