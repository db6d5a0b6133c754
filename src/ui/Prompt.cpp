#include "src/ui/Prompt.h"

#include "engine/actions/ActionInterval.h"
#include "engine/input/TouchBinding.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"
#include "src/ui/ScreenShade.h"

namespace ui {

void clearPrompt(Screen* owner, const char* holder) {
  if (eng::Node* h = owner->getChildByName(holder)) h->removeAllChildren();
}

eng::Node* showPrompt(Screen* owner, const char* holder, int depth, const std::string& question, PromptButton left,
                      PromptButton right) {
  eng::Node* node = owner->getChildByName(holder);
  if (node) {
    node->removeAllChildren();
  } else {
    node = eng::Node::create();
    node->setName(holder);
    owner->addChild(node, depth);
  }
  const eng::Size v = owner->visibleSize();
  eng::Sprite* shade = makeScreenShade(v);
  node->addChild(shade, 1);
  eng::blockTouches(shade);

  eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("xiaozhushou.png");
  panel->setPosition(v.width / 2, v.height / 2 + 70);
  panel->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1.f)));
  node->addChild(panel, 2);
  const eng::Size ps = panel->getContentSize();
  eng::Label* text = label(question, 28);
  text->setName("prompttext");
  text->setAnchorPoint({0.f, 0.5f});
  text->setPosition(280, ps.height - 170);
  text->setMaxLineWidth(280);
  panel->addChild(text, 2);

  auto place = [&](PromptButton& b, float x) {
    eng::Sprite* button = goldButton(b.name, b.caption, b.fontSize);
    button->setPosition(x, -80);
    panel->addChild(button, 2);
    owner->onTap(button, [owner, holder, action = std::move(b.action)] {
      clearPrompt(owner, holder);
      if (action) action();
    });
  };
  place(left, ps.width / 4);
  place(right, 3 * ps.width / 4);
  return node;
}

}  // namespace ui
