/*
 * Builds the home bar with the player's portrait, level, resources, title, VIP number and team
 * power. A constant table places the fixed pictures and texts, and build() then fills in what
 * depends on the player, from one set of figures read at its start. An update notification asks
 * for a rebuild instead of patching single texts. Button names tie nodes to actions, so the taps
 * are bound after the nodes made in code have been added too.
 */
#include "src/ui/TopInfoMoreLayer.h"

#include <functional>
#include <utility>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/rules/TiLiRegeneration.h"
#include "src/ui/TopBarFigures.h"

using core::textf;

namespace {

using namespace ui;

constexpr eng::Color3B kBlack{0, 0, 0};
constexpr eng::Color3B kWhite{255, 255, 255};

// clang-format off
const Element kBar[] = {
  // key            parent         look                                        at                            anchor       depth button
  {"headplate",     "root",        pic("shouyetouxiangdi.png"),                {px(50), fromEnd(50)},        kCentre,     1, "playerheadbutton"},
  {"headframe",     "root",        pic("shouyetouxiangkuang.png"),             {px(50), fromEnd(50)},        kCentre,     3},
  {"leveltext",     "root",        outlined(20, kBlack, kWhite, 3),            {px(22), fromEnd(110)},       kCentre,     5},
  {"expbar",        "root",        pic("shouyejingyantiao1.png"),              {px(0), fromEnd(110)},        kLeftMiddle, 4},
  {"expfill",       "expbar",      pic("shouyejingyantiao2.png"),              {px(38), kHalf},              kLeftMiddle, 2},
  {"exptext",       "expbar",      text(20),                                   {px(200), frac(0.5f, -4)},    kCentre,     3},
  {"tiliplate",     "root",        pic("yuanbaodi.png"),                       {px(120), fromEnd(25)},       kLeftMiddle, 1, "tiliaddbutton"},
  {"tiliicon",      "tiliplate",   pic("tibiao.png"),                          {px(0), kHalf},               kCentre,     2},
  {"tilitext",      "tiliplate",   text(18),                                   {px(10), kHalf},              kLeftMiddle, 3},
  {"tiliplus",      "tiliplate",   pic("zengjia.png"),                         {kFull, kHalf},               kLeftMiddle, 4, "tiliaddbutton"},
  {"yinliangplate", "root",        pic("yuanbaodi.png"),                       {px(310), fromEnd(25)},       kLeftMiddle, 1, "yinliangaddbutton"},
  {"yinliangicon",  "yinliangplate", pic("yinbi.png"),                         {px(0), kHalf},               kCentre,     2},
  {"yinliangtext",  "yinliangplate", text(18),                                 {px(20), kHalf},              kLeftMiddle, 3},
  {"yinliangplus",  "yinliangplate", pic("zengjia.png"),                       {kFull, kHalf},               kLeftMiddle, 4, "yinliangaddbutton"},
  {"yuanbaoplate",  "root",        pic("yuanbaodi.png"),                       {px(490), fromEnd(25)},       kLeftMiddle, 1},
  {"yuanbaoicon",   "yuanbaoplate", pic("yuanbao.png"),                        {px(0), kHalf},               kCentre,     2},
  {"yuanbaotext",   "yuanbaoplate", text(18),                                  {px(20), kHalf},              kLeftMiddle, 3},
  {"titleplate",    "root",        pic("shouyemingzidi.png"),                  {px(110), fromEnd(75)},       kLeftMiddle, 1, "vipaddbutton"},
  {"chenghaotext",  "titleplate",  outlined(24, {255, 255, 0}, kBlack, 2),     {px(0), kHalf},               kLeftMiddle, 2},
  {"vipbadge",      "titleplate",  pic("vip.png"),                             {px(190), kHalf},             kLeftMiddle, 2, "vipaddbutton"},
  {"zhanliicon",    "root",        pic("zhanli.png"),                          {px(440), fromEnd(75)},       kLeftMiddle, 1},
  {"zhanlitext",    "zhanliicon",  outlined(30, {242, 255, 29}, kBlack, 3),    {px(70), kHalf},              kLeftMiddle, 2},
};
// Only while the protagonist has something to do.
const Element kHeadDot[] = {
  {"hongdian",      "headframe",   pic("hongdian.png"),                        {fromEnd(15), fromEnd(15)},   kCentre,     2},
};
// clang-format on

}  // namespace

TopInfoMoreLayer* TopInfoMoreLayer::createTopInfoMoreLayer() { return create(); }

TopInfoMoreLayer* TopInfoMoreLayer::create() { return eng::createAutoreleased<TopInfoMoreLayer>(); }

bool TopInfoMoreLayer::init() {
  if (!ui::Screen::init()) return false;
  // Slides in from the left.
  root()->setPosition(-visibleSize().width, 0);
  // Started here and not in build(), so a rebuild does not replay the slide; on a view 640 wide
  // the content travels from x = -640 to 0 in 0.4 s.
  root()->runAction(eng::MoveTo::create(0.4f, {0, 0}));
  observe(Notify::kUpdateTopInfo, [this](const eng::Value* object) { updateTopInfo(object); });
  return true;
}

void TopInfoMoreLayer::updateTopInfo(const eng::Value*) { updateTopInfoContent(); }

void TopInfoMoreLayer::updateTopInfoContent() { rebuild(); }

void TopInfoMoreLayer::build() {
  const GameDataHelper::HomeTopBarFigures f = GameDataHelper::getHomeTopBarFigures(playerId());
  ui::Laid n = ui::lay(root(), kBar, visibleSize());

  eng::Sprite* plate = n.sprite("headplate");
  // Made in code and not in the table because the frame name depends on the sect: sect 3 shows
  // menpairolehead3.png.
  eng::Sprite* portrait = eng::Sprite::createWithSpriteFrameName(textf("menpairolehead%i.png", f.sect));
  portrait->setName("menpaihead");
  portrait->setPosition(plate->getPosition());
  // Fits the portrait 10 points narrower than the plate, with one scale for both axes: a plate 110
  // wide and a picture 200 wide give 0.5. The test avoids a division by zero for a picture of no
  // width.
  if (portrait->getContentSize().width > 0)
    portrait->setScale((plate->getContentSize().width - 10) / portrait->getContentSize().width);
  // Depth 2 lies between the plate at 1 and the frame at 3, so the frame is drawn over the
  // portrait.
  root()->addChild(portrait, 2);
  // Comes after the main table, since the dot's parent is the headframe laid there.
  if (f.headDot) ui::layMore(n, kHeadDot, visibleSize());

  n.text("leveltext", textf("%i", f.level));
  // The fill is anchored at its left end, so the scale makes it grow to the right. At the level
  // cap it is drawn full whatever the progress, to go with the text that replaces the figures.
  n["expfill"]->setScaleX(f.experience.atCap ? 1.f : f.experience.fill);
  n.text("exptext", f.experience.atCap ? "已是最高等级，可转生" : GameDataHelper::experienceBarText(f.experience));
  // A stamina above the ceiling is shown as it is, for example 260/240.
  n.text("tilitext", textf("%i/240", f.stamina));
  n.text("yinliangtext", GameDataHelper::getWanFormatedNumberString(f.silver));
  n.text("yuanbaotext", GameDataHelper::getWanFormatedNumberString(f.yuanbao));
  n.text("chenghaotext", textf("%s %i转", f.title.c_str(), f.rebirths));
  n.text("zhanlitext", GameDataHelper::getWanFormatedNumberString(f.teamPower));

  eng::Node* titlePlate = n["titleplate"];
  eng::Sprite* vip = GameDataHelper::getVIPNumberSprite(f.vipLevel);
  vip->setName("vipaddbutton");
  vip->setAnchorPoint(ui::kRightMiddle);
  vip->setScale(0.8f);
  // With the right-middle anchor, x = 300 is the number's right edge, so a wider number grows left
  // toward the badge, which starts at 190.
  vip->setPosition(300, titlePlate->getContentSize().height / 2);
  titlePlate->addChild(vip, 2);
  // Has to precede the tap loop, which collects its buttons from n by name; the number shares the
  // name vipaddbutton with the title plate and the badge, so a tap on it opens the same panel.
  n.add("vipdigits", vip);
  n.sprite("vipbadge")->setScale(0.8f);

  const std::pair<const char*, std::function<void()>> taps[] = {
      {"playerheadbutton", [] { go::zhuJueScene(); }},
      {"tiliaddbutton", [] { go::qiYuScene(QiYuTab::Essentials); }},
      {"yinliangaddbutton", [] { go::qiYuScene(QiYuTab::Essentials); }},
      // On the bar layer, not its content, so a rebuild leaves an open panel.
      {"vipaddbutton", [this] { go::vipTeQuanLayer(this); }},
  };
  // A name can stand on several nodes: tiliaddbutton is on the stamina plate and on its plus sign,
  // and both get the action. The yuanbao plate has no button name and so gets none.
  for (const auto& [name, action] : taps)
    for (eng::Node* button : n.named(name)) onTap(button, action);

  // Reuses the power just shown, so the achievement is checked at each build without working the
  // power out again.
  GameDataHelper::updateZhanLiChengJiu(f.teamPower, playerId());
}
