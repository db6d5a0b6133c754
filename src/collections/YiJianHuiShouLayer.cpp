/*
 * Shows a popup with five colour rows, each with a tick board, an item count and a silver value,
 * and recycles the ticked colours on confirm. The item type sits in a global that outlives the
 * popup, while the ticked colours belong to the layer. The view and the recycle call both take
 * these two values and the player id. A tap on a board changes the ticks and rebuilds the popup,
 * so its counts and total are read again for the new choice.
 */
#include "src/collections/YiJianHuiShouLayer.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/collections/CollectionLook.h"
#include "src/collections/CollectionReads.h"
#include "src/collections/HuiShouRules.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"

int currenthuishoutype = 21;

void resetYiJianHuiShouArguments() { currenthuishoutype = 21; }

namespace {

using namespace ui;
using namespace collections;
using core::textf;

// clang-format off
const Element kDialog[] = {
    // key        parent   look                                                     at                        anchor       depth button
    {"frame",     "root",  pic("buzhendi.png"),                                     {kHalf, kHalf},           kCentre,     2},
    {"close",     "frame", pic("guanbi.png"),                                       {px(580), fromEnd(25)},   kCentre,     2, "closebutton"},
    {"title",     "frame", outlined(36, kWhite, kBlack, 3, "一键回收"),              {kHalf, fromEnd(35)},     kCentre,     2},
    {"ask",       "frame", text(30, kWhite, "请选择需要回收的材料品质"),              {px(40), fromEnd(130)},   kLeftMiddle, 2},
    {"rule",      "frame", text(17, kYellow),                                       {px(40), fromEnd(180)},   kLeftMiddle, 2, "huishourule"},
    {"confirm",   "frame", pic("quedingbtn1.png"),                                  {kHalf, fromEnd(740)},    kCentre,     2, "huishouyesbutton"},
    {"confirmtext", "confirm", outlined(30, kCaption, kCaptionOutline, 3, "一键回收"), {kHalf, kHalf},         kCentre,     1},
    {"coin",      "frame", pic("yinbi.png"),                                        {px(250), fromEnd(800)},  kCentre,     2},
    {"total",     "frame", text(24),                                                {px(275), fromEnd(800)},  kLeftMiddle, 2, "huishoutotal"},
};
// clang-format on

const char* const kColourRows[] = {"绿色品质（共%i件，回收银两", "蓝色品质（共%i件，回收银两", "紫色品质（共%i件，回收银两",
                                   "橙色品质（共%i件，回收银两", "红色品质（共%i件，回收银两"};

}  // namespace

// build() and recycle() read the type from the global, so it is stored before the layer is made;
// create() called directly keeps whatever type was set last.
YiJianHuiShouLayer* YiJianHuiShouLayer::createYiJianHuiShouLayer(int itemType) {
  currenthuishoutype = itemType;
  return create();
}

YiJianHuiShouLayer* YiJianHuiShouLayer::create() { return eng::createAutoreleased<YiJianHuiShouLayer>(); }

bool YiJianHuiShouLayer::prepare() {
  // Green, blue and purple start ticked; orange and red are recycled only after the player ticks
  // them.
  _selected = {1, 2, 3};
  return true;
}

void YiJianHuiShouLayer::build() {
  const Laid laid = lay(root(), kDialog, visibleSize());
  eng::Node* frame = laid["frame"];
  const float h = frame->getContentSize().height;
  // The layout table gives "rule" and "total" a style but no words, so both are filled in here.
  laid.text("rule", "回收标准：获得银两=强化经验*100*品质系数（已穿戴不回收）");
  const GameDataHelper::RecycleView v = GameDataHelper::getRecycleView(currenthuishoutype, _selected, playerId());
  for (int c = 1; c <= 5; ++c) {
    const GameDataHelper::RecycleColour& row = v.colours[static_cast<size_t>(c - 1)];
    // Row 1 sits 250 below the frame's top and each later row 95 lower, which puts row 5 at h -
    // 630.
    const float y = h - 250 - 95.f * (c - 1);
    eng::Sprite* board = eng::Sprite::createWithSpriteFrameName("selectboard.png");
    board->setName("listxuanzebutton");
    board->setTag(c);
    board->setScale(0.6f);
    board->setPosition(80, y);
    frame->addChild(board, 2);
    if (row.ticked) {
      eng::Sprite* tick = eng::Sprite::createWithSpriteFrameName("selectmark.png");
      tick->setName("huishoutick");
      tick->setTag(c);
      tick->setPosition(80, y);
      frame->addChild(tick, 3);
    }
    // Colour tags run one ahead of the row numbers: row 1 asks for tag 2 and row 5 for tag 6.
    const eng::Color4B tint = GameDataHelper::getColorByColorTag(c + 1);
    // The row string takes only the count and leaves its bracket open; the formatted silver and
    // the closing bracket are joined on here.
    eng::Label* text = label(textf(kColourRows[c - 1], row.count) + GameDataHelper::getWanFormatedNumberString(row.value) + "）",
                             24, {tint.r, tint.g, tint.b});
    text->setName("huishourow");
    text->setTag(c);
    text->setAnchorPoint(kLeftMiddle);
    text->setPosition(150, y);
    frame->addChild(text, 2);
    // The colour is captured by value because the loop variable is gone by the time of a tap.
    onTap(board, [this, c] { toggle(c); });
  }
  laid.text("total", GameDataHelper::getWanFormatedNumberString(v.total));
  onTap(laid["close"], [this] { close(); });
  onTap(laid["confirm"], [this] { recycle(); });
}

// Removes the colour if it is listed and appends it if not, so no colour is listed twice. The
// order follows the taps: {1, 2, 3} with 2 tapped twice becomes {1, 3, 2}.
void YiJianHuiShouLayer::toggle(int colour) {
  const auto at = std::find(_selected.begin(), _selected.end(), colour);
  if (at != _selected.end()) {
    _selected.erase(at);
  } else {
    _selected.push_back(colour);
  }
  rebuild();
}

void YiJianHuiShouLayer::recycle() {
  switch (GameDataHelper::recycleItems(currenthuishoutype, _selected, playerId()).outcome) {
    case GameDataHelper::Recycle::Done: {
      const eng::Value kind(textf("%i", kindOfType(currenthuishoutype)));
      // The notification carries the kind as text and is handed the address of a local, which is
      // valid only until this case returns.
      close(Notify::kShenQiHuiShouClosed, &kind);
      return;
    }
    case GameDataHelper::Recycle::SilverFull:
      return alert("银两已达上限，无法回收");
    case GameDataHelper::Recycle::NotSaved:
      return alert("回收失败，请重试！");
  }
}
