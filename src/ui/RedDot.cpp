/*
 * Replaces or removes a node's badge, finding the earlier one by its child name alone.
 */
#include "src/ui/RedDot.h"

#include "engine/scene/Sprite.h"

namespace ui {

eng::Sprite* redDot(eng::Node* on, bool show) {
  if (!on) return nullptr;
  if (eng::Node* old = on->getChildByName("hongdian")) on->removeChild(old, true);
  if (!show) return nullptr;
  eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("hongdian.png");
  dot->setName("hongdian");
  const eng::Size s = on->getContentSize();
  // A 100 by 80 node gets its dot at (85, 65).
  dot->setPosition(s.width - 15, s.height - 15);
  on->addChild(dot, 3);
  return dot;
}

}  // namespace ui
