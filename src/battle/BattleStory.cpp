/*
 * Runs the opening story as a state machine on _step, which starts at 1 and is moved on by four
 * kinds of event: a closed dialogue, a finished delay, the end of the fight and a tap. What a step
 * shows hangs under _node, which is emptied before the next step adds its own. _tapMark decides
 * whether a tap may turn a page. The fight itself is reached only through the two hooks.
 */
#include "src/battle/BattleStory.h"

#include <utility>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SettingsKeys.h"
#include "src/core/TextFormat.h"
#include "src/ui/DialogLayer.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"

using namespace eng;

namespace battle {

namespace {

// The rows of "DialogConfig.csv" of the conversations at steps 1, 3 and 5.
struct Conversation {
  int step, first, last;
};
// The row {3, 5, 7} plays dialogue rows 5 to 7 at step 3.
constexpr Conversation kConversations[] = {{1, 1, 4}, {3, 5, 7}, {5, 8, 9}};

constexpr const char* kCaptions[3] = {"魔教弟子多如蝼蚁，三兄弟内力消耗殆尽，仍无法突围！",
                                      "危急关头，少侠你从天而降，接连击败多名魔教高手，魔教溃败!",
                                      "获救三兄弟上前询问少侠所属何门何派？"};

// Story taps are no button taps: they play no sound.
void onSilentTap(ui::Screen& screen, Node* node, std::function<void()> action) {
  // Only the third handler is given, and it acts only when its `inside` flag is set.
  screen.onTouch(node, {nullptr, nullptr, [action = std::move(action)](const Vec2&, bool inside) {
                          if (inside) action();
                        }});
}

}  // namespace

// Nothing is shown yet: _node stays null until begin, so begin must come before any call that
// changes the step.
BattleStory::BattleStory(ui::Screen& battle, Hooks hooks) : _battle(battle), _hooks(std::move(hooks)) {}

void BattleStory::begin() {
  const Size v = _battle.visibleSize();
  // Above everything, the dialogue box included.
  const ui::Element rows[] = {
      {"jumpstorybutton", "root", ui::pic("jumpstorybutton.png"), {ui::fromEnd(20), ui::fromEnd(100)},
       ui::kRightMiddle, 5000},
  };
  onSilentTap(_battle, ui::lay(&_battle, rows, v)["jumpstorybutton"], [this] { endStory(); });
  onSilentTap(_battle, &_battle, [this] { tapped(); });
  _node = Node::create();
  _battle.addChild(_node, 600);
  // Set before the call below, which picks what to show from _step.
  _step = 1;
  updateDiaInBattle();
  _battle.observe(Notify::kDialogClose, [this](const Value*) { dialogLayerClose(); });
}

void BattleStory::tapped() {
  // Steps 1 to 5 have no branch here, so a tap never skips a conversation or the fight.
  if (!_tapMark) return;
  if (_step == 6 || _step == 7) {
    ++_step;
    updateDiaInBattle();
  } else if (_step == 8) {
    endStory();
  }
}

void BattleStory::endStory() {
  Settings::setStoryShown();
  go::menPaiSelectScene();
}

void BattleStory::updateDiaInBattle() {
  // Taps are shut off first, so a quick second tap cannot turn the new page before it is ready.
  _tapMark = false;
  _node->removeAllChildren();
  for (const Conversation& c : kConversations) {
    if (c.step == _step) _node->addChild(DialogLayer::createDialogLayer(c.first, c.last));
  }
  // Steps 6, 7 and 8 give the page indices 0, 1 and 2.
  if (_step >= 6 && _step <= 8) page(_step - 6);
  if (_step < 6) return;
  const Size v = _battle.visibleSize();
  Label* prompt = ui::label("点击屏幕任意位置继续", 24, {255, 255, 0});
  prompt->setPosition(v.width / 2, v.height - 1080);
  prompt->setOpacity(0);
  prompt->runAction(Sequence::create(
      FadeIn::create(1.f), RepeatForever::create(Sequence::create(FadeTo::create(1.f, 180), FadeTo::create(1.f, 255)))));
  _node->addChild(prompt, 10);
  // A page takes no tap for its first 0.2 s.
  _battle.runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { _tapMark = true; })));
}

void BattleStory::page(int index) {
  const float w = _battle.visibleSize().width, h = _battle.visibleSize().height;
  // Each page takes two pictures: index 0 uses storyimage1 and 2, index 2 uses storyimage5 and 6.
  Sprite* back = Sprite::create(core::textf("storyimage%i.png", index * 2 + 1));
  back->setPosition(w / 2, h / 2);
  _node->addChild(back, 2);
  Sprite* front = Sprite::create(core::textf("storyimage%i.png", index * 2 + 2));
  if (index == 0) {
    front->setPosition(w / 2, h / 2);
    front->setOpacity(0);
    front->runAction(FadeIn::create(1.f));
  } else if (index == 1) {
    // Anchored at its right edge, the picture starts half a screen too far right and lands with
    // that edge on the screen's own.
    front->setAnchorPoint({1.f, 0.5f});
    front->setPosition(1.5f * w, h);
    front->runAction(JumpTo::create(0.2f, {w, h / 2}, 300, 1));
  } else {
    front->setPosition(w / 2, h / 2);
    front->setScale(0);
    // Grows from nothing while making two full turns (720 degrees) in the same half second.
    front->runAction(Spawn::create(ScaleTo::create(0.5f, 1.f), RotateBy::create(0.5f, 720)));
  }
  _node->addChild(front, 3);
  // The pictures fill the screen: the caption, at the front picture's depth,
  // is added after it so that it is drawn over it.
  Label* caption = ui::label(kCaptions[index], 30);
  caption->setAnchorPoint({0.f, 1.f});
  caption->setPosition(30, h - 950);
  // Starting at x = 30, a line of w - 100 leaves 70 free on the right.
  caption->setMaxLineWidth(w - 100);
  caption->setOpacity(0);
  caption->runAction(FadeIn::create(0.5f));
  _node->addChild(caption, 3);
}

// Only the steps that hold a conversation react; a close at another step changes nothing. In each
// branch _step moves on before anything else is started, so code called from here already sees the
// new step.
void BattleStory::dialogLayerClose() {
  if (_step == 1) {
    _step = 2;
    _node->removeAllChildren();
    setupStoryBattleContent();
  } else if (_step == 3) {
    _tapMark = false;
    _step = 4;
    _node->removeAllChildren();
    _hooks.startFight();
  } else if (_step == 5) {
    _step = 6;
    updateDiaInBattle();
  }
}

// Expects _step to be 2: the delayed increment makes it 3, the step of the second conversation.
void BattleStory::setupStoryBattleContent() {
  _tapMark = false;
  _hooks.placeSides();
  // The second conversation follows the sides' entrance.
  _battle.runAction(Sequence::create(DelayTime::create(2.f), CallFunc::create([this] {
                                       ++_step;
                                       _tapMark = true;
                                       updateDiaInBattle();
                                     })));
}

// Expects the fight's step, 4, so that the increment lands on the third conversation, 5. The step
// is not checked here, so a second call would move the story on again.
void BattleStory::storyStepDue() {
  ++_step;
  _tapMark = true;
  updateDiaInBattle();
}

}  // namespace battle
