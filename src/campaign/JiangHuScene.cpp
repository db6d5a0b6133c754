/*
 * Builds the campaign hub screen and fills it again for the chosen tab. prepare() settles the tab
 * and the beast held in the globals, then build() makes the scroll area, the daily panel and the
 * tabs. Choosing a tab writes g_currentfubentype and runs setUpFuBenTab(), which empties both
 * panels and fills the one that tab needs. Chapters are given to the scroll area as closures that
 * addChapter() turns into pictures, possibly long after the list was read, so what they need is
 * captured by value.
 */
#include "src/campaign/JiangHuScene.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/campaign/CampaignRules.h"
#include "src/campaign/DailyDungeonRules.h"
#include "src/campaign/MapPath.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Bars.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDots.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/Tabs.h"

using namespace ui;
using core::textf;

namespace {

constexpr eng::Color3B kYellow{255, 255, 0};
constexpr float kTabStep = 220;      // between the tabs' centres
constexpr float kFirstChapter = 230;  // the first chapter's centre below the top
constexpr eng::Size kChapter{600, 170};

// clang-format off
const Element kFrame[] = {
    // key            parent  look                                                        at                       anchor       depth
    {"tabs",          "root", kGroup,                                                     {px(100), fromEnd(100)}, kCentre,     10},
    {"rule",          "root", pic("fubenfengexian.png"),                                  {kHalf, fromEnd(135)},   kCentre,     11},
};

// One chapter's picture (600 x 170): its title above, the stars and levels
// on the plate below, the button on the right.
const Element kChapterRow[] = {
    // key            parent  look                                                        at                       anchor       depth
    {"chaptertitle",  "root", outlined(36, kYellow, {0, 0, 0}, 3),                        {px(40), frac(2.f / 3)}, kLeftMiddle, 2},
    {"plate",         "root", pic("jingfubenmoback.png"),                                 {px(30), frac(1.f / 3)}, kLeftMiddle, 2},
    {"star",          "root", pic("shenglixingxing.png"),                                 {px(50), frac(1.f / 3)}, kCentre,     3},
    {"chapterstars",  "root", outlined(26, kYellow, {0, 0, 0}, 2),                        {px(80), frac(1.f / 3)}, kLeftMiddle, 3},
    {"chapterlevels", "root", outlined(26, kYellow, {0, 0, 0}, 2),                        {kHalf, frac(1.f / 3)},  kCentre,     3},
    {"button",        "root", kGroup,                                                     {fromEnd(120), kHalf},   kCentre,     2},
};
// The chapter button while the chapter before is not cleared, and the lock
// over it while the player's level is short.
const Element kClosedCaption[] = {
    {"caption",       "root", outlined(30, {39, 39, 39}, {194, 194, 194}, 3, "行走江湖"), {kHalf, kHalf},          kCentre,     2},
};
const Element kLevelLock[] = {
    {"lock",          "root", pic("xiaosuo.png"),                                         {kHalf, kHalf},          kCentre,     3},
    {"need",          "root", outlined(22, {255, 255, 255}, {0, 0, 0}, 3, "15级解锁"),    {kHalf, kHalf},          kCentre,     4},
};
// clang-format on

}  // namespace

eng::Scene* JiangHuScene::createScene() { return eng::sceneWith<JiangHuScene>(); }

JiangHuScene* JiangHuScene::create() { return eng::createAutoreleased<JiangHuScene>(); }

// build() opens the tab held in g_currentfubentype, so both globals pass through their
// GameDataHelper checks here, before anything is drawn from them.
bool JiangHuScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  g_currentfubentype = GameDataHelper::campaignHubTab(g_currentfubentype);
  g_currentrichangflag = GameDataHelper::dailyBeastShown(g_currentrichangflag);
  return true;
}

// The scroll area and the daily panel are made before the tabs: the tab row takes its touch binder
// from the area, and its callback runs setUpFuBenTab(), which uses both without a null check.
void JiangHuScene::build() {
  const eng::Size v = visibleSize();
  eng::Sprite* back = eng::Sprite::create("fubendi.png");
  back->setPosition(v.width / 2, v.height / 2);
  root()->addChild(back, 1);
  Laid n = lay(root(), kFrame, v);
  addBars(*this, BottomPage::Campaign);
  // A drag anywhere scrolls the chapter list.
  _chapters = ScrollArea::create(*this, {0, 0, v.width, v.height});
  _chapters->content()->setName("chapterlist");
  _chapters->setLimit(campaign::kChapterScrollLimit);
  root()->addChild(_chapters, 2);
  _dailyPanel = eng::Node::create();
  root()->addChild(_dailyPanel, 2);
  static const char* const kTabs[] = {"精英副本", "主线副本", "四神兽"};
  std::vector<Tab> tabs;
  // Tab ids start at 1 and are stored as they are in g_currentfubentype, where they are compared
  // with LevelType, so the captions must keep this order. The dot is a callback, so it can be
  // asked again later.
  for (int i = 1; i <= 3; ++i) {
    tabs.push_back({i, kTabs[i - 1], nullptr});
    if (i == LevelType::Daily) tabs.back().dot = [this] { return anyBeastDot(); };
  }
  _tabs = TabRow::create(*this, {"fubentabbutton2.png", "fubentabbutton1.png", kTabStep, 30, "fubentabbutton"},
                         std::move(tabs),
                         [this](int tab) {
                           // The global is written first, because setUpFuBenTab() reads it to pick
                           // the panel and takes no argument.
                           g_currentfubentype = tab;
                           _animateBeasts = true;
                           setUpFuBenTab();
                         },
                         // A touch on a tab drags the chapter list, and one
                         // that moved switches nothing.
                         _chapters->tabBinder());
  _tabs->setPosition(n["tabs"]->getPosition());
  root()->addChild(_tabs, 10);
  // setUpFuBenTab() lowers this flag when it ends, so it is raised before the opening fill just as
  // the tab callback does.
  _animateBeasts = true;
  _tabs->select(g_currentfubentype);
}

// Null until build() has made the scroll area; scrollLimit() answers 0 in that case.
eng::Node* JiangHuScene::chapterList() const { return _chapters ? _chapters->content() : nullptr; }

float JiangHuScene::scrollLimit() const { return _chapters ? _chapters->limit() : 0; }

bool JiangHuScene::anyBeastDot() const {
  for (int b = 1; b <= GameDataHelper::kDailyBeasts; ++b)
    if (GameDataHelper::shenshouShoudHasHongDian(b, playerId())) return true;
  return false;
}

// Empties both panels whichever tab is shown, since the tab left behind may have filled the other
// one. The scroll returns to 0 so that the daily panel does not inherit an old offset; a chapter
// list then sets its own.
void JiangHuScene::setUpFuBenTab() {
  _chapters->clearRows();
  _chapters->scrollTo(0);
  _dailyPanel->removeAllChildren();
  if (g_currentfubentype == LevelType::Daily) {
    for (int b = 1; b <= GameDataHelper::kDailyBeasts; ++b) {
      _cleared[b - 1] = GameDataHelper::dailyClearedCount(b, playerId());
      // Preselects the first difficulty not yet cleared, held at the last one: 0 cleared selects
      // 1, 2 cleared selects 3, and all cleared stays on kDailyDifficulties. Beasts count from 1
      // and the arrays from 0, with room for four.
      _selected[b - 1] = std::min(_cleared[b - 1] + 1, GameDataHelper::kDailyDifficulties);
    }
    updateRiChangFuBen();
  } else {
    updateChapterFuBenList();
  }
  _animateBeasts = false;
  if (!anyBeastDot()) eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateBottomMenu);
}

void JiangHuScene::updateChapterFuBenList() {
  _chapters->clearRows();
  const GameDataHelper::ChapterList list = GameDataHelper::getChapterList(g_currentfubentype, playerId());
  const eng::Size v = visibleSize();
  // The list opens where the player is, so only the chapters about there
  // are built now, and they slide in; the rest are built as they are
  // scrolled to, in place.
  _chapters->scrollTo(campaign::chapterListRaised(list.chaptersDone) ? campaign::chapterListStart(list.chaptersDone) : 0);
  // addChapter() reads this member when a row is built, not when it is registered, so rows built
  // during the loop slide and rows built after it do not. While a guide runs nothing slides, and
  // each button stands at its final place at once.
  _sliding = !g_guideinprocess;
  const bool elite = list.line.levelType == LevelType::Elite;
  for (size_t i = 0; i < list.rows.size(); ++i) {
    const eng::Vec2 place(v.width / 2, v.height - kFirstChapter - campaign::kChapterPitch * static_cast<float>(i));
    // place is the row's centre, while the rectangle starts at its lower left corner: on a view
    // 640 wide the left edge is 320 - 300 = 20.
    const eng::Rect bounds{place.x - kChapter.width / 2, place.y - kChapter.height / 2, kChapter.width, kChapter.height};
    // The row is copied into the closure because list is gone by the time a later row is built.
    _chapters->addRow(bounds, [this, row = list.rows[i], i, place, elite, stars = list.line.chapterStars](eng::Node* holder) {
      addChapter(holder, row, static_cast<int>(i), place, elite, stars);
    });
  }
  _sliding = false;
}

void JiangHuScene::addChapter(eng::Node* holder, const GameDataHelper::ChapterRow& row, int index,
                              const eng::Vec2& place, bool elite, int chapterStars) {
  // Seventeen pictures are used in turn: index 0 takes picture 1, index 16 takes 17, and index 17
  // starts again at 1.
  eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(textf("jingfutu%i.png", index % 17 + 1));
  picture->setName("chapterpicture");
  picture->setTag(row.chapter);
  // Starts half a view left of the screen and waits 0.02 s per index, so index 5 sets off after
  // 0.1 s and the rows arrive one after another.
  if (_sliding) {
    picture->setPosition(-visibleSize().width / 2, place.y);
    picture->runAction(eng::Sequence::create(eng::DelayTime::create(0.02f * static_cast<float>(index)),
                                             eng::MoveTo::create(0.2f, place)));
  } else {
    picture->setPosition(place);
  }
  holder->addChild(picture, 2);
  Laid n = lay(picture, kChapterRow, picture->getContentSize());
  n.text("chaptertitle", textf(elite ? "精英第%i章-%s" : "主线第%i章-%s", row.chapter, row.name.c_str()));
  // Brings the star to 40 wide whatever its art; a picture of no width is left alone to avoid
  // dividing by zero.
  if (n["star"]->getContentSize().width > 0) n["star"]->setScale(40 / n["star"]->getContentSize().width);
  n.text("chapterstars", textf("%i/%i", row.stars, chapterStars));
  n.text("chapterlevels", textf("第%i至%i关", row.firstLevel, row.lastLevel));

  const int chapter = row.chapter;
  // An uncleared previous chapter is tested before the open case and returns early, so its button
  // can only show the alert. Each state also gives its button a different name.
  if (row.lock == GameDataHelper::ChapterRow::Lock::PreviousChapter) {
    eng::Sprite* go = eng::Sprite::createWithSpriteFrameName("quedingbtn3.png");
    go->setName("xingzoujianghubuttondisable");
    lay(go, kClosedCaption, visibleSize());
    placeChapterButton(n, go, chapter, [] { alert("通关前一章节才可以进入"); });
    return;
  }
  eng::Sprite* go = goldButton("xingzoujianghubutton", "行走江湖");
  if (row.lock == GameDataHelper::ChapterRow::Lock::PlayerLevel) {
    lay(go, kLevelLock, visibleSize());
    go->setName("xingzoujianghubuttonlevellocked");
    placeChapterButton(n, go, chapter, [] { alert("不满足主角等级条件，不能进入"); });
    return;
  }
  // The tab is read at the touch, but the chapter is a copied number, so the action holds no
  // reference to row.
  placeChapterButton(n, go, chapter, [this, chapter] { go::levelMapAt(_tabs->selected(), chapter); });
}

// The "button" group only marks the spot: the real button joins the same parent, so the group's
// position is valid for it unchanged. The touch goes through the scroll area that owns the list.
void JiangHuScene::placeChapterButton(const Laid& n, eng::Sprite* button, int chapter, std::function<void()> action) {
  button->setTag(chapter);
  button->setPosition(n["button"]->getPosition());
  n["button"]->getParent()->addChild(button, 2);
  _chapters->button(button, std::move(action));
}
