/*
 * Shows a clipped window of questions and answers that scrolls as the player drags. A scroll area
 * covers the whole screen and reports its offset, and a callback moves the text node by it. The
 * buttons are registered with that same area, so it has to be created before either of them is
 * bound. The lines are laid out last, and their summed height sets how far the area lets the text
 * travel.
 */
#include "src/home/XinShouHelpLayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/SystemSettings.h"
#include "src/core/TSystem.h"
#include "src/core/TextFormat.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/ScreenShade.h"

namespace {

// The window shows the band from y = 270 to 890; the list settles against
// its height less 100, as the help always did.
constexpr float kWindowBottom = 270, kWindowHeight = 620, kSettleMargin = 520;

struct Entry {
  const char* question;
  // Null where the text depends on a setting: build then puts the group number into the
  // invitation. The question has no such fallback and must not be null, as a std::string is made
  // from it directly.
  const char* answer;
};

const Entry kEntries[] = {
    {"一、怎样开始游戏？",
     "首次进入游戏，请先领取“新手礼包”中赠送的侠客和元宝，然后回到主城，点击转盘上的加号让侠客上阵，"
     "在布阵中调整站位，就可以进入江湖闯荡了。"},
    {"二、怎样获得侠客？",
     "游戏中共有侠客53名，可以通过奇遇招募获得；精英副本会掉落侠客碎片，碎片集齐后在侠客页面即可招募。"},
    {"三、怎样提升阵容战力？",
     "通过侠客培养，升级、升阶、升星，装备强化，奇缘等，可以提升侠客战力。主角的门派技能也能提升整个阵容的战力，"
     "点击主角头像即可提升门派技能。"},
    {"四、怎样转生和转职？",
     "主角满级可以转生，转生后侠客属性、等级上限和门派技能点都会提高；门派可以随时转换，技能点与等级保留。"
     "转生与转职按钮都在主角页面的上方。"},
    {"五、怎样获得江湖积分？", "观看江湖趣闻可以获得江湖积分，积分可在积分商城兑换各种道具。观看趣闻需要连接网络。"},
    {"六、怎样打开排行榜？",
     "游戏使用的是手机自带Game Center排行榜，显示的昵称可在手机的设置中修改；查看排行榜需要连接网络。"},
    {"七、官方玩家交流QQ群", nullptr},
    {"八、网络存档", "本游戏为单机游戏，具备网络存档功能，在主城的设置中即可上传或下载存档。"},
};

using namespace ui;

// clang-format off
const Element kFrame[] = {
  // key    parent  look                                                     at                       anchor   depth button
  {"panel", "root", pic("buzhendi.png"),                                     {kHalf, kHalf},          kCentre, 2},
  {"close", "root", pic("guanbi.png"),                                       {px(590), fromEnd(170)}, kCentre, 101, "closebutton"},
  {"title", "root", outlined(36, {255, 255, 255}, {0, 0, 0}, 3, "新手帮助"), {kHalf, fromEnd(185)},   kCentre, 101},
  {"join",  "root", kGroup,                                                  {kHalf, fromEnd(925)},   kCentre, 102},
};
// Where the first line's top left stands in the text at rest.
const Element kText[] = {
  {"first", "root", kGroup,                                                  {px(45), fromEnd(250)},  kCentre, 0},
};
// clang-format on
constexpr float kLineGap = 10;

// Filled in by textf with one string argument, so the text must keep exactly one %s.
constexpr const char* kGroupInvitation = "欢迎各位少侠加入官方玩家交流QQ群：%s，与众多江湖好友一同切磋交流！";

}  // namespace

XinShouHelpLayer* XinShouHelpLayer::createXinShouHelpLayer() { return create(); }

XinShouHelpLayer* XinShouHelpLayer::create() { return eng::createAutoreleased<XinShouHelpLayer>(); }

void XinShouHelpLayer::build() {
  setName("xinshouhelp");
  const eng::Size v = visibleSize();
  eng::Sprite* backdrop = makeScreenShade(v);
  backdrop->setName("helpbackdrop");
  root()->addChild(backdrop, 1);
  // A drag from anywhere scrolls the text, and a touch that ends on a button
  // acts even after a drag; the text, clipped to its window, follows the
  // area's offset.
  ui::ScrollSpec spec;
  spec.taps = ui::TapPolicy::EndInsideTaps;
  // Given as a function because the height is known only once the lines further down are measured.
  // A text 1400 high gives a limit of 880.
  spec.limit = [this] { return _textHeight - kSettleMargin; };
  spec.restBelowTop = true;
  _scroll = ui::ScrollArea::create(*this, {0, 0, v.width, v.height}, std::move(spec));
  _scroll->setOnScrolled([this](float offset) {
    // The area exists before the text node does, so an offset reported in between has nothing to
    // move.
    if (_text) _text->setPositionY(offset);
  });
  root()->addChild(_scroll, 1);

  const Laid n = lay(root(), kFrame, v);
  bindHelpTouch(n["close"], [this] {
    // Taps go off first so that a second one cannot queue another removal during the 0.2 s fade.
    // Without the cascade, the fade would change the layer's own opacity and leave its children
    // fully visible.
    setTapsEnabled(false);
    setCascadeOpacityEnabled(true);
    runAction(eng::Sequence::create(eng::FadeOut::create(0.2f), eng::RemoveSelf::create()));
  });

  const SystemSettings& system = SystemSettings::getInstance();
  const std::string group = system.get("qq_group_number");
  eng::Sprite* join = ui::goldButton("joinqqbutton", "加入QQ群");
  n["join"]->addChild(join);
  // Number and key are captured by value, since the tap comes long after build's local variables
  // are gone.
  bindHelpTouch(join, [group, key = system.get("qq_group_key")] { TSystem::joinQQGroup(group, key); });

  eng::Sprite* stencil = eng::Sprite::createWithSpriteFrameName("blackshader.png");
  stencil->setAnchorPoint(ui::kBottomLeft);
  const eng::Size ss = stencil->getContentSize();
  // Anchored at its bottom left, the picture is stretched right and up to the window's size: 100
  // by 100 on a 640 wide screen is scaled by 6.4 and 6.2. The check avoids a division by zero for
  // an empty picture.
  if (ss.width > 0 && ss.height > 0) stencil->setScale(v.width / ss.width, kWindowHeight / ss.height);
  stencil->setPosition(0, kWindowBottom);
  eng::ClippingNode* window = eng::ClippingNode::create(stencil);
  window->setPosition(0, 0);
  root()->addChild(window, 10);
  _text = eng::Node::create();
  _text->setName("helptext");
  _text->setPosition(0, 0);
  window->addChild(_text);
  // The empty group node is laid only to work out a position. Its parent is the text node, so the
  // result is already in the coordinates the lines use.
  const eng::Vec2 first = lay(_text, kText, v)["first"]->getPosition();

  _textHeight = 0;
  int i = 0;
  for (const Entry& e : kEntries) {
    const std::string answer = e.answer ? e.answer : core::textf(kGroupInvitation, group.c_str());
    for (const std::string& text : {std::string(e.question), answer}) {
      const bool question = i % 2 == 0;
      eng::Label* line = ui::label(text, 26, question ? eng::Color3B{255, 207, 13} : eng::Color3B{1, 31, 56});
      line->setName(core::textf("helpline%i", i));
      // Must come before the height is read below, because wrapping at this width decides how tall
      // the line is.
      line->setMaxLineWidth(550);
      line->setAnchorPoint(ui::kTopLeft);
      line->setPosition(first.x, first.y - _textHeight);
      _text->addChild(line);
      _textHeight += line->getContentSize().height + kLineGap;
      ++i;
    }
  }
}

void XinShouHelpLayer::bindHelpTouch(eng::Node* node, std::function<void()> action) {
  // The area gets the button instead of a listener of its own, so one place tells drags from taps
  // under the policy set in build.
  _scroll->button(node, std::move(action));
}
