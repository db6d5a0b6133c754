/*
 * Shows one leaderboard at a time, with the global currentlbtab as the link between the tabs, the
 * requests and the replies. Choosing a tab stores its board there, empties the list, puts up the
 * waiting text and sends a request. The answer comes back later through one of the two observers
 * set in prepare: records go to updateLeadboardList, which lays out the rows, and a failure brings
 * the board's toast. _records feeds the scroll limit and _listedAt times the slide-in, so both are
 * set before rows are added.
 */
#include "src/trials/LeadboardScene.h"

#include <algorithm>

#include "engine/actions/ActionInterval.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/trials/LeaderboardRules.h"
#include "src/trials/TrialLook.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/Tabs.h"
#include "src/ui/TopInfoSimpleLayer.h"

using namespace ui;
using namespace triallook;

namespace {

// leaderboardScrollLimit counts 170 a row on its own; change both together or the list stops short
// of its last row or runs past it.
constexpr float kRowStep = 170;
constexpr float kFirstRowBelowTop = 240;
// Row i of a list slides in from the left after i times the stagger.
constexpr float kSlideStagger = 0.02f;
// Time one row takes to cross; with the stagger, row 5 starts at 0.1 s and arrives at 0.3 s.
constexpr float kSlideTime = 0.2f;

// clang-format off
const Element kHeader[] = {
    // key        parent  look                                           at                          anchor       depth button
    {"separator", "root", pic("fubenfengexian.png"),                     {kHalf, fromEnd(135)},      kCentre,     3},
    {"title",     "root", outlined(38, {255, 244, 92}, kBlack, 3),       {kHalf, fromEnd(170)},      kCentre,     21, "lbtitle"},
    {"more",      "root", text(28, kWhite, "更多排名"),                   {fromEnd(80), fromEnd(170)}, kCentre,     21, "morebutton"},
    {"basis",     "root", outlined(24, kYellow, kBlack, 2),              {px(20), fromEnd(220)},     kLeftMiddle, 21, "lbbasis"},
};
// The frame's place here is only a start, since slideIn positions it. The texts are the frame's
// children and so move with it.
const Element kRow[] = {
    {"frame",     "root",  pic("skilldikuang.png"),                      {px(0), px(0)},             kTopMiddle,  1, "lbrow"},
    {"name",      "frame", text(36, kYellow),                            {px(20), fromEnd(50)},      kLeftMiddle, 2, "lbplayername"},
    {"score",     "frame", text(24, kWhite),                             {px(20), fromEnd(110)},     kLeftMiddle, 2, "lbscore"},
    {"rank",      "frame", text(30, kWhite),                             {fromEnd(20), fromEnd(50)}, kRightMiddle, 2, "lbrank"},
    {"date",      "frame", text(24, kWhite),                             {fromEnd(20), fromEnd(110)}, kRightMiddle, 2, "lbdate"},
};
// clang-format on

}  // namespace

// The board goes through the global because create takes no argument; it must be stored before the
// scene is made, as build picks its tab from it.
eng::Scene* LeadboardScene::createScene(int board) {
  currentlbtab = board;
  return eng::sceneWith<LeadboardScene>();
}

LeadboardScene* LeadboardScene::create() { return eng::createAutoreleased<LeadboardScene>(); }

// The scores are submitted and the observers set here, before updateLeadboardTab asks for a board,
// so no reply can come before there is someone to take it.
bool LeadboardScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  GameDataHelper::submitQunXiaZhanLiToGameCenter(playerId());
  GameDataHelper::submitZhenLongQiJuBestToGameCenter(playerId());
  GameDataHelper::submitShouWeiXiangYangBestToGameCenter(playerId());
  observe(GameDataHelper::kGotTopScores, [this](const eng::Value* records) { getGamecenterTopScores(records); });
  observe(GameDataHelper::kTopScoresError, [this](const eng::Value* object) { getGamecenterTopScoresError(object); });
  addChild(TopInfoSimpleLayer::createTopInfoSimpleLayer(), Depth::kBars);
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::Leaderboard), Depth::kBars);
  return true;
}

// The tab callback ends in updateLeadboardTab, which uses the list, the waiting text, the
// hourglass and the header. All four must therefore exist before a tab is selected, and the list
// before the tab row, which takes its binder.
void LeadboardScene::build() {
  const eng::Size v = visibleSize();
  eng::Sprite* back = eng::Sprite::create("qiyudi.png");
  back->setPosition(v.width / 2, v.height / 2);
  root()->addChild(back, 1);
  // The whole screen drags the list; a touch that moved presses nothing.
  _list = ScrollArea::create(*this, {{0, 0}, v},
                             {ScrollAxis::Vertical, [this] { return GameDataHelper::leaderboardScrollLimit(_records); }});
  _list->setName("lblist");
  root()->addChild(_list, 10);
  _waiting = outlinedLabel("排行榜加载中...请确认已登陆Game Center", 24, kWhite, 3);
  _waiting->setName("lbwaiting");
  _waiting->setPosition(v.width / 2, v.height / 2);
  root()->addChild(_waiting, 20);
  _hourglass = eng::Sprite::createWithSpriteFrameName("hourglass.png");
  _hourglass->setName("hourglass");
  _hourglass->setScale(0.5f);
  _hourglass->setPosition(v.width / 2, v.height / 2 - 80);
  // One turn a second with a short rest, without end; showWaiting only changes the opacity, so the
  // action is never restarted.
  _hourglass->runAction(eng::RepeatForever::create(
      eng::Sequence::create(eng::RotateBy::create(1, 360), eng::DelayTime::create(0.2f))));
  root()->addChild(_hourglass, 20);
  _header = eng::Node::create();
  root()->addChild(_header, 100);
  std::vector<Tab> tabs;
  // The pointer needs no check here, as boardLook is null only outside 1..3.
  for (int b = 1; b <= 3; ++b) tabs.push_back({b, GameDataHelper::boardLook(b)->tab});
  _tabs = TabRow::create(
      *this, {"kuantab1.png", "kuantab2.png", 160}, tabs,
      [this](int board) {
        currentlbtab = board;
        updateLeadboardTab();
      },
      // A touch on a tab drags the list, and one that moved switches nothing.
      _list->tabBinder());
  _tabs->setPosition(100, v.height - 110);
  root()->addChild(_tabs, 102);
  eng::Sprite* refresh = goldButton("retrybutton", "刷新排行榜");
  refresh->setPosition(v.width / 2, 180);
  root()->addChild(refresh, 110);
  _list->button(refresh, [this] { retry(); });
  // A stored board outside 1..3 has no tab, so the first is selected instead.
  _tabs->select(GameDataHelper::boardLook(currentlbtab) ? currentlbtab : 1);
  if (!GameDataHelper::boardLook(currentlbtab)) currentlbtab = 0;
}

void LeadboardScene::showWaiting(bool on) {
  _waiting->setOpacity(on ? 255 : 0);
  _hourglass->setOpacity(on ? 255 : 0);
}

// Old rows go at once, not when the reply comes, so one board's scores never stand under another's
// title. With _records at 0 the scroll limit falls to 0 too.
void LeadboardScene::updateLeadboardTab() {
  showWaiting(true);
  _header->removeAllChildrenWithCleanup(true);
  _list->clearRows();
  _records = 0;
  const Laid n = lay(_header, kHeader, visibleSize());
  if (const GameDataHelper::BoardLook* b = GameDataHelper::boardLook(currentlbtab)) {
    n.text("title", b->title);
    n.text("basis", b->basis);
  }
  // Bound anew each time because the header's nodes were just rebuilt; the board is read when the
  // button is pressed.
  _list->button(n["more"], [] { GameDataHelper::showLeaderboard(currentlbtab); });
  GameDataHelper::requestLeaderboard(currentlbtab);
}

void LeadboardScene::getGamecenterTopScores(const eng::Value* records) {
  // Hidden for an empty reply as well; a null object counts as an empty list.
  showWaiting(false);
  updateLeadboardList(records ? records->asMapList() : eng::ValueMapList{});
}

void LeadboardScene::updateLeadboardList(const eng::ValueMapList& records) {
  _list->clearRows();
  _records = static_cast<int>(records.size());
  // Taken once for the whole reply, so that all rows share one starting time however late each is
  // made.
  _listedAt = eng::Director::getInstance()->getTotalTime();
  const eng::Size v = visibleSize();
  for (int i = 0; i < _records; ++i) {
    const GameDataHelper::ScoreRow r = GameDataHelper::scoreRow(records[static_cast<size_t>(i)], i, currentlbtab);
    const float top = v.height - kFirstRowBelowTop - kRowStep * static_cast<float>(i);
    // The row's data is captured by value: the maker may run long after this call, when the
    // records are gone. Its top is fixed here, 170 lower per row: row 2 starts 240 + 340 = 580
    // below the screen's top.
    _list->addRow({{0, top - kRowStep}, {v.width, kRowStep}}, [this, r, top, i](eng::Node* row) {
      const Laid n = lay(row, kRow, visibleSize());
      slideIn(n["frame"], i, top);
      n.text("name", r.name);
      n.text("score", r.score);
      n.text("rank", r.rank);
      n.text("date", r.date);
      // Records past the third have no medal and show their rank text instead. The medal hangs on
      // the frame, like the rank label whose position it borrows, and so slides in with the row.
      if (r.medal == 0) return;
      eng::Sprite* medal = eng::Sprite::createWithSpriteFrameName(core::textf("rank%i.png", r.medal));
      medal->setName("lbmedal");
      medal->setScale(1.4f);
      medal->setPosition(n["rank"]->getPositionX() - 80, n["rank"]->getPositionY());
      n["frame"]->addChild(medal, 2);
    });
  }
}

void LeadboardScene::slideIn(eng::Node* frame, int index, float top) {
  // A row made as it nears the view, after the list came, stands where its
  // slide (which began with the list) has taken it by now.
  const float w = visibleSize().width;
  // Example for row 5, due at 0.1 s. Made at once, it waits 0.1 s at -w/2 and then slides for 0.2
  // s. Made 0.2 s after the list, wait is -0.1 and done 0.5, so it starts at x = 0 and slides for
  // the 0.1 s left.
  const float since = static_cast<float>(eng::Director::getInstance()->getTotalTime() - _listedAt);
  const float wait = kSlideStagger * static_cast<float>(index) - since;
  const float done = std::clamp(-wait / kSlideTime, 0.f, 1.f);
  frame->setPosition(-w / 2 + w * done, top);
  // A row made after its slide would have ended already stands at w/2 and needs no action.
  if (done >= 1) return;
  frame->runAction(eng::Sequence::create(eng::DelayTime::create(std::max(0.f, wait)),
                                         eng::MoveTo::create(kSlideTime * (1 - done), {w / 2, top})));
}

void LeadboardScene::getGamecenterTopScoresError(const eng::Value*) {
  if (const GameDataHelper::BoardLook* b = GameDataHelper::boardLook(currentlbtab)) alert(b->errorToast);
  _waiting->setString("");
  _hourglass->setOpacity(0);
}

// Leaves the listed rows in place; they are replaced only when new records arrive.
void LeadboardScene::retry() {
  GameDataHelper::submitQunXiaZhanLiToGameCenter(playerId());
  GameDataHelper::submitZhenLongQiJuBestToGameCenter(playerId());
  GameDataHelper::requestLeaderboard(currentlbtab);
}
