/*
 * Pins a red dot named "hongdian" inside a node's top right corner, `inset` from both edges, at
 * child depth 3.
 */
#include "src/trials/TrialLook.h"

#include "engine/scene/Sprite.h"

namespace triallook {

void addRedDot(eng::Node* node, float inset) {
  eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("hongdian.png");
  dot->setName("hongdian");
  const eng::Size s = node->getContentSize();
  dot->setPosition(s.width - inset, s.height - inset);
  node->addChild(dot, 3);
}

}  // namespace triallook
