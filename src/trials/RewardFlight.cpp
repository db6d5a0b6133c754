/*
 * Animates rewards as icons that pop out of a point, pause and fly to fixed spots near the top of
 * the screen. The public functions choose picture, colour, size and target; flyFour() splits an
 * amount over four labelled icons, and fly() gives each icon its one action sequence. The icons
 * remove themselves at the end, so callers keep no pointer to them.
 */
#include "src/trials/RewardFlight.h"

#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/Random.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/trials/TrialLook.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"

using core::textf;
using namespace triallook;

namespace trials {

namespace {

constexpr int kFlightDepth = 1100;

float topY() { return eng::Director::getInstance()->getVisibleSize().height - 30; }

// One icon: from the point it jumps to its spot, grows, waits, flies to the
// bar and shrinks away.
void fly(eng::Node* over, eng::Node* icon, eng::Vec2 from, eng::Vec2 spot, float grow, eng::Vec2 to) {
  // The icon starts at scale 0 and so appears only as it jumps. The whole flight lasts 0.2 + 1 +
  // 0.4 + 0.2 = 1.8 seconds.
  icon->setPosition(from);
  icon->setScale(0);
  over->addChild(icon, kFlightDepth);
  icon->runAction(eng::Sequence::create(
      eng::Spawn::create(eng::JumpTo::create(0.2f, spot, 100, 1), eng::ScaleTo::create(0.2f, grow)),
      eng::DelayTime::create(1.f), eng::MoveTo::create(0.4f, to), eng::ScaleTo::create(0.2f, 0.f),
      eng::RemoveSelf::create()));
}

eng::Sprite* labelled(const char* frame, const std::string& text, float size, eng::Color3B colour, float labelX) {
  eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(frame);
  eng::Label* l = ui::outlinedLabel(text, size, colour);
  l->setName("rewardflightlabel");
  // Anchored at its left edge, the text grows to the right and a longer number never runs back
  // over the icon. As a child of the icon it also grows, moves and shrinks with it.
  l->setAnchorPoint({0, 0.5f});
  l->setPosition(labelX, icon->getContentSize().height / 2);
  icon->addChild(l, 2);
  return icon;
}

eng::Vec2 spotOf(eng::Vec2 from, int k) {
  // x falls between 110 left and 90 right of the point in steps of 20. y rises by 50 with each k:
  // k = 0 lies 110 below the point, k = 3 lies 40 above it and k = 4 lies 90 above it.
  return {from.x - 110 + 20.f * static_cast<float>(eng::random(0, 10)), from.y - 110 + 50.f * static_cast<float>(k)};
}

// Four icons of 10, 20, 30 and 40 percent of `amount`.
void flyFour(eng::Node* over, eng::Vec2 from, const char* frame, int amount, bool wan, float size, eng::Color3B colour,
             float labelX, float grow, eng::Vec2 to) {
  for (int k = 0; k < 4; ++k) {
    // The product is taken in 64 bits, since 4 * amount can pass the range of an int. The division
    // rounds down, so 25 shows as 2, 5, 7 and 10, one short of the total; only the labels are
    // affected.
    const int64_t part = static_cast<int64_t>(k + 1) * amount / 10;
    const std::string text = wan ? "+" + GameDataHelper::getWanFormatedNumberString(part)
                                 : textf("+%lli", static_cast<long long>(part));
    fly(over, labelled(frame, text, size, colour, labelX), from, spotOf(from, k), grow, to);
  }
}

}  // namespace

void flyFloorReward(eng::Node* over, eng::Vec2 from, int silver, int exp) {
  flyFour(over, from, "yinbi.png", silver, true, 26, kWhite, 50, 1.2f, {380, topY()});
  // Experience is a single icon with the full figure. Spot 4 puts it above the four silver icons,
  // which take spots 0 to 3.
  fly(over, labelled("exp.png", textf("+%i", exp), 26, kGreen, 50), from, spotOf(from, 4), 1.2f, {40, topY()});
}

void flyChestReward(eng::Node* over, eng::Vec2 from, const GameDataHelper::TrialReward& reward) {
  switch (reward.kind) {
    case ResourceKind::Silver:
      flyFour(over, from, "yinbi.png", reward.count, true, 26, kWhite, 50, 1.2f, {380, topY()});
      break;
    case ResourceKind::Yuanbao:
      flyFour(over, from, "yuanbao.png", reward.count, false, 26, kYellow, 50, 1.2f, {510, topY()});
      break;
    case ResourceKind::GradePill:
      flyFour(over, from, "shenjiedan.png", reward.count, false, 36, kYellow, 100, 0.8f, {40, topY()});
      break;
    case ResourceKind::HeroFragments: {
      // The card picture is picked by reward.level, and this icon flies without a count label.
      eng::Sprite* hero = GameDataHelper::getCardIconImage(reward.level, 0, 0, true, false, true, 0);
      fly(over, hero, from, {from.x - 110 + 20.f * static_cast<float>(eng::random(0, 10)), from.y}, 0.8f,
          {40, topY()});
      break;
    }
    // A reward of another kind shows no flight.
    default: break;
  }
}

void playLevelUpBurst(eng::Node* over, const eng::Size& visible, bool soundOn) {
  if (soundOn) SoundHelper::playMenPaiLevelUpSound();
  eng::Sprite* burst = eng::Sprite::createWithSpriteFrameName("shengjiani1.png");
  burst->setPosition(visible.width / 2, visible.height / 2);
  burst->setScale(0);
  over->addChild(burst, 1200);
  std::vector<std::string> frames;
  for (int i = 1; i <= 14; ++i) frames.push_back(textf("shengjiani%i.png", i));
  // The burst grows until its first frame is as wide as the screen: a frame 320 wide on a screen
  // of 640 ends at scale 2. Its height follows the same factor.
  burst->runAction(eng::Sequence::create(
      eng::ScaleTo::create(0.2f, visible.width / burst->getContentSize().width),
      eng::Animate::create(eng::Animation::createWithFrameNames(frames, 0.1f)), eng::FadeOut::create(0.2f),
      eng::RemoveSelf::create()));
}

}  // namespace trials
