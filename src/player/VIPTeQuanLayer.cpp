/*
 * Shows the player's VIP progress above a page of privileges for one chosen level. prepare() picks
 * the player's own level as the first page, and build() draws everything from _shown and the
 * stored standing. Arrows and swipes both end in page(), which moves _shown by one and rebuilds
 * the panel. The scroll area serves here to detect swipes and to host the buttons, not to move any
 * content.
 */
#include "src/player/VIPTeQuanLayer.h"

#include <cmath>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/player/ProgressionRules.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"

using namespace ui;

namespace {

// "swipe" holds the touch area at depth 0, beneath the panel. "need", "target" and "title" start
// without text and are filled in build().
const Element kPanel[] = {
    // key        parent   look                          at                                anchor        depth button
    {"swipe", "root", kGroup, {px(0), px(0)}, kBottomLeft, 0},
    {"panel", "root", pic("viptequanback.png"), {kHalf, kHalf}, kCentre, 2},
    {"close", "panel", pic("guanbi.png"), {fromEnd(40), fromEnd(85)}, kCentre, 2, "closebutton"},
    {"vip", "panel", pic("vip.png"), {px(45), fromEnd(180)}, kLeftMiddle, 2},
    {"bar", "panel", pic("vipexpbarback.png"), {px(45), fromEnd(230)}, kLeftMiddle, 2},
    {"fill", "bar", pic("vipexpbarfront.png"), {px(4), kHalf}, kLeftMiddle, 2},
    {"need", "panel", text(26), {px(210), fromEnd(160)}, kLeftMiddle, 2, "vipneedtext"},
    {"target", "panel", text(26, {255, 255, 0}), {px(210), fromEnd(190)}, kLeftMiddle, 2, "viptargettext"},
    {"titleline", "panel", pic("tequantitleline.png"), {kHalf, fromEnd(260)}, kCentre, 2},
    {"title", "panel", text(26, {255, 165, 0}), {kHalf, fromEnd(260)}, kCentre, 3, "viptitletext"},
    {"left", "panel", pic("leftarrow.png"), {px(75), fromEnd(490)}, kCentre, 2, "leftarrowbutton"},
    {"right", "panel", pic("rightarrow.png"), {fromEnd(75), fromEnd(490)}, kCentre, 2, "rightarrowbutton"},
};

// White leaves the switch and takes the final return, as would a value outside the enum.
eng::Color3B colourOf(GameDataHelper::VipPrivilegeLine::Colour c) {
  switch (c) {
    case GameDataHelper::VipPrivilegeLine::Orange: return {255, 165, 0};
    case GameDataHelper::VipPrivilegeLine::Green: return {0, 255, 0};
    case GameDataHelper::VipPrivilegeLine::Yellow: return {255, 255, 0};
    case GameDataHelper::VipPrivilegeLine::White: break;
  }
  return {255, 255, 255};
}

constexpr float kSwipe = 40;

}  // namespace

VIPTeQuanLayer* VIPTeQuanLayer::createVIPTeQuanLayer() { return create(); }

VIPTeQuanLayer* VIPTeQuanLayer::create() { return eng::createAutoreleased<VIPTeQuanLayer>(); }

bool VIPTeQuanLayer::prepare() {
  // The starting page is set here because doing it in build() would undo the step page() has just
  // made.
  _shown = GameDataHelper::getVipStanding(playerId()).level;
  return true;
}

void VIPTeQuanLayer::build() {
  const GameDataHelper::VipStanding v = GameDataHelper::getVipStanding(playerId());
  Laid n = lay(root(), kPanel, visibleSize());
  // A swipe anywhere, on a button too, pages and presses nothing.
  ui::ScrollSpec spec;
  spec.axis = ui::ScrollAxis::Horizontal;
  spec.swipe = std::nextafter(kSwipe, 2 * kSwipe);  // more than 40 points: exactly 40 is no swipe
  ui::ScrollArea* pages = ui::ScrollArea::create(*this, {0, 0, visibleSize().width, visibleSize().height}, std::move(spec));
  pages->setOnSwipe([this](int direction) { page(direction, true); });
  n["swipe"]->addChild(pages);
  pages->button(n["close"], [this] { close(); });
  pages->button(n["left"], [this] { page(-1, false); });
  pages->button(n["right"], [this] { page(+1, false); });

  eng::Node* vip = n["vip"];
  // The digits and the bar describe the player's own level, while the title and the lines below
  // follow the page in _shown; the two differ once the player pages away.
  eng::Sprite* digits = GameDataHelper::getVIPNumberSprite(v.level);
  digits->setName("viplevelnumber");
  digits->setPosition(vip->getPositionX() + vip->getContentSize().width + 60, vip->getPositionY());
  n["panel"]->addChild(digits, 2);

  if (v.atTop()) {
    // With no target line at the top level, the single message moves to 175 below the panel's top,
    // midway between the usual two lines at 160 and 190.
    n.text("need", "已是最高VIP等级");
    n["need"]->setPositionY(n["panel"]->getContentSize().height - 175);
  } else {
    // Experience 150 with a need of 600 shows 450 still to gain.
    n.text("need", core::textf("再得%lliVIP经验", static_cast<long long>(v.nextLevelExp - v.exp)));
    n.text("target", core::textf("可升为VIP%i", v.level + 1));
  }
  // The fill is anchored at its left middle, so scaling it in x shortens it from the right.
  n["fill"]->setScaleX(v.fill());
  n.text("title", core::textf("VIP%i特权", _shown));
  // A grey arrow is still a button; pressing it reaches page(), which refuses with a message.
  if (_shown <= 0) n.sprite("left")->setSpriteFrame("leftarrowgrey.png");
  if (_shown >= 10) n.sprite("right")->setSpriteFrame("rightarrowgrey.png");

  const float h = n["panel"]->getContentSize().height;
  int i = 0;
  for (const auto& line : GameDataHelper::getVipPrivilegeLines(_shown)) {
    eng::Label* l = label(line.text, 24, colourOf(line.colour));
    l->setName(core::textf("viptequanline%i", i));
    l->setAnchorPoint(kLeftMiddle);
    // Lines are 30 points apart from 300 below the top, so the eighteenth lies at 300 + 17 * 30 =
    // 810.
    l->setPosition(120, h - 300 - 30.f * i);
    n["panel"]->addChild(l, 2);
    ++i;
  }
}

// Both refusals return before _shown changes, which keeps it within 0 to 10: from 9 a step right
// shows 10, and the next one is refused. The page-turning sound belongs to accepted swipes; the
// arrows do not play it here.
void VIPTeQuanLayer::page(int step, bool swiped) {
  if (step > 0 && _shown > 9) return alert("已经是最高VIP等级");
  if (step < 0 && _shown < 1) return alert("已经是最低VIP等级");
  if (swiped && soundOn()) SoundHelper::playFanYeSound();
  _shown += step;
  rebuild();
}
