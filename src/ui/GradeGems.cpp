#include "src/ui/GradeGems.h"

#include "engine/scene/Sprite.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"

namespace ui {

void addGradeGems(eng::Node* parent, int grade, float centreX, float y, int depth) {
  int colour = 0, extra = 0;
  GameDataHelper::getPinJieIconBaoShiConfig(grade, colour, extra);
  // Grades stop at 20 (six gems); a damaged level must not lay a row of hundreds.
  if (extra > 5) extra = 5;
  for (int j = 0; j <= extra; ++j) {
    eng::Sprite* gem = eng::Sprite::createWithSpriteFrameName(core::textf("pinjieshi%i.png", colour));
    gem->setName("gradegem");
    gem->setTag(j);
    gem->setScale(0.4f);
    gem->setPosition(centreX - 8.f * extra + 16.f * j, y);
    parent->addChild(gem, depth);
  }
}

}  // namespace ui
