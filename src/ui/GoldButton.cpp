/*
 * Builds a sprite from a frame name and hangs an outlined label on it as a child, so that moving,
 * scaling or removing the sprite takes the caption along.
 */
#include "src/ui/GoldButton.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/ui/Layout.h"

namespace ui {

eng::Sprite* goldButton(const char* name, const std::string& caption, float fontSize, const char* picture) {
  eng::Sprite* b = eng::Sprite::createWithSpriteFrameName(picture);
  b->setName(name);
  eng::Label* c = label(caption, fontSize, {56, 17, 3});
  c->enableOutline({250, 210, 117, 255}, 3);
  c->setName(std::string(name) + "caption");
  c->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
  b->addChild(c);
  return b;
}

}  // namespace ui
