#include "src/heroes/AllXiaKeScene.h"

#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/HeroListRules.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDots.h"

using namespace ui;
using core::textf;

int currentpagestatus = GameDataHelper::kBrowseHeroes;
int currentpassdata = 0;

void resetAllXiaKeArguments() {
  currentpagestatus = GameDataHelper::kBrowseHeroes;
  currentpassdata = 0;
}

namespace {

enum Section { kOwned, kFallen, kMissing };

int lineupInUse() { return g_currentzhenrong >= 1 && g_currentzhenrong <= 4 ? g_currentzhenrong : 1; }

eng::Label* rowText(eng::Node* frame, const std::string& t, float size, eng::Color4B colour, float x, float y) {
  eng::Label* l = ui::label(t, size);
  l->setTextColor(colour);
  l->setAnchorPoint(kLeftMiddle);
  l->setPosition(x, y);
  frame->addChild(l, 2);
  return l;
}

}  // namespace

eng::Scene* AllXiaKeScene::createScene(int mode, int data) {
  currentpagestatus = mode;
  currentpassdata = data;
  return eng::sceneWith<AllXiaKeScene>();
}

AllXiaKeScene* AllXiaKeScene::create() { return eng::createAutoreleased<AllXiaKeScene>(); }

bool AllXiaKeScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  observe(Notify::kXinShouGuideTapped, [this](const eng::Value*) {
    const int g = g_guideindex, s = g_guidedetailindex;
    if (g == 1 && s == 3) shangZhenXiaKe(2, currentpassdata);
    if (g == 1 && s == 4) shangZhenXiaKe(17, currentpassdata);
    if (g == 11 && s == 6) shangZhenXiaKe(1, currentpassdata);
  });
  return true;
}

void AllXiaKeScene::build() {
  const eng::Size v = visibleSize();
  eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("darkpageback.png");
  back->setPosition(v.width / 2, v.height / 2);
  root()->addChild(back, 1);
  eng::Label* hint = heroes::outlinedLabel("点击列表中头像可查看侠客满星满品属性", 22, {255, 255, 0, 255});
  hint->setAnchorPoint(kLeftMiddle);
  hint->setPosition(10, v.height - 130);
  root()->addChild(hint, 900);
  eng::Node* pane = eng::Node::create();
  pane->setContentSize(v);
  root()->addChild(pane, 0);
  _taps.button(pane, nullptr);
  _list = eng::Node::create();
  _list->setName("xiakelist");
  root()->addChild(_list, 10);
  _taps.setScrolled(_list);
  // The line-up strip across the top (under the bottom menu, whose guide overlay
  // must lie above it), no hero marked.
  go::topZhenRongLayer(this, 0);
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::Heroes), Depth::kBars);
  updateXiaKeList();
}

void AllXiaKeScene::updateXiaKeList() {
  _list->removeAllChildren();
  const eng::Size v = visibleSize();
  const GameDataHelper::HeroList list = GameDataHelper::getHeroList(currentpagestatus, lineupInUse(), playerId());
  for (bool& b : _inLineup) b = false;
  for (int id : list.lineupIds)
    if (id > 0 && id < 100) _inLineup[id] = true;
  int lines = 0;
  addRows(list.owned, v.height - 180, kOwned, lines);
  const bool fallen = lineupInUse() == 4 && !list.fallen.empty();
  if (fallen) addRows(list.fallen, v.height - 250 - 170.f * lines, kFallen, lines);
  const float top = v.height - (fallen ? 350 : 250) - 170.f * lines;
  addRows(list.missing, top, kMissing, lines);
  if (list.missing.empty()) {
    eng::Label* done = ui::label("恭喜少侠，已获得所有侠客", 20);
    done->setName("xiakeallgot");
    done->setPosition(v.width / 2, top - 100);
    _list->addChild(done, 2);
    ++lines;
  }
  // A short list has nothing to scroll to: the limit never goes below 0.
  _taps.setLimit(std::max(0.f, 170.f * lines - 700));
}

float AllXiaKeScene::addRows(const std::vector<GameDataHelper::HeroListRow>& rows, float top, int section, int& lines) {
  const eng::Size v = visibleSize();
  static const char* kTitles[3] = {"已获得侠客", "已阵亡侠客", "未获得侠客"};
  eng::Sprite* header = eng::Sprite::createWithSpriteFrameName("xiakehuodedi.png");
  header->setName("xiakesection");
  header->setPosition(v.width / 2, top);
  _list->addChild(header, 1);
  eng::Label* title = heroes::outlinedLabel(kTitles[section], 30, {255, 255, 255, 255});
  title->setPosition(v.width / 2, top);
  _list->addChild(title, 2);
  for (size_t i = 0; i < rows.size(); ++i) {
    const int column = static_cast<int>(i % 2), line = static_cast<int>(i / 2);
    addRow(rows[i], {v.width * (2 * column + 1) / 4, top - 120 - 170.f * line}, section);
    if (i % 2 == 0) ++lines;
  }
  return top;
}

void AllXiaKeScene::addRow(const GameDataHelper::HeroListRow& row, const eng::Vec2& at, int section) {
  eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("xiakedikuang.png");
  frame->setName("xiakehead");
  frame->setTag(row.cardId);
  frame->setPosition(at);
  _list->addChild(frame, 1);
  const int cardId = row.cardId;
  _taps.button(frame, [this, cardId] { go::xiaKeDetailLayer(this, cardId); });
  const float h = frame->getContentSize().height;
  eng::Sprite* portrait = GameDataHelper::getCardIconImage(row.cardId, row.pinjie, row.starlevel, false, true, false, playerId());
  portrait->setPosition(60, h - 60);
  frame->addChild(portrait, 2);
  auto pic = [&](const char* name, float x, float y, int depth, eng::Vec2 anchor) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(name);
    s->setAnchorPoint(anchor);
    s->setPosition(x, y);
    frame->addChild(s, depth);
    return s;
  };
  pic("zhantubiao.png", 20, h - 140, 3, kCentre);
  pic("yuanbaodi.png", 20, h - 140, 2, kLeftMiddle);
  rowText(frame, GameDataHelper::getWanFormatedNumberString(row.zhanli), 20, {255, 255, 255, 255}, 40, h - 140)
      ->setName("xiakerowpower");
  pic(heroes::classIcon(row.cardId), 110, h - 30, 2, kLeftMiddle)->setScale(0.6f);
  pic("lv.png", 160, h - 30, 2, kLeftMiddle);
  rowText(frame, textf("%i", row.level), 26, {255, 255, 0, 255}, 210, h - 30);
  rowText(frame, row.name, 20, GameDataHelper::getCardNameColorByPinJie(row.pinjie), 110, h - 65)->setName("xiakerowname");
  rowText(frame, textf("资质：%i", row.colourId), 20, GameDataHelper::getCardZiZhiColorByColorID(row.colourId), 110, h - 100);
  if (section == kFallen) {
    pic("yizhenwang.png", 250, h / 2, 10, kCentre)->setName("xiakefallenmark");
    return;
  }
  const char* name = "xiakedetailbutton";
  const char* caption = "详情";
  if (section == kMissing) {
    name = row.canRecruit() ? "xiakezhaomubutton" : "xiakezhaomubuttondisable";
    caption = "招募";
  } else if (currentpagestatus == GameDataHelper::kFillLineup) {
    name = "xiakeshangzhenbutton";
    caption = "上阵";
  } else if (currentpagestatus == GameDataHelper::kReplaceInLineup) {
    name = "xiaketihuanbutton";
    caption = "替换";
  }
  eng::Sprite* b = goldButton(name, caption, 30, "tongyongbutton1.png");
  b->setTag(row.cardId);
  b->setPosition(260, h / 2);
  frame->addChild(b, 2);
  if (section == kMissing) {
    eng::Label* need = ui::label(row.canRecruit() ? "碎片集齐可招募" : textf("%i/%i碎片可招募", row.suipian, row.recruitNeed), 20,
                                 row.canRecruit() ? eng::Color3B{0, 255, 0} : eng::Color3B{255, 255, 255});
    need->setName("xiakerecruitneed");
    need->setAnchorPoint(kRightMiddle);
    need->setPosition(b->getContentSize().width, -20);
    b->addChild(need, 2);
    if (row.canRecruit()) heroes::redDot(b);
    _taps.button(b, [this, cardId, ok = row.canRecruit()] {
      if (!ok) return alert("碎片不足");
      if (GameDataHelper::recruitHero(cardId, playerId()) == GameDataHelper::Recruit::Recruited) go::xiaKeDetailScene(cardId);
    });
    return;
  }
  if (section == kOwned && currentpagestatus == GameDataHelper::kBrowseHeroes && _inLineup[row.cardId % 100]) {
    pic("yishangzhen.png", 30, h - 30, 10, kCentre)->setName("xiakeinlineup");
    if (GameDataHelper::cardShouldHasHongDian(row.cardId, playerId())) heroes::redDot(b);
  }
  _taps.button(b, [this, cardId] {
    if (currentpagestatus == GameDataHelper::kFillLineup) {
      if (currentpassdata == 0) return alert("阵容已满，不能上阵");
      return shangZhenXiaKe(cardId, currentpassdata);
    }
    if (currentpagestatus == GameDataHelper::kReplaceInLineup) {
      if (GameDataHelper::replaceInLineup(cardId, currentpassdata, lineupInUse(), playerId())) go::xiaKeDetailScene(cardId);
      return;
    }
    go::xiaKeDetailScene(cardId);
  });
}

void AllXiaKeScene::shangZhenXiaKe(int cardId, int position) {
  if (!GameDataHelper::placeInLineup(cardId, position, lineupInUse(), playerId())) return;
  currentpassdata = GameDataHelper::getCanShangZhenZhenWei(lineupInUse(), playerId());
  updateXiaKeList();
  eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateTopZhenRong);
}
