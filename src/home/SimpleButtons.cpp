/*
 * Puts a caption on a coloured panel and reports a tap only when a touch both begins and ends on
 * that panel. One hit test serves both ends: on the way down its result decides whether the
 * listener claims the touch, and it runs again on release before the callback is called.
 */
#include "src/home/SimpleButtons.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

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
  // A plain panel sized to its caption: these screens have no art of their
  // own, and a placeholder picture would not fit a long caption.
  auto* label = eng::Label::createWithTTF(text, "chinesefont.ttf", 28);
  const eng::Size text_size = label->getContentSize();
  const float width = text_size.width + 40, height = text_size.height + 24;
  auto* button = eng::LayerColor::create(eng::Color4B(96, 72, 48, 255), width, height);
  button->setName(name);
  // x and y give the button's centre while the panel is placed by its lower left corner: a 160 by
  // 28 caption makes a 200 by 52 panel, and x = 320 puts its left edge at 220.
  button->setPosition(x - width / 2, y - height / 2);
  parent->addChild(button, 10);
  label->setPosition(width / 2, height / 2);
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
