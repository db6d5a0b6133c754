/*
 * Lays out the battle screen's fixed controls and plays its opening emblem. The speed on show
 * lives in the speed button itself, as tag and picture, which are set together both when the
 * button is made and when showSpeed changes it. Tap actions are passed in by the caller and bound
 * on creation.
 */
#include "src/battle/BattleControls.h"

#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/battle/BattleTypes.h"
#include "src/core/TextFormat.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"

namespace battle {

namespace {

std::string speedPicture(int speed) { return core::textf("jiasu%i.png", speed); }

}  // namespace

std::string roundText(int round) { return core::textf("回合 %i/%i", round, kRoundLimit); }

BattleChrome addChrome(ui::Screen& battle, const std::string& backgroundPicture) {
  const eng::Size v = battle.visibleSize();
  BattleChrome chrome;
  chrome.background = eng::Sprite::create(backgroundPicture);
  chrome.background->setName("battleback");
  chrome.background->setPosition(v.width / 2, v.height / 2);
  battle.addChild(chrome.background, 1);
  // Held in a local so that the characters behind c_str() are still valid when ui::lay reads the
  // rows. The picture name of the speed button is kept the same way.
  const std::string round0 = roundText(0);
  const ui::Element rows[] = {
      {"battletop", "root", ui::pic("zhandouzhongshangdi.png"), {ui::kHalf, ui::kFull}, ui::kTopMiddle, 500},
      {"roundlabel", "root", ui::text(24, {255, 255, 255}, round0.c_str()), {ui::px(20), ui::fromEnd(20)},
       ui::kLeftMiddle, 501},
  };
  chrome.roundLabel = ui::lay(&battle, rows, v).label("roundlabel");
  return chrome;
}

eng::Sprite* addSpeedAndSkipButtons(ui::Screen& battle, int speed, std::function<void()> onSpeed,
                                    std::function<void()> onSkip) {
  const std::string picture = speedPicture(speed);
  const ui::Element rows[] = {
      {"sudubutton", "root", ui::pic(picture.c_str()), {ui::px(50), ui::px(50)}, ui::kCentre, 500},
      {"tiaoguobutton", "root", ui::pic("tiaoguo1.png"), {ui::fromEnd(50), ui::px(50)}, ui::kCentre, 500},
  };
  const ui::Laid laid = ui::lay(&battle, rows, battle.visibleSize());
  eng::Sprite* speedButton = laid.sprite("sudubutton");
  speedButton->setTag(speed);
  battle.onTap(speedButton, std::move(onSpeed));
  battle.onTap(laid["tiaoguobutton"], std::move(onSkip));
  return speedButton;
}

void showSpeed(eng::Sprite* speedButton, int speed) {
  // Null is accepted and changes nothing, so a caller without a speed button need not check.
  if (!speedButton) return;
  speedButton->setTag(speed);
  speedButton->setSpriteFrame(speedPicture(speed));
}

void addQuitButton(ui::Screen& battle, std::function<void()> onQuit) {
  eng::Sprite* quit = ui::goldButton("zhanxiangyangtuichubutton", "结束守卫");
  quit->setPosition(battle.visibleSize().width / 2, 50);
  // One above the round counter's 501, so neither the counter nor the top band can cover it.
  battle.addChild(quit, 502);
  battle.onTap(quit, std::move(onQuit));
}

void runVsImage(eng::Node* battle, const eng::Size& visible) {
  eng::Sprite* vs = eng::Sprite::createWithSpriteFrameName("vs.png");
  vs->setName("vsimage");
  vs->setPosition(visible.width / 2, visible.height - 580);
  // At scale 0 the emblem stays unseen through the 0.7 second wait; it then grows to 1.2 and
  // settles at 1.
  vs->setScale(0);
  battle->addChild(vs, 500);
  std::vector<std::string> frames;
  for (int i = 1; i <= 6; ++i) frames.push_back(core::textf("vsani%i.png", i));
  // Six frames at 1/30 second take 0.2 seconds, which brings the whole sequence to about 1.5
  // seconds.
  eng::Animation* ani = eng::Animation::createWithFrameNames(frames, 1.f / 30);
  // Keeps the last frame up for the fade-out; restoring would bring vs.png back just before the
  // emblem goes.
  ani->setRestoreOriginalFrame(false);
  // RemoveSelf must come last, as it takes the emblem off its parent. No caller has to keep a
  // pointer or clean up.
  vs->runAction(eng::Sequence::create(eng::DelayTime::create(0.7f), eng::ScaleTo::create(0.1f, 1.2f),
                                      eng::ScaleTo::create(0.1f, 1.f), eng::DelayTime::create(0.3f),
                                      eng::Animate::create(ani), eng::FadeOut::create(0.1f),
                                      eng::RemoveSelf::create()));
}

}  // namespace battle
