// The home hub's turntable: six slots on an ellipse, the line-up's heroes
// on the front ones, then free and locked positions; a drag turns it.
#include "src/home/HomeCarousel.h"

#include <cmath>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/core/GameKinds.h"
#include "src/home/HomeRules.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"
#include "src/ui/ScrollArea.h"

namespace {

constexpr int kSlots = 6;
constexpr int kSlotTag = 990;
constexpr float kRadiusX = 280, kRadiusY = 160, kCentreY = 360;
constexpr float kFigureHeight = 270, kFigurePulseHeight = 280;
// A hero's slot, from the feet of its figure at the middle of its shadow:
// the name plate up and to the right, the class icon at the plate's top
// edge and the row icon above it.
const eng::Vec2 kPlateFromFeet{100, 100};
constexpr float kClassIconBelowPlateTop = 10, kRowIconAbovePlateTop = 40;
// The add sign of a free position stands above its plate's middle.
constexpr float kAddSignRaise = 40;
constexpr const char* kLockTexts[] = {"", "", "2级解锁", "13级解锁", "20级解锁", "35级解锁"};

// Where slot n stands for an angle offset: its place on the layer, its
// scale, and y on the ellipse (which orders the slots front to back).
struct Place {
  eng::Vec2 at;
  float scale = 1;
  float y = 0;
};

Place placeOf(int slot, float offset, float visibleWidth) {
  const auto angle = static_cast<float>(slot * 60.0 - 150.0 + offset);
  const eng::Vec2 p = HomeCarousel::positionOnEllipse(kRadiusX, kRadiusY, angle);
  Place place;
  place.at = {visibleWidth / 2 + p.x, p.y + kCentreY};
  place.scale = 1.1f - static_cast<float>((p.y + 160.0) * 0.6 / 280.0);
  place.y = p.y;
  return place;
}

const char* classIcon(int zhiye) {
  switch (zhiye) {
    case 1: return "zhiyerou.png";
    case 2: return "zhiyeshu.png";
    case 3: return "zhiyeci.png";
    default: return "zhiyefu.png";
  }
}

const char* rowIcon(int position) {
  if (position <= 3) return "qianjuntubiao.png";
  if (position <= 6) return "zhongjuntubiao.png";
  return "houjuntubiao.png";
}

eng::Sprite* frame(const char* name) { return eng::Sprite::createWithSpriteFrameName(name); }

// Where the turntable's offset starts, half its range.
constexpr float kTurnOrigin = 4096;

}  // namespace

HomeCarousel::HomeCarousel(ui::Screen& hub) : _hub(hub) {}

eng::Vec2 HomeCarousel::positionOnEllipse(float a, float b, float angle) {
  // 3.14 rather than pi: the slots' places depend on it.
  const auto theta = static_cast<float>(angle * 3.14 / 180.0);
  return {a * std::cos(theta), b * std::sin(theta)};
}

void HomeCarousel::show(int zhenrong) {
  _slots->removeAllChildren();
  // A rebuild stands the slots at their base angles; the drag starts over
  // from there, so the next move does not jump back to the old rotation.
  _rotateOffset = 0;
  const GameDataHelper::HomeLineup lineup = GameDataHelper::getHomeLineup(zhenrong, _hub.playerId());
  int slot = 0;
  for (const auto& hero : lineup.heroes) {
    if (++slot > kSlots) break;
    addHeroSlot(slot, hero.cardId, hero.position, hero.grade, hero.zhiye, hero.name);
  }
  for (++slot; slot <= kSlots; ++slot) addEmptySlot(slot, lineup.allowed >= slot, zhenrong);
}

void HomeCarousel::addHeroSlot(int slot, int cardId, int position, int grade, int zhiye, const std::string& name) {
  const Place place = placeOf(slot, 0, _hub.visibleSize().width);
  eng::Sprite* shadow = frame("renyinying.png");
  shadow->setTag(kSlotTag + slot);
  shadow->setPosition(place.at);
  _slots->addChild(shadow, 320 - static_cast<int>(place.y + 160));
  const eng::Size s = shadow->getContentSize();

  eng::Sprite* figure = eng::Sprite::createWithSpriteFrameName(core::textf("xiakeimage%i.png", cardId));
  figure->setName("cardimage");
  figure->setTag(cardId);
  figure->setAnchorPoint({0.5f, 0});
  figure->setPosition(s.width / 2, s.height / 2);
  const float h = figure->getContentSize().height;
  if (h > 0) {
    figure->setScale(kFigureHeight / h);
    figure->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(2.0f, kFigurePulseHeight / h), eng::ScaleTo::create(2.0f, kFigureHeight / h))));
  }
  shadow->addChild(figure, 2);
  button(figure, [cardId] { go::xiaKeDetailScene(cardId); });

  eng::Sprite* plate = frame("renmingback.png");
  plate->setPosition(figure->getPosition() + kPlateFromFeet);
  shadow->addChild(plate, 3);
  const eng::Vec2 platePos = plate->getPosition();
  const float plateHalf = plate->getContentSize().height / 2;

  eng::Label* label = eng::Label::createWithTTF(name, ui::kFont, 24, eng::Size(30, 0), eng::TextHAlignment::CENTER);
  label->setName("cardname");
  label->setTextColor(GameDataHelper::getCardNameColorByPinJie(grade));
  label->enableOutline(eng::Color4B::BLACK, 3);
  label->setPosition(platePos);
  shadow->addChild(label, 12);

  eng::Sprite* kind = frame(classIcon(zhiye));
  kind->setPosition(platePos.x, platePos.y + plateHalf - kClassIconBelowPlateTop);
  shadow->addChild(kind, 4);
  eng::Sprite* row = frame(rowIcon(position));
  row->setName("rowicon");
  row->setPosition(platePos.x, platePos.y + plateHalf + kRowIconAbovePlateTop);
  shadow->addChild(row, 13);
  shadow->setScale(place.scale);
}

void HomeCarousel::addEmptySlot(int slot, bool open, int zhenrong) {
  const Place place = placeOf(slot, 0, _hub.visibleSize().width);
  eng::Sprite* plate = frame("zhuanpan.png");
  plate->setTag(kSlotTag + slot);
  plate->setAnchorPoint({0.5f, 0.3f});
  plate->setPosition(place.at);
  _slots->addChild(plate, 240 - static_cast<int>(place.y + 160));
  const eng::Vec2 centre(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
  eng::Sprite* icon = frame(open ? "zhuanpanjia.png" : "zhuanpansuo.png");
  icon->setName(open ? "addbutton" : "lockbutton");
  icon->setTag(slot);
  icon->setPosition(open ? centre + eng::Vec2(0, kAddSignRaise) : centre);
  plate->addChild(icon, 2);
  if (open) {
    button(icon, [this, zhenrong] {
      go::allXiaKeScene(HeroListMode::ChooseForPosition,
                        GameDataHelper::getCanShangZhenZhenWei(zhenrong, _hub.playerId()));
    });
  } else {
    eng::Label* text = ui::label(kLockTexts[slot - 1], 20);
    text->setName("locktext");
    text->enableOutline(eng::Color4B::BLACK, 3);
    text->setPosition(centre);
    plate->addChild(text, 3);
    button(icon, [] { ui::Screen::alert("阵位尚未解锁"); });
  }
  plate->setScale(place.scale);
}

void HomeCarousel::turn(float angleOffset) {
  if (!_slots) return;
  for (int n = 1; n <= kSlots; ++n) {
    eng::Node* slot = _slots->getChildByTag(kSlotTag + n);
    if (!slot) continue;
    const Place place = placeOf(n, angleOffset, _hub.visibleSize().width);
    slot->setPosition(place.at);
    slot->setScale(place.scale);
    slot->setLocalZOrder(280 - static_cast<int>(place.y + 120));
  }
}

eng::Node* HomeCarousel::button(eng::Node* node, std::function<void()> action) {
  return _area->button(node, std::move(action));
}

void HomeCarousel::addTo(eng::Node* root) {
  // A drag from anywhere turns the heroes; the turntable has no ends, so the
  // area's range is wider than any turn, and its offset's steps turn it.
  const eng::Size v = _hub.visibleSize();
  ui::ScrollSpec spec;
  spec.axis = ui::ScrollAxis::Horizontal;
  _area = ui::ScrollArea::create(_hub, {0, 0, v.width, v.height}, std::move(spec));
  _area->setLimit(2 * kTurnOrigin);
  _area->scrollTo(kTurnOrigin);
  _turnOffset = kTurnOrigin;
  _area->setOnScrolled([this](float offset) {
    // The offset grows as the finger moves left; the turn as it moves right.
    _rotateOffset -= offset - _turnOffset;
    _turnOffset = offset;
    turn(_rotateOffset / 2);
  });
  root->addChild(_area, 0);
  _slots = eng::Node::create();
  _slots->setName("xiakesnode");
  root->addChild(_slots, 2);
}
