/*
 * Draws six slots from left to right inside a scroll area: heroes of the line-up in use first,
 * then slots the player may still fill, then locked ones. The line-up comes from g_currentzhenrong
 * and the marked hero from currentselectcardid, both globals, so whoever opens the strip sets them
 * before build() reads them. A notification has the whole strip rebuilt from that shared state,
 * and every slot gets its tap through bindSlot().
 */
#include "src/battleflow/TopZhenRongLayer.h"

#include "engine/actions/ActionInterval.h"
#include "engine/input/TouchBinding.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "src/ui/GameDisplay.h"
#include "src/battleflow/FormationRules.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/RedDots.h"

// Lives outside the layer, so a rebuild keeps the selection. Plain create() marks whatever card
// was set last.
int currentselectcardid = 0;

void resetTopZhenRongArguments() {
  currentselectcardid = 0;
}

namespace {

// Slot centres lie at 60 + 100k, so the sixth stands at 560, outside the 520 wide window; moved by
// -100 it stands at 460 and shows whole.
constexpr int kSlots = 6;
constexpr float kWindowWidth = 520;
constexpr float kWindowHeight = 115;
constexpr float kShiftForLastSlot = -100;

eng::Sprite* sprite(const char* name) { return eng::Sprite::createWithSpriteFrameName(name); }

}  // namespace

TopZhenRongLayer* TopZhenRongLayer::createTopZhenRongLayer(int cardId) {
  currentselectcardid = cardId;
  return create();
}

TopZhenRongLayer* TopZhenRongLayer::create() { return eng::createAutoreleased<TopZhenRongLayer>(); }

bool TopZhenRongLayer::prepare() {
  // The notification's value is ignored, since build() reads line-up, dots and selection afresh.
  observe(Notify::kUpdateTopZhenRong, [this](const eng::Value*) { rebuild(); });
  return true;
}

void TopZhenRongLayer::build() {
  const eng::Size v = visibleSize();
  auto slotPoint = [&](int k) { return eng::Vec2(60 + 100.f * k, v.height - 55); };
  eng::Sprite* back = sprite("topzhenrongback.png");
  back->setAnchorPoint({0.5f, 1});
  back->setPosition(v.width / 2, v.height);
  root()->addChild(back, 1);

  // Five slots fit the window; the sixth shows when the strip is moved left.
  // The strip draws only inside its window and takes drags there; its slots
  // stand in the screen's own coordinates.
  ui::ScrollSpec spec;
  spec.axis = ui::ScrollAxis::Horizontal;
  spec.clip = true;
  _strip = ui::ScrollArea::create(*this, {0, v.height - kWindowHeight, kWindowWidth, kWindowHeight}, std::move(spec));
  // The limit and scrollTo() below both take the distance as a positive number, hence the minus
  // sign before the negative shift.
  _strip->setLimit(-kShiftForLastSlot);
  root()->addChild(_strip, 10);
  _content = _strip->content();
  _content->setName("zhenrongcontent");
  // Cancels the strip's own offset. On a screen 960 high the strip starts at 845, the content is
  // moved by -845, and a slot at 905 lands 60 above the strip's lower edge.
  _content->setPositionY(kWindowHeight - v.height);

  const GameDataHelper::LineupStrip strip = GameDataHelper::getLineupStrip(g_currentzhenrong, playerId());
  std::vector<int> cards;
  for (const GameDataHelper::HeroHead& h : strip.heroes) cards.push_back(h.cardId);
  const std::set<int> dots = GameDataHelper::cardsWithHongDian(cards, playerId());
  bool anyDot = false;
  int n = 0;
  for (const GameDataHelper::HeroHead& h : strip.heroes) {
    if (n >= kSlots) break;
    eng::Sprite* target = sprite("jinengkuang3.png");
    target->setName("cardheadicon");
    target->setTag(h.cardId);
    // Invisible, because the head is drawn separately above it; it still gives the slot its tap,
    // its tag and the size that frame and dot are measured from.
    target->setOpacity(0);
    target->setPosition(slotPoint(n));
    _content->addChild(target, 1);
    // Copied by value: the strip data ends with build(), while the tap handler lives on.
    const int card = h.cardId;
    bindSlot(target, [card] { go::xiaKeDetailScene(card); });
    eng::Node* head = GameDataHelper::getCardIconImage(h.cardId, h.grade, h.stars, false, true, false, playerId());
    head->setPosition(slotPoint(n));
    _content->addChild(head, 2);
    ++n;
    if (h.cardId == currentselectcardid) {
      eng::Sprite* frame = GameDataHelper::getBoardSelectTeXiao();
      frame->setName("selectedframe");
      // A frame without a width would divide by zero, so it keeps its own scale.
      if (frame->getContentSize().width > 0)
        frame->setScale((target->getContentSize().width + 30) / frame->getContentSize().width);
      frame->setPosition(target->getPosition());
      _content->addChild(frame, 3);
      // The count already includes this hero, so only the sixth (n = 6) moves the strip.
      if (n > 5) _strip->scrollTo(-kShiftForLastSlot);
    }
    if (dots.count(h.cardId)) {
      // Over the head, which lies above the slot's own corner.
      const eng::Size t = target->getContentSize();
      eng::Sprite* dot = sprite("hongdian.png");
      dot->setName("hongdian");
      dot->setPosition(target->getPositionX() + t.width / 2 - 15, target->getPositionY() + t.height / 2 - 15);
      _content->addChild(dot, 4);
      anyDot = true;
    }
  }
  // With 3 heroes and 5 usable slots, k = 3 and 4 are open and k = 5 is locked.
  for (int k = n; k < strip.usableSlots && k < kSlots; ++k) {
    eng::Sprite* empty = sprite("xiakeheadbackwhite.png");
    empty->setName("emptyheadicon");
    empty->setPosition(slotPoint(k));
    eng::Sprite* plus = sprite("daojujia.png");
    plus->setPosition(empty->getContentSize().width / 2, empty->getContentSize().height / 2);
    empty->addChild(plus, 2);
    _content->addChild(empty, 1);
    bindSlot(empty, [this] {
      // The position is looked up at the tap, not when the strip is built.
      go::allXiaKeScene(HeroListMode::ChooseForPosition, GameDataHelper::getCanShangZhenZhenWei(g_currentzhenrong, playerId()));
    });
  }
  // The larger of the two numbers keeps a lock from covering a head when there are more heroes
  // than usable slots.
  for (int k = std::max(n, strip.usableSlots); k < kSlots; ++k) {
    eng::Sprite* locked = sprite("jinengkuang2.png");
    locked->setName("lockheadicon");
    locked->setPosition(slotPoint(k));
    _content->addChild(locked, 2);
    eng::Sprite* lock = sprite("xiaosuo.png");
    lock->setPosition(slotPoint(k));
    _content->addChild(lock, 3);
    bindSlot(locked, [] { alert("未达到解锁该阵位等级条件"); });
  }
  eng::Sprite* button = sprite("buzhenbtn1.png");
  button->setName("buzhenbutton");
  button->setPosition(v.width - 60, v.height - 55);
  // A child of the root, not of the content, so it stays put while the slots scroll.
  root()->addChild(button, 12);
  onTap(button, [this] { go::rapidBuZhenLayer(this); });
  // Without a dot of its own the bottom menu's dots may have changed.
  if (!anyDot) eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateBottomMenu);
}

// Taps are registered with the strip, which also takes the drags there, so _strip must exist
// before the first slot is bound.
void TopZhenRongLayer::bindSlot(eng::Node* node, std::function<void()> action) {
  _strip->button(node, std::move(action));
}
