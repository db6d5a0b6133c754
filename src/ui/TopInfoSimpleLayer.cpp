/*
 * Draws a compact bar of player figures and turns its plates into shortcuts. Static tables
 * describe the nodes by key, parent and place; build() lays them out, adds the plus signs that the
 * stocks call for, writes the numbers and then attaches the touch handlers. The update
 * notification passes through updateTopInfo() and updateTopInfoContent() to rebuild(), so a change
 * of figures redoes the whole bar and no single label is patched. Layout has to come first in
 * build(), because texts, fill and handlers all find their nodes by key.
 */
#include "src/ui/TopInfoSimpleLayer.h"

#include <utility>

#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/rules/TiLiRegeneration.h"
#include "src/ui/TopBarFigures.h"

using core::textf;

namespace {

using namespace ui;

// The plus signs show when the stock runs low; they lie inside their plate,
// so a tap on one is a tap on the plate.
constexpr int kStaminaLowAtMost = 99;
// The two limits are compared differently: stamina 99 shows its plus and 100 does not, while
// silver 999 shows its plus and 1000 does not.
constexpr int kSilverLowBelow = 1000;

// clang-format off
const Element kBar[] = {
  // key            parent           look                           at                          anchor       depth button
  {"topback",       "root",          pic("guanqiatop.png"),         {kHalf, kFull},             kTopMiddle,  1},
  {"levelplate",    "root",          pic("dengjidi.png"),           {px(40), fromEnd(30)},      kCentre,     2, "levelback"},
  {"leveltext",     "root",          text(16, {0, 0, 0}),           {px(40), fromEnd(30)},      kCentre,     3},
  {"expbar",        "root",          pic("dengjitiao1.png"),        {px(65), fromEnd(30)},      kLeftMiddle, 2},
  {"expfill",       "expbar",        pic("dengjitiao2.png"),        {px(1), kHalf},             kLeftMiddle, 2},
  {"exptext",       "expbar",        text(20),                      {kHalf, kHalf},             kCentre,     3},
  {"tiliplate",     "root",          pic("yuanbaodi.png"),          {px(250), fromEnd(30)},     kLeftMiddle, 1, "tiliaddbutton"},
  {"tiliicon",      "tiliplate",     pic("tibiao.png"),             {px(0), kHalf},             kCentre,     2},
  {"tilitext",      "tiliplate",     text(18),                      {px(10), kHalf},            kLeftMiddle, 3},
  {"yinliangplate", "root",          pic("yuanbaodi.png"),          {px(380), fromEnd(30)},     kLeftMiddle, 1, "yinliangaddbutton"},
  {"yinliangicon",  "yinliangplate", pic("yinbi.png"),              {px(0), kHalf},             kCentre,     2},
  {"yinliangtext",  "yinliangplate", text(18),                      {px(20), kHalf},            kLeftMiddle, 3},
  {"yuanbaoplate",  "root",          pic("yuanbaodi.png"),          {px(510), fromEnd(30)},     kLeftMiddle, 1},
  {"yuanbaoicon",   "yuanbaoplate",  pic("yuanbao.png"),            {px(0), kHalf},             kCentre,     2},
  {"yuanbaotext",   "yuanbaoplate",  text(18),                      {px(20), kHalf},            kLeftMiddle, 3},
};
// Kept out of kBar so that each plus can be laid on its own condition. The parent is a key of
// kBar, so this table can only be added to a layout that already holds the plates.
const Element kStaminaPlus[] = {
  {"tiliplus",      "tiliplate",     pic("zengjia.png"),            {kFull, kHalf},             kRightMiddle, 4},
};
const Element kSilverPlus[] = {
  {"yinliangplus",  "yinliangplate", pic("zengjia.png"),            {kFull, kHalf},             kRightMiddle, 4},
};
// clang-format on

}  // namespace

TopInfoSimpleLayer* TopInfoSimpleLayer::createTopInfoSimpleLayer() { return create(); }

TopInfoSimpleLayer* TopInfoSimpleLayer::create() { return eng::createAutoreleased<TopInfoSimpleLayer>(); }

bool TopInfoSimpleLayer::init() {
  if (!ui::Screen::init()) return false;
  // Registered only once the base class has initialised, so a failed init leaves no observer
  // behind.
  observe(Notify::kUpdateTopInfo, [this](const eng::Value* object) { updateTopInfo(object); });
  return true;
}

void TopInfoSimpleLayer::updateTopInfo(const eng::Value*) { updateTopInfoContent(); }

void TopInfoSimpleLayer::updateTopInfoContent() { rebuild(); }

void TopInfoSimpleLayer::build() {
  // One set of figures serves the whole build, so a plus sign and the number beside it come from
  // the same reading.
  const GameDataHelper::TopBarFigures f = GameDataHelper::getTopBarFigures(playerId());
  ui::Laid n = ui::lay(root(), kBar, visibleSize());
  if (f.stamina <= kStaminaLowAtMost) ui::layMore(n, kStaminaPlus, visibleSize());
  if (f.silver < kSilverLowBelow) ui::layMore(n, kSilverPlus, visibleSize());

  n.text("leveltext", textf("%i", f.level));
  // The fill is anchored at its left middle, so scaling it in x keeps the left edge in place: a
  // fill of 0.5 covers the left half of the picture's width.
  n["expfill"]->setScaleX(f.experience.fill);
  // No top-level case here: at the cap the numbers still show.
  n.text("exptext", GameDataHelper::experienceBarText(f.experience));
  // The 240 is fixed text and does not clamp the stock: 250 would read as 250/240.
  n.text("tilitext", textf("%i/240", f.stamina));
  n.text("yinliangtext", GameDataHelper::getWanFormatedNumberString(f.silver));
  n.text("yuanbaotext", GameDataHelper::getWanFormatedNumberString(f.yuanbao));

  onPlateTap(n["tiliplate"], [] { go::qiYuScene(QiYuTab::Essentials); });
  onPlateTap(n["yinliangplate"], [] { go::qiYuScene(QiYuTab::Essentials); });
  onPlateTap(n["levelplate"], [] { go::zhuJueScene(); });
}

void TopInfoSimpleLayer::onPlateTap(eng::Node* plate, std::function<void()> action) {
  ui::TouchHandlers h;
  // The press decides who owns the touch, the release decides whether anything happens.
  // tapsEnabled() is asked at both ends because it may change while the finger is down.
  h.began = [this, plate](const eng::Vec2& at) { return tapsEnabled() && eng::touchInside(plate, at); };
  // The action moves into the handler, which outlives this call and its parameter.
  h.ended = [this, action = std::move(action)](const eng::Vec2&, bool inside) {
    // On a dungeon floor the touch is claimed, so nothing beneath takes it,
    // and ignored: no sound, no move.
    if (!inside || !tapsEnabled() || g_indixiacheng) return;
    playButtonSound();
    action();
  };
  onTouch(plate, std::move(h));
}
