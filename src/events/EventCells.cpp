/*
 * Builds the sprites and labels an event row is made of, and shows what a claim brought in. Each
 * builder adds its new node to the parent it is given and returns it for further changes. The
 * child names link the builders: heroCell finds the picture rewardCell made as "cellpicture", and
 * stampButton finds goldButton's label as "buttoncaption", so these names must change on both
 * sides together.
 */
#include "src/events/EventCells.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"

namespace eventcells {

// A kind without a case of its own gets the silver picture, so a new kind shows as silver until it
// is added here.
const char* rewardPicture(int resourceKind) {
  switch (resourceKind) {
    case ResourceKind::Yuanbao: return "yuanbaobig.png";
    case ResourceKind::ExpPill: return "expdan.png";
    case ResourceKind::GradePill: return "shenjiedan.png";
    case ResourceKind::UniversalFragment: return "wannengsuipian1.png";
    case ResourceKind::VipExp: return "vip.png";
    default: return "yinbibig.png";
  }
}

namespace {

// Space kept free on either side of the amount inside its frame.
constexpr float kAmountInset = 4;

}  // namespace

eng::Sprite* rewardCell(eng::Node* parent, const eng::Vec2& at, const char* picture, const std::string& amount,
                        float amountSize, const char* frame) {
  eng::Sprite* cell = eng::Sprite::createWithSpriteFrameName(frame);
  cell->setAnchorPoint({0, 0.5f});
  cell->setPosition(at);
  parent->addChild(cell, 2);
  const eng::Size f = cell->getContentSize();
  eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(picture);
  icon->setName("cellpicture");
  icon->setPosition(f.width / 2, f.height / 2);
  // The picture is fitted by width, leaving 10 on either side: in a frame 120 wide, a picture 200
  // wide is scaled by 100/200 = 0.5. The test keeps a picture without width from dividing by zero.
  if (icon->getContentSize().width > 0) icon->setScale((f.width - 20) / icon->getContentSize().width);
  cell->addChild(icon, 2);
  if (!amount.empty()) {
    eng::Label* count = textAt(cell, amount, amountSize, kGreen, 3, {f.width / 2, 20}, {0.5f, 0.5f}, 3);
    count->setName("cellamount");
    // A long amount ("x200经验") shrinks to its own cell, clear of the next one's.
    const float room = f.width - 2 * kAmountInset, wide = count->getContentSize().width;
    // In a frame 120 wide the room is 112, so a label 140 wide is scaled by 0.8. Its anchor is its
    // middle, so it stays centred as it shrinks.
    if (wide > room) count->setScale(room / wide);
  }
  return cell;
}

eng::Node* heroCell(eng::Sprite* cell, int cardId, int stars, bool fragmentMark) {
  // The picture is hidden and stays a child; an amount label, if there is one, is left as it was.
  if (eng::Node* picture = cell->getChildByName("cellpicture")) picture->setVisible(false);
  eng::Sprite* head = GameDataHelper::getCardIconImage(cardId, 0, stars, false, stars > 0, fragmentMark, 0);
  const eng::Size f = cell->getContentSize();
  head->setPosition(f.width / 2, f.height / 2);
  cell->addChild(head, 2);
  cell->setOpacity(0);
  cell->setName("xiakehead");
  // HuoDongScene::bindHeroHead reads the card id back from this tag, so the cell has to pass
  // through here before it is bound.
  cell->setTag(cardId);
  return cell;
}

eng::Sprite* goldButton(eng::Node* parent, const eng::Vec2& at, const char* name, int tag, const char* caption) {
  eng::Sprite* button = eng::Sprite::createWithSpriteFrameName("tongyongbutton1.png");
  button->setName(name);
  button->setTag(tag);
  button->setPosition(at);
  parent->addChild(button, 2);
  const eng::Size b = button->getContentSize();
  eng::Label* text = ui::outlinedLabel(caption, 30, kCaption, 3, kCaptionOutline);
  text->setName("buttoncaption");
  text->setPosition(b.width / 2, b.height / 2);
  button->addChild(text, 2);
  return button;
}

// Changes name, picture and caption, while the tag and the place stay. The caption label is
// emptied and not removed; a button without one is left at the new picture.
void stampButton(eng::Sprite* button, const char* name, const char* frame) {
  button->setName(name);
  button->setSpriteFrame(frame);
  if (auto* caption = dynamic_cast<eng::Label*>(button->getChildByName("buttoncaption"))) caption->setString("");
}

eng::Label* rowTitle(eng::Sprite* board, const std::string& title) {
  // Its letters clear of the cells' frames beneath, inside the board's top.
  eng::Label* l = textAt(board, title, 28, kYellow, 3, {20, board->getContentSize().height - 22}, {0, 0.5f});
  l->setName("huodongrowtitle");
  return l;
}

// A progress of 7 towards 5 prints 5/5. Just the upper end is held: a negative progress prints as
// it is.
std::string progressText(int progress, int target) {
  return core::textf("进度:%i/%i", std::min(progress, target), target);
}

eng::Label* textAt(eng::Node* parent, const std::string& text, float size, eng::Color3B colour, int outline,
                   const eng::Vec2& at, const eng::Vec2& anchor, int depth) {
  eng::Label* l = outline > 0 ? ui::outlinedLabel(text, size, colour, outline) : ui::label(text, size, colour);
  l->setAnchorPoint(anchor);
  l->setPosition(at);
  parent->addChild(l, depth);
  return l;
}

eng::ValueMapList records(const std::vector<GameDataHelper::EventReward>& rewards) {
  eng::ValueMapList list;
  for (const auto& r : rewards)
    list.push_back({{"itemid", core::textf("%i", r.itemId)},
                    {"level", core::textf("%i", r.level)},
                    {"count", core::textf("%i", r.count)}});
  return list;
}

// Pop-up and notice are decided apart: a yuanbao reward cut to 0 gives the notice alone, one cut
// to part of its count gives both.
void showGranted(eng::Node* parent, const std::vector<GameDataHelper::EventReward>& rewards, bool capped) {
  std::vector<GameDataHelper::EventReward> received;
  for (const auto& r : rewards)
    if (r.count > 0) received.push_back(r);
  if (!received.empty()) go::getBonusLayer(parent, records(received));
  if (capped) ui::Screen::alert(ResourceKind::kYuanbaoCapNotice);
}

}  // namespace eventcells
