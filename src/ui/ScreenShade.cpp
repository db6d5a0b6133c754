/*
 * Builds a translucent cover by stretching one sprite frame, each axis on its own.
 */
#include "src/ui/ScreenShade.h"

#include "engine/scene/Sprite.h"

eng::Sprite* makeScreenShade(const eng::Size& visible) {
  eng::Sprite* shade = eng::Sprite::createWithSpriteFrameName("blackshader.png");
  shade->setPosition(visible.width / 2, visible.height / 2);
  shade->setOpacity(180);
  const eng::Size s = shade->getContentSize();
  // A frame with no size keeps its scale, which avoids dividing by zero.
  if (s.width > 0 && s.height > 0) shade->setScale((visible.width + 10) / s.width, (visible.height + 10) / s.height);
  return shade;
}
