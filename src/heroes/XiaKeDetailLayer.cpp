#include "src/heroes/XiaKeDetailLayer.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/HeroRules.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"

using namespace ui;
using core::textf;

int currentlayercardid = 0;

void resetXiaKeDetailLayerArguments() {
  currentlayercardid = 0;
}

namespace {

struct Cell {
  const char* caption;
  const char* key;
  const char* format;
};
const Cell kCells[11] = {{"资质：", nullptr, "%i"},         {"生命值：", "hp", "%i"},
                         {"攻击力：", "act", "%i"},         {"防御力：", "def", "%i"},
                         {"穿透：", "actlv", "%i"},         {"免伤：", "deflv", "%i"},
                         {"暴击率：", "hit", "%i%%"},       {"暴击倍数：", "hitdouble", "%i%%"},
                         {"银两掉落：", "caiyun", "%i%%"},  {"元宝掉率：", "qiyuan", "%i%%"},
                         {"门派经验：", "menpaijingyan", "%i%%"}};

eng::Sprite* sprite(eng::Node* parent, const std::string& frame, float x, float y, int depth) {
  eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
  s->setPosition(x, y);
  parent->addChild(s, depth);
  return s;
}

eng::Label* text(eng::Node* parent, const std::string& t, float size, eng::Color4B colour, float x, float y, int depth,
                 eng::Vec2 anchor = kCentre, bool outline = false) {
  eng::Label* l = outline ? heroes::outlinedLabel(t, size, colour) : ui::label(t, size);
  if (!outline) l->setTextColor(colour);
  l->setAnchorPoint(anchor);
  l->setPosition(x, y);
  parent->addChild(l, depth);
  return l;
}

}  // namespace

XiaKeDetailLayer* XiaKeDetailLayer::createXiaKeDetailLayer(int cardId) {
  currentlayercardid = cardId;
  return create();
}

XiaKeDetailLayer* XiaKeDetailLayer::create() { return eng::createAutoreleased<XiaKeDetailLayer>(); }

bool XiaKeDetailLayer::prepare() {
  if (soundOn()) SoundHelper::playXiaKeSound(currentlayercardid);
  return true;
}

void XiaKeDetailLayer::build() {
  const eng::Size v = visibleSize();
  const GameDataHelper::HeroPreview p = GameDataHelper::getHeroPreview(currentlayercardid);
  eng::Node* r = root();
  const eng::Color4B white{255, 255, 255, 255}, yellow{255, 255, 0, 255};
  text(r, "侠客满星满品属性详情预览", 38, yellow, v.width / 2, v.height - 40, 10, kCentre, true);
  eng::Sprite* image = sprite(r, textf("xiakeimage%i.png", currentlayercardid), 0, 0, 2);
  image->setName("xiakeimage");
  image->setTag(currentlayercardid);
  heroes::jumpIn(image, true, {v.width / 2, v.height - 220}, {0, v.height - 420}, {v.width / 2, v.height - 490}, r);
  onTap(image, [this] {
    if (soundOn()) SoundHelper::playXiaKeSound(currentlayercardid);
  });
  const float plateY = v.height - 400;
  sprite(r, "zhanlidi.png", v.width / 2, plateY, 3)->setScale(1.5f);
  sprite(r, "zhanlizi.png", 200, plateY, 4)->setAnchorPoint(kLeftMiddle);
  text(r, GameDataHelper::getWanFormatedNumberString(p.power), 30, {242, 255, 29, 255}, 280, plateY, 4, kLeftMiddle, true)
      ->setName("previewpower");
  text(r, p.nameLine, 32, GameDataHelper::getCardNameColorByPinJie(GameDataHelper::kTopGrade), v.width / 2, v.height - 480, 6, kCentre,
       true)
      ->setName("previewname");
  for (int i = 0; i < 7; ++i) {
    eng::Sprite* star = sprite(r, "chengkapaixingxing.png", 100, v.height - 120 - 50.f * i, 4);
    if (star->getContentSize().width > 0) star->setScale(40 / star->getContentSize().width);
  }
  const float attrY = v.height - 540;
  sprite(r, "jianglititleline.png", v.width / 2, attrY, 2);
  text(r, "侠客属性", 24, yellow, v.width / 2, attrY, 3, kCentre, true);
  for (int i = 0; i < 11; ++i) {
    const float x = 40 + 280.f * (i % 2), y = attrY - 40 - 40.f * (i / 2);
    text(r, kCells[i].caption, 26, white, x, y, 2, kLeftMiddle);
    const bool aptitude = kCells[i].key == nullptr;
    eng::Label* value =
        text(r, textf(kCells[i].format, aptitude ? p.colourId : valueOf(p.attributes, kCells[i].key)), 26,
             aptitude ? GameDataHelper::getCardZiZhiColorByColorID(p.colourId) : white, x + 140, y, 2, kLeftMiddle);
    value->setName("previewvalue");
  }
  const float skillY = v.height - 830;
  sprite(r, "jianglititleline.png", v.width / 2, skillY, 2);
  text(r, "侠客技能", 24, yellow, v.width / 2, skillY, 3, kCentre, true);
  for (int k = 0; k < 2; ++k) {
    const float y = skillY - 70 - 120.f * k;
    sprite(r, textf("xiakeskillicon%i.png", p.skillIds[k]), 90, y, 2);
    sprite(r, "skilliconboard.png", 90, y, 3);
    text(r, p.skillNames[k], 30, yellow, 140, y + 30, 2, kLeftMiddle);
    text(r, "Lv 200", 30, white, 350, y + 30, 2, kLeftMiddle);
    eng::Label* des = text(r, p.skillTexts[k], 20, white, 140, y, 2, kTopLeft);
    des->setName("previewskill");
    des->setWidth(480);
  }
  text(r, "点击屏幕任意位置关闭", 24, yellow, v.width / 2, v.height - 1100, 2)->setName("previewclosehint");
}
