#include "src/home/SimpleButtons.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

bool inside(eng::Touch* touch, eng::Event* event) {
  eng::Node* node = event->getCurrentTarget();
  const eng::Vec2 local = node->convertToNodeSpace(touch->getLocation());
  const eng::Size& size = node->getContentSize();
  return eng::Rect(0, 0, size.width, size.height).containsPoint(local);
}

}  // namespace

eng::Node* addSimpleButton(eng::Node* parent, const std::string& name, const std::string& text, float x, float y,
                           std::function<void()> onTap) {
  auto* button = eng::Sprite::create(name + ".png");
  button->setName(name);
  button->setPosition(x, y);
  parent->addChild(button, 10);
  auto* label = eng::Label::createWithTTF(text, "chinesefont.ttf", 28);
  label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
  button->addChild(label, 1);

  auto* listener = eng::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = inside;
  listener->onTouchEnded = [onTap](eng::Touch* touch, eng::Event* event) {
    if (inside(touch, event)) onTap();
  };
  button->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
  return button;
}
