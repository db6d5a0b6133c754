/*
 * Shows modal prompts over a screen: a named holder node carries a touch-blocking shade, and on it
 * the assistant's panel with the question, its buttons and an optional close sprite. The holder is
 * found again by name, so a new prompt replaces the one in it. Closing empties the holder but
 * leaves it on the screen for the next prompt.
 */
#include "src/ui/Prompt.h"

#include <algorithm>

#include "engine/actions/ActionInterval.h"
#include "engine/input/TouchBinding.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"
#include "src/ui/ScreenShade.h"

namespace ui {

// The depth counts only when the holder is first created; a reused holder keeps the one it has.
eng::Node* shadedHolder(Screen* owner, const char* holder, int depth) {
  eng::Node* node = owner->getChildByName(holder);
  if (node) {
    node->removeAllChildren();
  } else {
    node = eng::Node::create();
    node->setName(holder);
    owner->addChild(node, depth);
  }
  eng::Sprite* shade = makeScreenShade(owner->visibleSize());
  node->addChild(shade, 1);
  eng::blockTouches(shade);
  return node;
}

void clearPrompt(Screen* owner, const char* holder) {
  if (eng::Node* h = owner->getChildByName(holder)) h->removeAllChildren();
}

eng::Label* assistantWords(eng::Node* panel, const std::string& text, const eng::Node* close) {
  constexpr float kLeft = 280, kWidth = 280, kMargin = 8, kSmallest = 18, kPad = 4;
  constexpr eng::Color4B kPlate{46, 40, 36, 255};
  const eng::Size ps = panel->getContentSize();
  float right = std::min(kLeft + kWidth, ps.width - kMargin);
  // The text ends short of the close sprite. On a panel 600 wide the right edge is 560; a sprite
  // 60 wide centred at 560 pulls it in to 522, leaving a width of 242.
  if (close) right = std::min(right, close->getPositionX() - close->getContentSize().width / 2 - kMargin);
  const float width = std::max(right - kLeft, 1.f), room = std::max(ps.height - 2 * kMargin, 1.f);
  eng::Label* words = label(text, 28);
  words->setAnchorPoint({0.f, 0.5f});
  words->setMaxLineWidth(width);
  // Needs the line width set first, as wrapping decides the height, and must come before the
  // height is read for placing.
  shrinkToHeight(words, room, kSmallest);
  const float half = words->getContentSize().height / 2;
  // Centres the text 170 below the top unless it would cross a margin. In a panel 300 high, text
  // 200 high sits at 130, and text 260 high is raised to 138. The inner max keeps the upper bound
  // from falling below the lower one, which std::clamp requires.
  const float y = std::clamp(ps.height - 170, kMargin + half, std::max(kMargin + half, ps.height - kMargin - half));
  words->setPosition(kLeft, y);
  panel->addChild(words, 2);
  // The words lie over whatever screen asked: an opaque plate over the
  // panel's part that holds them keeps that screen's labels from showing
  // through.
  auto* plate = eng::LayerColor::create(kPlate, width + 2 * kPad, room + 2 * kPad);
  plate->setName("assistantplate");
  plate->setPosition(kLeft - kPad, kMargin - kPad);
  panel->addChild(plate, 1);
  // And the whole box is a box: a backing under the panel's own picture (the
  // assistant draws over it) hides that screen across the box's width.
  auto* backing = eng::LayerColor::create(kPlate, ps.width, ps.height);
  backing->setName("assistantbacking");
  panel->addChild(backing, -1);
  return words;
}

eng::Node* showPrompt(Screen* owner, const char* holder, int depth, const std::string& question, PromptButton left,
                      PromptButton right) {
  std::vector<PromptButton> buttons;
  buttons.push_back(std::move(left));
  buttons.push_back(std::move(right));
  return showPrompt(owner, holder, depth, question, std::move(buttons));
}

eng::Node* showPrompt(Screen* owner, const char* holder, int depth, const std::string& question,
                      std::vector<PromptButton> buttons, const char* closeName) {
  eng::Node* node = shadedHolder(owner, holder, depth);
  const eng::Size v = owner->visibleSize();

  eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("xiaozhushou.png");
  panel->setPosition(v.width / 2, v.height / 2 + 70);
  panel->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1.f)));
  node->addChild(panel, 2);
  const eng::Size ps = panel->getContentSize();
  // Made before the words, which need its position to stay clear of it.
  eng::Sprite* close = nullptr;
  if (closeName) {
    close = eng::Sprite::createWithSpriteFrameName("guanbi.png");
    close->setName(closeName);
    close->setPosition(ps.width - 40, ps.height - 80);
    panel->addChild(close, 2);
    // The callback keeps the holder name as a plain pointer, so the string must live as long as
    // the prompt can be tapped.
    owner->onTap(close, [owner, holder] { clearPrompt(owner, holder); });
  }
  assistantWords(panel, question, close)->setName("prompttext");
  const float n = static_cast<float>(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    PromptButton& b = buttons[i];
    eng::Sprite* button = goldButton(b.name, b.caption, b.fontSize);
    // One button in the middle; two at a quarter and three quarters.
    button->setPosition(ps.width * (n == 1 ? 0.5f : (0.25f + 0.5f * static_cast<float>(i) / (n - 1))), -80);
    panel->addChild(button, 2);
    owner->onTap(button, [owner, holder, action = std::move(b.action), keep = b.keepsPrompt] {
      // Clearing comes before the action, so a new prompt that the action opens in the same holder
      // is not wiped.
      if (!keep) clearPrompt(owner, holder);
      if (action) action();
    });
  }
  return node;
}

}  // namespace ui
