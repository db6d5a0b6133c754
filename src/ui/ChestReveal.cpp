/*
 * Builds the nodes and actions of the chest reveal; the caller decides when each step runs.
 * dropRevealChest() comes first, then for each reward hopRevealChest() clears the display and
 * showRevealResource(), or a card of the caller's own using revealFlyOut(), fills it. The
 * functions share no variables: they find each other's nodes by the names "baoxiang", "cardsprite"
 * and "resourcesprite" under the same parent, so those names must match throughout.
 */
#include "src/ui/ChestReveal.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"

namespace ui {

namespace {

constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kBlack{0, 0, 0};
constexpr eng::Color3B kGreen{0, 255, 0};

struct GoodLook {
  const char* frame;
  const char* icon;
  const char* name;
};
// Chooses frame, picture and name by kind; only experience pills look at the level too. A pill
// level outside 1 to 3 leaves the switch and ends, like an unknown kind, at the silver picture
// with an empty name.
GoodLook goodLook(int kind, int level) {
  switch (kind) {
    case ResourceKind::Silver: return {"chengdaojunkuang.png", "yinbibig.png", "银两"};
    case ResourceKind::Yuanbao: return {"chengdaojunkuang.png", "yuanbaobig.png", "元宝"};
    case ResourceKind::GradePill: return {"chengdaojunkuang.png", "shenjiedan.png", "升阶丹"};
    case ResourceKind::ExpPill:
      if (level == 1) return {"lvdaojunkuang.png", "expdan.png", "一级经验丹"};
      if (level == 2) return {"landaojunkuang.png", "expdan.png", "二级经验丹"};
      if (level == 3) return {"zidaojunkuang.png", "expdan.png", "三级经验丹"};
      break;
    default: break;
  }
  return {"chengdaojunkuang.png", "yinbibig.png", ""};
}

}  // namespace

eng::Label* dropRevealChest(eng::Node* into, const eng::Size& v, int count, const std::string& prefix) {
  eng::Sprite* chest = eng::Sprite::createWithSpriteFrameName("baoxianganiclose.png");
  chest->setName("baoxiang");
  chest->setPosition(v.width / 2, v.height / 4);
  // The chest starts unseen, at half size and a quarter of the way up; the first 0.2 s of the
  // sequence bring it to full size in the middle.
  chest->setOpacity(0);
  chest->setScale(0.5f);
  into->addChild(chest, 2);
  eng::Animation* opening = eng::Animation::createWithFrameNames({"baoxianganiopen.png"}, 0.1f);
  // Keeps the open picture after the animation ends; otherwise the chest would shut again.
  opening->setRestoreOriginalFrame(false);
  // The bounces of -15, +20 and -5 cancel out, so the chest rests at a third of the height, the
  // point from which showRevealResource() starts its reward. It opens 0.7 s after the drop begins.
  chest->runAction(eng::Sequence::create(
      eng::Spawn::create(eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.2f, 1),
                         eng::MoveTo::create(0.2f, {v.width / 2, v.height / 2})),
      eng::MoveTo::create(0.1f, {v.width / 2, v.height / 3}), eng::MoveBy::create(0.05f, {0, -15}),
      eng::MoveBy::create(0.1f, {0, 20}), eng::MoveBy::create(0.05f, {0, -5}), eng::DelayTime::create(0.2f),
      eng::Animate::create(opening)));

  // Badge and count are children of the chest, placed from its upper right corner, so they travel
  // and bounce with it.
  const eng::Size c = chest->getContentSize();
  eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName("baoxianganicountback.png");
  badge->setPosition(c.width - 60, c.height - 110);
  badge->setOpacity(0);
  badge->setScale(0);
  chest->addChild(badge, 2);
  badge->runAction(eng::Spawn::create(eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.2f, 1)));
  // The cast relies on outlined() describing a label. The caller gets this label back to lower the
  // number as rewards come out.
  auto* countLabel = static_cast<eng::Label*>(make(outlined(40, kWhite, kBlack, 3)));
  countLabel->setName(prefix + "resultcount");
  countLabel->setString(core::textf("%i", count));
  countLabel->setPosition(c.width - 50, c.height - 105);
  chest->addChild(countLabel, 3);
  return countLabel;
}

// The three moves of -10, +40 and -30 add up to zero, so repeated hops never shift the chest.
// Without a chest the hop is skipped, but the display is still cleared.
void hopRevealChest(eng::Node* into, const std::string& prefix) {
  if (eng::Node* chest = into->getChildByName("baoxiang"))
    chest->runAction(eng::Sequence::create(eng::MoveBy::create(0.05f, {0, -10}), eng::MoveBy::create(0.1f, {0, 40}),
                                           eng::MoveBy::create(0.05f, {0, -30})));
  for (const char* shown : {"cardsprite", "resourcesprite"}) {
    if (eng::Node* old = into->getChildByName(shown)) {
      // Renamed at once, because the old reward lives on for 0.1 s while it shrinks. Under its old
      // name, a lookup in that time could return it instead of the new reward.
      old->setName(prefix + "leaving");
      old->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0), eng::RemoveSelf::create()));
    }
  }
}

// Only makes the action; the caller runs it on a node that starts transparent, at scale 0 and at
// the chest. On a screen 960 high the flight ends at 640 - 40 = 600, after 0.2 s.
eng::FiniteTimeAction* revealFlyOut(const eng::Size& v, float scale) {
  return eng::Spawn::create(eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.2f, scale),
                            eng::MoveTo::create(0.2f, {v.width / 2, 2 * v.height / 3 - 40}),
                            eng::RotateBy::create(0.2f, 360));
}

eng::Node* showRevealResource(eng::Node* into, const eng::Size& v, int kind, int level, int count,
                              const std::string& prefix) {
  const GoodLook look = goodLook(kind, level);
  eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName(look.frame);
  frame->setName("resourcesprite");
  frame->setTag(kind);
  frame->setPosition(v.width / 2, v.height / 3);
  // Lets picture, amount and name fade in with the frame, whose opacity starts at 0.
  frame->setCascadeOpacityEnabled(true);
  frame->setOpacity(0);
  frame->setScale(0);
  into->addChild(frame, 10);
  const eng::Size f = frame->getContentSize();

  eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(look.icon);
  icon->setPosition(f.width / 2, f.height / 2);
  // Fits the picture to the frame's width with 10 units free on each side: in a frame 100 wide, a
  // picture 160 wide gets scale 0.5. One without width keeps its scale, as the division would
  // fail.
  if (icon->getContentSize().width > 0) icon->setScale((f.width - 20) / icon->getContentSize().width);
  frame->addChild(icon, 3);
  eng::Node* amount = make(outlined(20, kGreen, kBlack, 3));
  static_cast<eng::Label*>(amount)->setString("x" + GameDataHelper::getWanFormatedNumberString(count));
  amount->setName(prefix + "resourcecount");
  amount->setPosition(f.width / 2, 20);
  frame->addChild(amount, 4);
  eng::Node* name = make(outlined(20, kWhite, kBlack, 3, look.name));
  name->setName(prefix + "resourcename");
  name->setPosition(f.width / 2, -15);
  name->setScale(0);
  // Waits out the 0.2 s flight, so the name unfolds only once the reward has arrived and stopped
  // spinning.
  name->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::ScaleTo::create(0.2f, 1)));
  frame->addChild(name, 2);

  // After the flight at scale 2 the frame pulses twice between 2.6 and 2.5 and stays at 2.5. The
  // children grow with it, so their offsets and font sizes are given in the unscaled frame.
  frame->runAction(eng::Sequence::create(revealFlyOut(v, 2), eng::ScaleTo::create(0.1f, 2.6f),
                                         eng::ScaleTo::create(0.1f, 2.5f), eng::ScaleTo::create(0.1f, 2.6f),
                                         eng::ScaleTo::create(0.1f, 2.5f)));
  return frame;
}

}  // namespace ui
