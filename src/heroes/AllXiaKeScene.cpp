#include "src/heroes/AllXiaKeScene.h"

#include <algorithm>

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
#include "src/rules/GuideSteps.h"
#include "src/ui/Bars.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"
#include "src/ui/RedDots.h"
#include "src/ui/ScrollArea.h"

using namespace ui;
using core::textf;

int currentpagestatus = GameDataHelper::kBrowseHeroes;
int currentpassdata = 0;

void resetAllXiaKeArguments() {
  currentpagestatus = GameDataHelper::kBrowseHeroes;
  currentpassdata = 0;
}

namespace {

using GameDataHelper::HeroSection;
// A section's place in the arrays of sections.
std::size_t slot(HeroSection s) { return static_cast<std::size_t>(s); }

constexpr eng::Color3B kYellow{255, 255, 0};

// clang-format off
const Element kFrame[] = {
    // key    parent  look                                                           at                          anchor       depth
    {"back",  "root", pic("darkpageback.png"),                                       {kHalf, kHalf},             kCentre,     1},
    {"hint",  "root", outlined(22, kYellow, {0, 0, 0}, 3, "点击列表中头像可查看侠客满星满品属性"), {px(10), fromEnd(130)}, kLeftMiddle, 900},
};

// One hero's card (290 x 160): the portrait on the left, the class, level,
// name and aptitude beside it, the power along the bottom and the button in
// the bottom-right corner, all inside the frame.
const Element kCard[] = {
    // key               parent  look                     at                         anchor       depth
    {"portrait",         "root", kGroup,                  {px(60),  fromEnd(60)},    kCentre,     2},
    {"powericon",        "root", pic("zhantubiao.png"),   {px(20),  px(20)},         kCentre,     3},
    {"powerboard",       "root", pic("yuanbaodi.png"),    {px(20),  px(20)},         kLeftMiddle, 2},
    {"xiakerowpower",    "root", text(20),                {px(40),  px(20)},         kLeftMiddle, 2},
    {"classicon",        "root", kGroup,                  {px(112), fromEnd(22)},    kLeftMiddle, 2},
    {"lv",               "root", pic("lv.png"),           {px(150), fromEnd(22)},    kLeftMiddle, 2},
    {"level",            "root", text(26, kYellow),       {px(192), fromEnd(22)},    kLeftMiddle, 2},
    {"xiakerowname",     "root", text(20),                {px(112), fromEnd(48)},    kLeftMiddle, 2},
    {"xiakerowaptitude", "root", text(20),                {px(112), fromEnd(70)},    kLeftMiddle, 2},
    {"button",           "root", kGroup,                  {fromEnd(71), px(32)},     kCentre,     2},
    {"xiakerecruitneed", "root", text(16),                {fromEnd(8), px(75)},      kRightMiddle, 2},
};
// Over an owned card's top-left corner when the hero stands in the line-up.
const Element kInLineup[] = {
    {"xiakeinlineup",    "root", pic("yishangzhen.png"),  {px(30),  fromEnd(30)},    kCentre,     10},
};

// The list in content coordinates, measured down from the top of the screen.
struct ListLook {
  float firstHeader = 180;     // the first section's header
  float firstCard = 120;       // from a header to its first line of cards
  float line = 170;            // from one line of cards to the next
  float afterOwned = 250;      // from the top to the next header, past the owned lines
  float afterFallen = 350;     // the same past the fallen section too
  float doneBelow = 100;       // the "all recruited" line below the last header
  float shown = 700;           // how much of the list the screen shows
  float cardWidth = 290;
  float cardHeight = 160;
  float headerHeight = 60;
  float margin = 100;          // rows are built this far beyond the screen
  float windowBelowTop = 150;  // the cards show below the line-up strip and the hint
};
// clang-format on
constexpr ListLook kList{};
// Heroes are read in runs of this many, a run when the first of its cards is
// built: more than a screen shows, so an open reads one run a section.
constexpr std::size_t kCardsPerRead = 16;

int lineupInUse() { return g_currentzhenrong >= 1 && g_currentzhenrong <= 4 ? g_currentzhenrong : 1; }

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
    if (const int card = guide::heroListPlacement()) shangZhenXiaKe(card, currentpassdata);
  });
  return true;
}

void AllXiaKeScene::build() {
  _mode = currentpagestatus;
  _lineup = lineupInUse();
  const eng::Size v = visibleSize();
  lay(root(), kFrame, v);
  // Rows appear on the frame that uncovers them, so a short margin does.
  // They show between the hint and the bottom menu.
  ScrollSpec spec;
  spec.margin = kList.margin;
  spec.clip = true;
  const float bottom = BottomMenuLayer::topEdge(v);
  spec.window = {0, bottom, v.width, v.height - kList.windowBelowTop - bottom};
  _list = ScrollArea::create(*this, {0, 0, v.width, v.height}, spec);
  _list->content()->setName("xiakelist");
  root()->addChild(_list, 10);
  // The line-up strip across the top (under the bottom menu, whose guide overlay
  // must lie above it), no hero marked.
  go::topZhenRongLayer(this, 0);
  addBars(*this, BottomPage::Heroes, TopBar::None);
  updateXiaKeList();
}

void AllXiaKeScene::updateXiaKeList() {
  _list->clearRows();
  _list->scrollTo(0);
  const eng::Size v = visibleSize();
  const GameDataHelper::HeroListShape shape = GameDataHelper::getHeroListShape(_mode, _lineup, playerId());
  for (size_t s = 0; s < _heroes.size(); ++s) _heroes[s].assign(static_cast<size_t>(shape.counts[s]), {});
  _inLineup.clear();
  for (int id : shape.lineupIds)
    if (id > 0) _inLineup.insert(id);
  // Only browsing marks the line-up's heroes, so only browsing has dots to work out.
  _dots.clear();
  if (_mode == GameDataHelper::kBrowseHeroes)
    _dots = GameDataHelper::cardsWithHongDian({_inLineup.begin(), _inLineup.end()}, playerId());
  int lines = 0;
  addRows(HeroSection::Owned, v.height - kList.firstHeader, lines);
  const bool fallen = _lineup == 4 && !_heroes[slot(HeroSection::Fallen)].empty();
  if (fallen) addRows(HeroSection::Fallen, v.height - kList.afterOwned - kList.line * lines, lines);
  const float top = v.height - (fallen ? kList.afterFallen : kList.afterOwned) - kList.line * lines;
  addRows(HeroSection::Missing, top, lines);
  if (_heroes[slot(HeroSection::Missing)].empty()) {
    const float y = top - kList.doneBelow;
    _list->addRow({0, y - kList.headerHeight / 2, v.width, kList.headerHeight}, [v, y](eng::Node* row) {
      eng::Label* done = ui::label("恭喜少侠，已获得所有侠客", 20);
      done->setName("xiakeallgot");
      done->setPosition(v.width / 2, y);
      row->addChild(done, 2);
    });
    ++lines;
  }
  // A short list has nothing to scroll to: the limit never goes below 0.
  _list->setLimit(std::max(0.f, kList.line * lines - kList.shown));
}

void AllXiaKeScene::addRows(HeroSection section, float top, int& lines) {
  const eng::Size v = visibleSize();
  static const char* kTitles[3] = {"已获得侠客", "已阵亡侠客", "未获得侠客"};
  _list->addRow({0, top - kList.headerHeight / 2, v.width, kList.headerHeight}, [v, top, section](eng::Node* row) {
    eng::Sprite* header = eng::Sprite::createWithSpriteFrameName("xiakehuodedi.png");
    header->setName("xiakesection");
    header->setPosition(v.width / 2, top);
    row->addChild(header, 1);
    eng::Label* title = ui::outlinedLabel(kTitles[slot(section)], 30);
    title->setPosition(v.width / 2, top);
    row->addChild(title, 2);
  });
  const size_t count = _heroes[slot(section)].size();
  for (size_t i = 0; i < count; ++i) {
    const int column = static_cast<int>(i % 2), line = static_cast<int>(i / 2);
    const eng::Vec2 at{v.width * static_cast<float>(2 * column + 1) / 4, top - kList.firstCard - kList.line * line};
    const eng::Rect bounds{at.x - kList.cardWidth / 2, at.y - kList.cardHeight / 2, kList.cardWidth, kList.cardHeight};
    _list->addRow(bounds, [this, i, at, section](eng::Node* holder) {
      const GameDataHelper::HeroListRow& hero = heroAt(section, i);
      // A hero gone since the count leaves its place empty, with nothing to press.
      if (hero.cardId > 0) addCard(holder, hero, at, section);
    });
    if (i % 2 == 0) ++lines;
  }
}

const GameDataHelper::HeroListRow& AllXiaKeScene::heroAt(HeroSection section, size_t i) {
  std::vector<GameDataHelper::HeroListRow>& rows = _heroes[slot(section)];
  if (!rows[i].read) {
    const size_t from = i / kCardsPerRead * kCardsPerRead;
    std::vector<GameDataHelper::HeroListRow> read = GameDataHelper::getHeroListRows(
        _mode, _lineup, section, static_cast<int>(from), static_cast<int>(kCardsPerRead), playerId());
    // Heroes gone since the list was counted leave empty places, not asked for again.
    for (size_t k = from; k < rows.size() && k < from + kCardsPerRead; ++k) {
      rows[k] = k - from < read.size() ? std::move(read[k - from]) : GameDataHelper::HeroListRow{};
      rows[k].read = true;
    }
  }
  return rows[i];
}

void AllXiaKeScene::addCard(eng::Node* holder, const GameDataHelper::HeroListRow& row, const eng::Vec2& at,
                            HeroSection section) {
  eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("xiakedikuang.png");
  frame->setName("xiakehead");
  frame->setTag(row.cardId);
  frame->setPosition(at);
  holder->addChild(frame, 1);
  const int cardId = row.cardId;
  _list->button(frame, [this, cardId] { go::xiaKeDetailLayer(this, cardId); });
  Laid n = lay(frame, kCard, frame->getContentSize());
  n["portrait"]->addChild(
      GameDataHelper::getCardIconImage(row.cardId, row.pinjie, row.starlevel, false, true, false, playerId()));
  eng::Sprite* cls = eng::Sprite::createWithSpriteFrameName(heroes::classIcon(row.cardId));
  cls->setAnchorPoint(kLeftMiddle);
  cls->setScale(0.6f);
  n["classicon"]->addChild(cls);
  n.text("xiakerowpower", GameDataHelper::getWanFormatedNumberString(row.zhanli));
  n.text("level", textf("%i", row.level));
  n.text("xiakerowname", row.name);
  n.label("xiakerowname")->setTextColor(GameDataHelper::getCardNameColorByPinJie(row.pinjie));
  n.text("xiakerowaptitude", textf("资质：%i", row.colourId));
  n.label("xiakerowaptitude")->setTextColor(GameDataHelper::getCardZiZhiColorByColorID(row.colourId));
  if (section != HeroSection::Missing) n["xiakerecruitneed"]->removeFromParent();
  if (section == HeroSection::Fallen) {
    eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName("yizhenwang.png");
    mark->setName("xiakefallenmark");
    mark->setPosition(n["button"]->getPosition());
    frame->addChild(mark, 10);
    return;
  }
  const char* name = "xiakedetailbutton";
  const char* caption = "详情";
  if (section == HeroSection::Missing) {
    name = row.canRecruit() ? "xiakezhaomubutton" : "xiakezhaomubuttondisable";
    caption = "招募";
  } else if (_mode == GameDataHelper::kFillLineup) {
    name = "xiakeshangzhenbutton";
    caption = "上阵";
  } else if (_mode == GameDataHelper::kReplaceInLineup) {
    name = "xiaketihuanbutton";
    caption = "替换";
  }
  eng::Sprite* b = goldButton(name, caption, 30, "tongyongbutton1.png");
  b->setTag(row.cardId);
  n["button"]->addChild(b);
  if (section == HeroSection::Missing) {
    n.text("xiakerecruitneed", row.canRecruit() ? "碎片集齐可招募" : textf("%i/%i碎片可招募", row.suipian, row.recruitNeed));
    n.label("xiakerecruitneed")->setTextColor(row.canRecruit() ? eng::Color4B{0, 255, 0, 255} : eng::Color4B{255, 255, 255, 255});
    redDot(b, row.canRecruit());
    _list->button(b, [this, cardId, ok = row.canRecruit()] {
      if (!ok) return alert("碎片不足");
      switch (GameDataHelper::recruitHero(cardId, playerId())) {
        case GameDataHelper::Recruit::Recruited: return go::xiaKeDetailScene(cardId);
        case GameDataHelper::Recruit::NotSaved: return alertNotSaved("招募未能保存，请再试一次");
        case GameDataHelper::Recruit::FragmentsShort: return alert("碎片不足");
        case GameDataHelper::Recruit::AlreadyOwned: return;
      }
    });
    return;
  }
  if (section == HeroSection::Owned && _mode == GameDataHelper::kBrowseHeroes && _inLineup.count(row.cardId)) {
    lay(frame, kInLineup, frame->getContentSize());
    redDot(b, _dots.count(row.cardId) > 0);
  }
  _list->button(b, [this, cardId] { buttonTapped(cardId); });
}

void AllXiaKeScene::buttonTapped(int cardId) {
  if (_mode == GameDataHelper::kFillLineup) {
    if (currentpassdata == 0) return alert("阵容已满，不能上阵");
    return shangZhenXiaKe(cardId, currentpassdata);
  }
  if (_mode == GameDataHelper::kReplaceInLineup) {
    if (!GameDataHelper::replaceInLineup(cardId, currentpassdata, _lineup, playerId()))
      return alertNotSaved("替换未能保存，请再试一次");
    return go::xiaKeDetailScene(cardId);
  }
  go::xiaKeDetailScene(cardId);
}

void AllXiaKeScene::shangZhenXiaKe(int cardId, int position) {
  if (!GameDataHelper::placeInLineup(cardId, position, _lineup, playerId()))
    return alertNotSaved("上阵未能保存，请再试一次");
  currentpassdata = GameDataHelper::getCanShangZhenZhenWei(_lineup, playerId());
  updateXiaKeList();
  eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateTopZhenRong);
}
