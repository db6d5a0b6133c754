#include "src/campaign/CampaignBars.h"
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
#include "src/ui/GoldButton.h"
#include "src/ui/RedDots.h"
#include "src/ui/Layout.h"

using namespace ui;
using core::textf;

namespace {

constexpr eng::Color3B kYellow{255, 255, 0};
constexpr eng::Color4B kBlack{0, 0, 0, 255};

}  // namespace

eng::Scene* JiangHuScene::createScene() { return eng::sceneWith<JiangHuScene>(); }

JiangHuScene* JiangHuScene::create() { return eng::createAutoreleased<JiangHuScene>(); }

bool JiangHuScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  g_currentfubentype = GameDataHelper::campaignHubTab(g_currentfubentype);
  g_currentrichangflag = GameDataHelper::dailyBeastShown(g_currentrichangflag);
  return true;
}

void JiangHuScene::build() {
  eng::Sprite* back = eng::Sprite::create("fubendi.png");
  back->setPosition(visibleSize().width / 2, visibleSize().height / 2);
  root()->addChild(back, 1);
  campaign::addBars(this, 1);
  // A drag anywhere scrolls the chapter list.
  eng::Node* pane = eng::Node::create();
  pane->setContentSize(visibleSize());
  root()->addChild(pane, 0);
  bindButton(pane);
  _tabRow = _chapterList = _dailyPanel = nullptr;
  _animateBeasts = true;
  setUpFuBenTab();
}

void JiangHuScene::setUpFuBenTab() {
  _noRedDot = true;
  for (eng::Node** holder : {&_tabRow, &_chapterList, &_dailyPanel}) {
    if (*holder) {
      (*holder)->removeAllChildren();
      continue;
    }
    *holder = eng::Node::create();
    root()->addChild(*holder, holder == &_tabRow ? 10 : 2);
  }
  _chapterList->setName("chapterlist");
  const eng::Size v = visibleSize();
  static const char* const kTabs[] = {"精英副本", "主线副本", "四神兽"};
  for (int i = 1; i <= 3; ++i) {
    eng::Sprite* tab = eng::Sprite::createWithSpriteFrameName(
        i == g_currentfubentype ? "fubentabbutton2.png" : "fubentabbutton1.png");
    tab->setName("fubentabbutton");
    tab->setTag(i);
    tab->setPosition((v.width - 200) * (i - 1) / 2 + 100, v.height - 100);
    _tabRow->addChild(tab, 10);
    bindButton(tab);
    eng::Label* caption = outlinedLabel(kTabs[i - 1], 30, {255, 255, 255});
    caption->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
    tab->addChild(caption, 2);
    if (i == LevelType::Daily) {
      for (int b = 1; b <= GameDataHelper::kDailyBeasts; ++b) {
        if (!GameDataHelper::shenshouShoudHasHongDian(b, playerId())) continue;
        eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("hongdian.png");
        dot->setName("hongdian");
        dot->setPosition(tab->getContentSize().width - 15, tab->getContentSize().height - 15);
        tab->addChild(dot, 3);
        _noRedDot = false;
        break;
      }
    }
  }
  eng::Sprite* rule = eng::Sprite::createWithSpriteFrameName("fubenfengexian.png");
  rule->setPosition(v.width / 2, v.height - 135);
  _tabRow->addChild(rule, 11);
  if (g_currentfubentype == LevelType::Daily) {
    for (int b = 1; b <= GameDataHelper::kDailyBeasts; ++b) {
      _cleared[b - 1] = GameDataHelper::dailyClearedCount(b, playerId());
      _selected[b - 1] = std::min(_cleared[b - 1] + 1, GameDataHelper::kDailyDifficulties);
    }
    updateRiChangFuBen();
  } else {
    updateChapterFuBenList();
  }
  _animateBeasts = false;
  if (_noRedDot) eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateBottomMenu);
}

void JiangHuScene::updateChapterFuBenList() {
  _chapterList->removeAllChildren();
  const GameDataHelper::ChapterList list = GameDataHelper::getChapterList(g_currentfubentype, playerId());
  const eng::Size v = visibleSize();
  const bool elite = list.line.levelType == LevelType::Elite;
  for (size_t i = 0; i < list.rows.size(); ++i) {
    const GameDataHelper::ChapterRow& row = list.rows[i];
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(textf("jingfutu%i.png", static_cast<int>(i % 17) + 1));
    picture->setName("chapterpicture");
    picture->setTag(row.chapter);
    const eng::Vec2 place(v.width / 2, v.height - 230 - campaign::kChapterPitch * static_cast<float>(i));
    if (g_guideinprocess) {
      picture->setPosition(place);
    } else {
      picture->setPosition(-v.width / 2, place.y);
      picture->runAction(eng::Sequence::create(eng::DelayTime::create(0.02f * static_cast<float>(i)),
                                               eng::MoveTo::create(0.2f, place)));
    }
    _chapterList->addChild(picture, 2);
    const eng::Size s = picture->getContentSize();
    eng::Label* title =
        outlinedLabel(textf(elite ? "精英第%i章-%s" : "主线第%i章-%s", row.chapter, row.name.c_str()), 36, kYellow);
    title->setName("chaptertitle");
    title->setAnchorPoint(kLeftMiddle);
    title->setPosition(40, s.height * 2 / 3);
    picture->addChild(title, 2);
    eng::Sprite* plate = eng::Sprite::createWithSpriteFrameName("jingfubenmoback.png");
    plate->setAnchorPoint(kLeftMiddle);
    plate->setPosition(30, s.height / 3);
    picture->addChild(plate, 2);
    eng::Sprite* star = eng::Sprite::createWithSpriteFrameName("shenglixingxing.png");
    if (star->getContentSize().width > 0) star->setScale(40 / star->getContentSize().width);
    star->setPosition(50, s.height / 3);
    picture->addChild(star, 3);
    eng::Label* stars = outlinedLabel(textf("%i/%i", row.stars, list.line.chapterStars), 26, kYellow, 2);
    stars->setName("chapterstars");
    stars->setAnchorPoint(kLeftMiddle);
    stars->setPosition(80, s.height / 3);
    picture->addChild(stars, 3);
    eng::Label* levels = outlinedLabel(textf("第%i至%i关", row.firstLevel, row.lastLevel), 26, kYellow, 2);
    levels->setPosition(s.width / 2, s.height / 3);
    picture->addChild(levels, 3);

    const bool locked = row.lock == GameDataHelper::ChapterRow::Lock::PreviousChapter;
    eng::Sprite* go = locked ? eng::Sprite::createWithSpriteFrameName("quedingbtn3.png")
                             : goldButton("xingzoujianghubutton", "行走江湖");
    go->setTag(row.chapter);
    go->setPosition(s.width - 120, s.height / 2);
    picture->addChild(go, 2);
    bindButton(go);
    if (locked) {
      go->setName("xingzoujianghubuttondisable");
      eng::Label* caption = label("行走江湖", 30, {39, 39, 39});
      caption->enableOutline({194, 194, 194, 255}, 3);
      caption->setPosition(go->getContentSize().width / 2, go->getContentSize().height / 2);
      go->addChild(caption, 2);
    } else if (row.lock == GameDataHelper::ChapterRow::Lock::PlayerLevel) {
      const eng::Vec2 centre(go->getContentSize().width / 2, go->getContentSize().height / 2);
      eng::Sprite* lock = eng::Sprite::createWithSpriteFrameName("xiaosuo.png");
      lock->setPosition(centre);
      go->addChild(lock, 3);
      eng::Label* need = outlinedLabel("15级解锁", 22, {255, 255, 255});
      need->setPosition(centre);
      go->addChild(need, 4);
      go->setName("xingzoujianghubuttonlevellocked");
    }
  }
  if (campaign::chapterListRaised(list.chaptersDone))
    _chapterList->setPositionY(campaign::chapterListStart(list.chaptersDone));
  _scrollLimit = campaign::kChapterScrollLimit;
}

void JiangHuScene::bindButton(eng::Node* node) {
  onTouch(node, {[this, node](const eng::Vec2& at) {
                   if (!tapsEnabled() || !eng::touchInside(node, at)) return false;
                   _dragged = false;
                   _last = at;
                   return true;
                 },
                 [this](const eng::Vec2& at) {
                   if (at == _last) return;
                   _dragged = true;
                   _chapterList->setPositionY(_chapterList->getPositionY() + at.y - _last.y);
                   _last = at;
                 },
                 [this, node](const eng::Vec2&, bool inside) {
                   if (_dragged) {
                     const float y = _chapterList->getPositionY();
                     const float settled = campaign::chapterListSettled(y, _scrollLimit);
                     if (settled != y) _chapterList->runAction(eng::MoveTo::create(0.2f, {0, settled}));
                     return;
                   }
                   if (inside) tapped(node);
                 }});
}

void JiangHuScene::tapped(eng::Node* node) {
  const std::string& name = node->getName();
  const int tag = node->getTag();
  if (name == "fubentabbutton") {
    playButtonSound();
    g_currentfubentype = tag;
    _animateBeasts = true;
    setUpFuBenTab();
  } else if (name == "xingzoujianghubutton") {
    playButtonSound();
    g_currentchapter = tag;
    g_levelsaodang = false;
    if (g_currentfubentype == LevelType::Elite) {
      go::jingYingFuBenListScene();
    } else {
      go::zhuXianFuBenListScene();
    }
  } else if (name == "xingzoujianghubuttondisable") {
    playButtonSound();
    alert("通关前一章节才可以进入");
  } else if (name == "xingzoujianghubuttonlevellocked") {
    playButtonSound();
    alert("不满足主角等级条件，不能进入");
  } else {
    dailyTapped(name, tag);
  }
}
