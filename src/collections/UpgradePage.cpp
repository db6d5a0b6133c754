/*
 * Builds the page for raising a worn item out of a fixed element table and a view the caller has
 * already worked out. layUpgradePage lets lay place the table's elements, fills them by key, adds
 * the parts whose number or place varies (icon, effect lines, heading, material slots) and binds
 * the taps. The game rules stay with the caller: the page shows the figures it is given, and a tap
 * runs one of the caller's callbacks.
 */
#include "src/collections/UpgradePage.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/collections/CollectionLook.h"
#include "src/core/TextFormat.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"

namespace collections {

namespace {

using namespace ui;
using core::textf;

// clang-format off
const Element kPage[] = {
    // key          parent   look                                        at                          anchor        depth button
    {"frame",       "root",  pic("buzhendi.png"),                        {kHalf, kHalf},             kCentre,      2},
    {"close",       "frame", pic("guanbi.png"),                          {px(580), fromEnd(25)},     kCentre,      2, "sxclosebutton"},
    {"title",       "frame", outlined(36, kWhite, kBlack, 3),            {kHalf, fromEnd(35)},       kCentre,      2, "sxtitle"},
    {"name",        "frame", text(30),                                   {px(150), fromEnd(125)},    kLeftMiddle,  2, "sxname"},
    {"replace",     "frame", pic("shangzhenbtn.png"),                    {px(520), fromEnd(125)},    kCentre,      2, "sxgenghuanbutton"},
    {"replacetext", "replace", outlined(30, kCaption, kCaptionOutline, 3, "更换"), {kHalf, kHalf},  kCentre,      1},
    {"takeoff",     "frame", pic("shangzhenbtn.png"),                    {px(520), fromEnd(190)},    kCentre,      2, "sxxiexiabutton"},
    {"takeofftext", "takeoff", outlined(30, kCaption, kCaptionOutline, 3, "卸下"), {kHalf, kHalf},  kCentre,      1},
    {"panel",       "frame", pic("listitemback.png"),                    {kHalf, fromEnd(300)},      kCentre,      2},
    {"hint",        "frame", text(26),                                   {kHalf, fromEnd(385)},      kCentre,      2, "sxhint"},
    {"oneclick",    "frame", pic("quedingbtn1.png"),                     {kHalf, fromEnd(570)},      kCentre,      5, "sxyijiantianjiabutton"},
    {"oneclicktext","oneclick", outlined(30, kCaption, kCaptionOutline, 3, "一键添加"), {kHalf, kHalf}, kCentre,   1},
    {"caption",     "frame", text(26),                                   {kHalf, fromEnd(630)},      kCentre,      2},
    {"bar",         "frame", pic("renwubarback.png"),                    {kHalf, fromEnd(665)},      kCentre,      2, "sxbar"},
    {"fill",        "bar",   pic("renwubarfront.png"),                   {px(4), kHalf},             kLeftMiddle,  2, "sxbarfill"},
    {"bartext",     "bar",   text(30),                                   {kHalf, kHalf},             kCentre,      3, "sxbartext"},
    {"act",         "frame", pic("quedingbtn1.png"),                     {kHalf, fromEnd(740)},      kCentre,      2, "sxshengxingbutton"},
    {"acttext",     "act",   outlined(30, kCaption, kCaptionOutline, 3), {kHalf, kHalf},             kCentre,      1},
    {"coin",        "frame", pic("yinbi.png"),                           {px(260), fromEnd(800)},    kCentre,      2},
    {"cost",        "frame", text(24),                                   {kHalf, fromEnd(800)},      kCentre,      2, "sxcost"},
};
// clang-format on

// Effect lines 30 apart from a top-left corner; a single line wraps at `width`.
void layEffect(eng::Node* on, const std::vector<std::string>& lines, float x, float y, float width,
               eng::Color3B colour, const char* name) {
  // Line k sits 30 * k below the first, so three lines from y 500 stand at 500, 470 and 440. All
  // of them carry the same node name.
  for (size_t k = 0; k < lines.size(); ++k) {
    eng::Label* l = label(lines[k], 20, colour);
    l->setName(name);
    l->setAnchorPoint(kTopLeft);
    // Only a lone line may wrap. With several lines the next one has its fixed place 30 below, and
    // a wrapped line would run into it.
    if (lines.size() == 1) l->setWidth(width);
    l->setPosition(x, y - 30.f * k);
    on->addChild(l, 3);
  }
}

// Drops the alpha, since the labels here are made with a three-part colour.
eng::Color3B rgb(const eng::Color4B& c) { return {c.r, c.g, c.b}; }

}  // namespace

void layMaterialSlots(Screen& screen, eng::Node* frame, const char* name, float fromTop,
                      const std::vector<std::function<eng::Node*()>>& icons, const std::function<void()>& onTap) {
  const float w = frame->getContentSize().width, h = frame->getContentSize().height;
  // The slot centres keep 90 from both sides and share the rest evenly: a frame 600 wide puts them
  // at 90, 195, 300, 405 and 510. The tag keeps the slot's index.
  for (int i = 0; i < 5; ++i) {
    eng::Sprite* slot = eng::Sprite::createWithSpriteFrameName("baidaojunkuang.png");
    slot->setName(name);
    slot->setTag(i);
    slot->setPosition(90 + (w - 180) * i / 4, h - fromTop);
    frame->addChild(slot, 2);
    const eng::Size s = slot->getContentSize();
    // The icon is built here by calling its factory, once per slot; entries after the fifth are
    // not called. Each factory must hold a function, as calling an empty std::function throws.
    eng::Node* inside = i < static_cast<int>(icons.size()) ? icons[static_cast<size_t>(i)]()
                                                           : eng::Sprite::createWithSpriteFrameName("daojujia.png");
    inside->setPosition(s.width / 2, s.height / 2);
    slot->addChild(inside, 1);
    // The slots share one callback, which is not told which of them was tapped.
    screen.onTap(slot, onTap);
  }
}

float barShare(int64_t exp, int64_t need) {
  // The test on need comes first and keeps the division below from meeting zero. Results stay
  // within 0 and 1: 120 of 480 gives 0.25, 900 of 480 gives 1, and a negative exp gives 0.
  if (need <= 0 || exp >= need) return 1;
  return exp <= 0 ? 0 : static_cast<float>(static_cast<double>(exp) / static_cast<double>(need));
}

void layUpgradePage(Screen& screen, eng::Node* into, const UpgradePageView& v, const UpgradePageActions& a) {
  // The keys used below are those in the first column of kPage, so renaming one there means
  // renaming it here as well.
  const Laid laid = lay(into, kPage, screen.visibleSize());
  eng::Node* frame = laid["frame"];
  const float h = frame->getContentSize().height;
  laid.text("title", v.texts.title);
  laid.text("name", v.name);
  laid.label("name")->setTextColor(GameDataHelper::getZhuangBeiMiJiNameColor(v.nameColour));
  laid.text("hint", v.texts.hint);
  laid.text("caption", v.texts.barCaption);
  laid.text("acttext", v.texts.actionLabel);
  // `icon` has to be set in the view even at the top step; an empty function would throw here.
  eng::Node* icon = v.icon();
  icon->setPosition(85, h - 160);
  frame->addChild(icon, 2);
  layEffect(frame, v.effect, 150, h - 160, 280, kWhite, "sxeffect");
  const eng::Color3B green = rgb(GameDataHelper::getColorByColorTag(2));
  eng::Label* heading = label(v.atTop ? v.texts.topHeading : "升至下一星级：", 30, green);
  heading->setName("sxnextheading");
  heading->setAnchorPoint(kLeftMiddle);
  // At the top step the heading stands alone on the panel's middle line, 300 from the frame's top.
  // Otherwise it moves up to 265 to leave room for the next effect, which starts at 290.
  heading->setPosition(50, v.atTop ? h - 300 : h - 265);
  frame->addChild(heading, 3);
  if (!v.atTop) layEffect(frame, v.nextEffect, 50, h - 290, 500, green, "sxnexteffect");
  // The small buttons keep clear of the effect text beside them.
  laid["replace"]->setScale(0.8f);
  laid["takeoff"]->setScale(0.8f);
  layMaterialSlots(screen, frame, "sxcailiaoaddbutton", 455, v.materials, a.addMaterial);
  // The fill is anchored at its left middle, so scaling its width makes it grow from the left end.
  // At the top step the bar is full whatever barExp and barNeed hold.
  laid["fill"]->setScaleX(v.atTop ? 1 : barShare(v.barExp, v.barNeed));
  // The text keeps the true figures where the bar stops at full: 900 of 480 reads "900/480".
  laid.text("bartext", v.atTop ? std::string(v.texts.topBar)
                               : textf("%lli/%lli", static_cast<long long>(v.barExp), static_cast<long long>(v.barNeed)));
  laid.text("cost", GameDataHelper::getWanFormatedNumberString(v.cost));
  screen.onTap(laid["close"], a.close);
  screen.onTap(laid["replace"], a.replace);
  screen.onTap(laid["takeoff"], a.takeOff);
  screen.onTap(laid["oneclick"], a.oneClick);
  // The button stays bound at the top step too, so the callback has to deal with that case, as
  // starUpItem does by answering AtTop.
  screen.onTap(laid["act"], a.act);
}

}  // namespace collections
