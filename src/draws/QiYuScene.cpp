#include "src/draws/QiYuScene.h"

#include "engine/base/Random.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TimeHelper.h"
#include "src/draws/QiYuDrawPart.h"
#include "src/draws/QiYuEssentialsPart.h"
#include "src/draws/QiYuPointsPart.h"
#include "src/draws/QiYuReveal.h"
#include "src/ui/Bars.h"
#include "src/ui/Depths.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDots.h"
#include "src/ui/ScrollArea.h"

using namespace ui;

int currentqytab = QiYuTab::HeroDraw;

void resetQiYuArguments() {
  currentqytab = QiYuTab::HeroDraw;
}

namespace {

// clang-format off
const Element kFrame[] = {
  // key          parent  look                         at                        anchor       depth
  {"background",  "root", pic("qiyudi.png"),           {kHalf, kHalf},           kCentre,     1},
  {"qiyulist",    "root", kGroup,                      {px(0), px(0)},           kBottomLeft, 10},
  {"tabs",        "root", kGroup,                      {px(100), fromEnd(110)},  kBottomLeft, 100},
  {"separator",   "root", pic("fubenfengexian.png"),   {kHalf, fromEnd(135)},    kCentre,     103},
};
// clang-format on

// The points shop has no tab button of its own: it opens from elsewhere,
// with neither tab selected.
const TabLook kTabLook{"kuantab1.png", "kuantab2.png", 160, 30, "tabbutton", "tabhongdian"};

// How far a released shop list may rest above its start.
constexpr float kEssentialsScroll = 320;
constexpr float kPointsScroll = 520;

}  // namespace

eng::Scene* QiYuScene::createScene(int tab) {
  currentqytab = tab;
  return eng::sceneWith<QiYuScene>();
}

QiYuScene* QiYuScene::create() { return eng::createAutoreleased<QiYuScene>(); }

QiYuScene::~QiYuScene() = default;

bool QiYuScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  // The pool rows of this screen's draws.
  eng::srand48(static_cast<long>(TimeHelper::nowSeconds()));
  observe(Notify::kXinShouGuideTapped, [this](const eng::Value*) { drawPart().guideTapped(); });
  return true;
}

void QiYuScene::build() {
  Laid n = lay(root(), kFrame, visibleSize());
  _drawList = n["qiyulist"];
  // One list area per tab, the shown tab's alone visible: a touch that no
  // button takes drags the shown shop list.  The draw tab scrolls nothing,
  // so a touch there that moved still taps.  The rows fly in from the side
  // and take a touch on the way: each area reaches a screen's width beyond
  // either side, its content in the screen's own coordinates.
  const eng::Size v = visibleSize();
  const auto area = [&](int tab, ScrollSpec spec, const char* name, float limit) {
    ScrollArea* a = ScrollArea::create(*this, {-v.width, 0, 3 * v.width, v.height}, std::move(spec));
    a->content()->setName(name);
    a->content()->setPositionX(v.width);
    a->setLimit(limit);
    // Under the draw tab's list, whose buttons it must not cover.
    root()->addChild(a, 9);
    _areas[tab] = a;
    return a;
  };
  ScrollSpec drawSpec;
  drawSpec.taps = TapPolicy::EndInsideTaps;
  _parts.add(QiYuTab::HeroDraw,
             std::make_unique<QiYuDrawPart>(*this, *area(QiYuTab::HeroDraw, drawSpec, "qiyudrawarea", 0)));
  _parts.add(QiYuTab::Essentials, std::make_unique<QiYuEssentialsPart>(
                                      *this, *area(QiYuTab::Essentials, {}, "bibeilist", kEssentialsScroll)));
  _parts.add(QiYuTab::Points,
             std::make_unique<QiYuPointsPart>(*this, *area(QiYuTab::Points, {}, "jifenlist", kPointsScroll)));

  addBars(*this, BottomPage::Draws);
  // Above the bars and the shops' pop-ups: nothing but the reveal can be
  // touched while it is up.
  eng::Node* reveal = eng::Node::create();
  reveal->setName("qiyuresultnode");
  addChild(reveal, Depth::kReward);
  _reveal = std::make_unique<QiYuReveal>(*this, reveal);

  const int player = playerId();
  _tabs = TabRow::create(*this, kTabLook,
                         {{QiYuTab::HeroDraw, "大侠同行",
                           [this, player] { return _freeDue = GameDataHelper::freeqiyuShouldHasHongDian(player); }},
                          {QiYuTab::Essentials, "江湖必备"}},
                         [this](int tab) { showTab(tab); },
                         // A touch on a tab drags the shown shop's list, and
                         // one that moved there is no tap.
                         [this](eng::Node* button, int selected, std::function<void()> action) {
                           areaOf(selected)->button(button, std::move(action));
                         });
  n["tabs"]->addChild(_tabs, 2);
  _tabs->select(currentqytab);
  scheduleUpdate();
}

void QiYuScene::updateQiYuTab() { _tabs->select(currentqytab); }

void QiYuScene::showTab(int tab) {
  currentqytab = tab;
  for (const auto& [t, a] : _areas) {
    a->setVisible(t == tab);
    a->content()->removeAllChildrenWithCleanup(true);
  }
  _drawList->removeAllChildrenWithCleanup(true);
  _parts.show(tab, tab == QiYuTab::HeroDraw ? _drawList : areaOf(tab)->content());
  // The bottom menu draws the draw screen's dot itself when this screen
  // draws none.
  const bool dotDrawn = _freeDue || (_parts.shown() == &drawPart() && drawPart().dotShown());
  if (!dotDrawn) eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateBottomMenu);
}

ScrollArea* QiYuScene::areaOf(int tab) const {
  const auto it = _areas.find(tab);
  // A tab with no content of its own: the draw tab's area, which drags nothing.
  return it != _areas.end() ? it->second : _areas.at(QiYuTab::HeroDraw);
}

void QiYuScene::update(float dt) {
  if (currentqytab == QiYuTab::HeroDraw) drawPart().tick(dt);
}

void QiYuScene::updateQiYuListNode() { drawPart().build(_drawList); }
void QiYuScene::updateBiBeiListNode() { essentialsPart().refresh(); }
void QiYuScene::updateJiFenListNode() { pointsPart().refresh(); }

void QiYuScene::showQiYuResultNode(int drawKind, std::vector<GameDataHelper::DrawResult> results, bool guided) {
  _reveal->showQiYuResultNode(drawKind, std::move(results), guided);
}

bool QiYuScene::resultShowing() const { return _reveal && _reveal->showing(); }

QiYuDrawPart& QiYuScene::drawPart() const { return static_cast<QiYuDrawPart&>(*_parts.of(QiYuTab::HeroDraw)); }
QiYuEssentialsPart& QiYuScene::essentialsPart() const {
  return static_cast<QiYuEssentialsPart&>(*_parts.of(QiYuTab::Essentials));
}
QiYuPointsPart& QiYuScene::pointsPart() const { return static_cast<QiYuPointsPart&>(*_parts.of(QiYuTab::Points)); }
