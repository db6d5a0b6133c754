/*
 * Draws one step of the running guide at a time and turns a tap on its spot into that step's
 * effect. The position is kept in the globals g_guideindex and g_guidedetailindex, not in the
 * layer, so a layer built on the next screen carries on from there. build looks the step up,
 * prepares its data and draws it; a gift moves on by a timer, a conversation when its dialog
 * closes, and pointer and hint steps wait for tapped, which runs act. Before act opens another
 * screen, the index must already have moved.
 */
#include "src/home/XinShouGuideLayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/home/GuideScript.h"
#include "src/home/GuideStepRules.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"
#include "src/ui/DialogLayer.h"
#include "src/ui/Layout.h"
#include "src/ui/Prompt.h"
#include "src/ui/ScreenShade.h"

using guide::Tap;

namespace {

constexpr float kGiftSeconds = 1.5f;
constexpr float kWaitSeconds = 2.0f;
constexpr uint8_t kVeilOpacity = 150;

void postTapped() { eng::NotificationCenter::getInstance()->postNotification(Notify::kXinShouGuideTapped); }

// The line-up strip's first hero, and the step to the next one.
constexpr guide::Point kFirstStripHero = guide::down(60, 60);
constexpr float kStripStep = 100;
// The next main-line level on the map: even levels stand left, odd ones right.
constexpr guide::Point kEvenLevel = guide::down(140, 760), kOddLevel = guide::down(500, 760);

}  // namespace

XinShouGuideLayer* XinShouGuideLayer::createXinShouGuideLayer() { return create(); }

XinShouGuideLayer* XinShouGuideLayer::create() { return eng::createAutoreleased<XinShouGuideLayer>(); }

bool XinShouGuideLayer::init() {
  setName("xinshouguide");
  // The order of the operands matters: Screen::init draws the first step, and only then does
  // _ended tell whether that step finished the guide.
  return Screen::init() && !_ended;
}

bool XinShouGuideLayer::prepare() {
  // The layer itself takes every touch on its screen that nothing in front
  // of it takes: only the tap area can act.
  eng::blockTouches(this);
  observe(Notify::kDialogClose, [this](const eng::Value*) { dialogLayerClose(); });
  // Only a flag is set here; tapped clears it before act and reads it right after, so a refusal
  // counts only if it is posted while act is still running.
  observe(Notify::kXinShouGuideRefused, [this](const eng::Value*) { _refused = true; });
  return true;
}

void XinShouGuideLayer::updateContent() { rebuild(); }

void XinShouGuideLayer::dialogLayerClose() {
  ++g_guidedetailindex;
  updateContent();
}

void XinShouGuideLayer::build() {
  if (_ended) return;
  if (soundOn()) SoundHelper::playFanYeSound();
  const auto step = guide::stepOf(g_guideindex, g_guidedetailindex);
  if (!step) {
    // An overlay with nothing on it would still swallow every touch of its
    // screen; the guide ends instead.
    eng::logTagged(eng::LogLevel::Warn, "guide", "guide %i has no step %i; the guide ends here", g_guideindex,
                   g_guidedetailindex);
    // Unlike finishGuide, this clears the running flag without marking the guide as finished.
    g_guideinprocess = false;
    removeOverlay();
    return;
  }
  // Runs at every draw of a step, so a step that was refused and is drawn again passes through
  // here a second time.
  GameDataHelper::prepareGuideStep(*step, playerId());
  drawStep(*step);
}

void XinShouGuideLayer::drawStep(const guide::GuideStep& step) {
  switch (step.content) {
    case guide::Content::Conversation:
      if (DialogLayer* dialog = DialogLayer::createDialogLayer(step.dialogFirst, step.dialogLast)) {
        dialog->setPosition(0, 0);
        root()->addChild(dialog);
      }
      return;
    case guide::Content::Gift: {
      // What is granted comes from giftCards and what the window lists comes from giftShown: two
      // separate lists, so a change to one has to be matched in the other. In the rows built
      // below, "count" carries the card and "level" its stars.
      GameDataHelper::grantGuideHeroesOnce(step.giftMarker, step.giftCards, playerId());
      eng::ValueMapList shown;
      for (const auto& [card, stars] : step.giftShown)
        shown.push_back({{"itemid", std::to_string(ResourceKind::HeroCard)},
                         {"level", std::to_string(stars)},
                         {"count", std::to_string(card)}});
      go::getBonusLayer(root(), shown);
      // The index moves as soon as the gift is shown, so the redraw 1.5 s later must not advance
      // it again, hence the false. A layer built during the wait starts on the following step.
      ++g_guidedetailindex;
      redrawAfter(kGiftSeconds, false);
      return;
    }
    case guide::Content::Pointer:
      showGuide(targetOf(step), {0, 0}, "", false);
      return;
    case guide::Content::Hint:
      showGuide(targetOf(step), step.assistant.on(visibleSize()), step.hint, true);
      return;
    case guide::Content::Closing:
      finishGuide();
      removeOverlay();
      return;
  }
}

eng::Vec2 XinShouGuideLayer::targetOf(const guide::GuideStep& step) const {
  const eng::Size v = visibleSize();
  switch (step.aim) {
    case guide::Aim::HeroInStrip: {
      const int slot = GameDataHelper::heroStripSlot(step.hero, g_currentzhenrong, playerId());
      // Slots count from 1: slot 1 stays on the first hero and slot 3 lies 200 to its right.
      return kFirstStripHero.on(v) + eng::Vec2(kStripStep * static_cast<float>(slot - 1), 0);
    }
    case guide::Aim::NextLevel:
      return (GameDataHelper::nextMainLineLevel(playerId()) % 2 == 0 ? kEvenLevel : kOddLevel).on(v);
    case guide::Aim::Fixed:
      break;
  }
  return step.target.on(v);
}

void XinShouGuideLayer::showGuide(const eng::Vec2& target, const eng::Vec2& assistant, const std::string& text,
                                  bool showText) {
  eng::Sprite* stencil = eng::Sprite::createWithSpriteFrameName("qijulevelback.png");
  stencil->setPosition(target);
  eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
  // Inverted, the clip shows the veil everywhere except on the stencil. The alpha threshold keeps
  // the stencil's transparent pixels from cutting, so the hole follows the picture's shape and not
  // its rectangle.
  clip->setInverted(true);
  clip->setAlphaThreshold(0.05f);
  clip->setPosition(0, 0);
  eng::Sprite* veil = makeScreenShade(visibleSize());
  veil->setOpacity(kVeilOpacity);
  clip->addChild(veil);
  root()->addChild(clip, 1);

  // The hole is only a gap in the drawing, so a separate sprite with the same picture and position
  // takes the tap. At opacity 0 it stays unseen but still has its bounds for the touch test.
  eng::Sprite* area = eng::Sprite::createWithSpriteFrameName("qijulevelback.png");
  area->setName("guidetaperea");
  area->setPosition(target);
  area->setOpacity(0);
  root()->addChild(area, 2);
  onTouch(area, {[area](const eng::Vec2& at) { return eng::touchInside(area, at); }, nullptr,
                 [this, area](const eng::Vec2&, bool inside) {
                   if (inside) tapped(area);
                 }});

  eng::Sprite* hand = eng::Sprite::createWithSpriteFrameName("guidehand1.png");
  // The target falls on the picture's left edge, four fifths of the way up, so the hand hangs to
  // the right of the spot and mostly below it.
  hand->setAnchorPoint({0, 0.8f});
  hand->setPosition(target);
  eng::Animation* wave = eng::Animation::createWithFrameNames({"guidehand1.png", "guidehand2.png"}, 0.4f);
  wave->setRestoreOriginalFrame(false);
  hand->runAction(eng::RepeatForever::create(eng::Animate::create(wave)));
  root()->addChild(hand, 4);

  if (!showText) return;
  eng::Sprite* helper = eng::Sprite::createWithSpriteFrameName("xiaozhushou.png");
  helper->setName("guideassistant");
  helper->setPosition(assistant);
  root()->addChild(helper, 2);
  ui::assistantWords(helper, text)->setName("guidehint");
}

void XinShouGuideLayer::tapped(eng::Node* area) {
  // Each tap area acts once, however fast the taps come.
  if (area->getName() != "guidetaperea") return;
  // The new name is the mark of a spent area; a redraw lays a fresh sprite under the old name,
  // which can be tapped again.
  area->setName("guidetapereatapped");
  const auto step = guide::stepOf(g_guideindex, g_guidedetailindex);
  if (!step) return;
  retain();  // the screens told of the tap may take this overlay down
  // Kept because act may move the index before a refusal is seen: if step 4 is tapped and act has
  // gone on to 5, the refusal puts 4 back.
  const int index = g_guidedetailindex;
  _refused = false;
  act(*step);
  if (_refused && !_ended) {
    // The screen could not store the step's work: the step stays, drawn
    // again, and the screen is not left under an empty veil.
    _refused = false;
    g_guidedetailindex = index;
    // Drops the redraw a waiting step has already queued; otherwise it would still fire after 2 s
    // and, for NotifyWait, move past the refused step.
    stopAllActions();
    updateContent();
  }
  // Balances the retain above and may destroy the layer, so nothing after it may touch a member,
  // and no return may be added between the two.
  release();
}

void XinShouGuideLayer::act(const guide::GuideStep& step) {
  switch (step.tap) {
    case Tap::None:
      return;
    case Tap::Open:
      // The index moves first because the opened screen may lay a guide layer of its own, which
      // reads the index as it is built.
      ++g_guidedetailindex;
      openScreen(step);
      return;
    case Tap::NotifyRedraw:
      // In the notify cases the notice goes out while the index still names the tapped step, so a
      // listener that reads it finds the step it has to work for.
      postTapped();
      ++g_guidedetailindex;
      updateContent();
      return;
    case Tap::NotifyWait:
      postTapped();
      root()->removeAllChildren();
      // With true, the index stays on this step during the wait and moves only with the redraw.
      // NotifyStepWait moves it at once, so a layer built during the wait shows the next step
      // there but this one here.
      redrawAfter(kWaitSeconds, true);
      return;
    case Tap::NotifyStepWait:
      postTapped();
      root()->removeAllChildren();
      ++g_guidedetailindex;
      redrawAfter(kWaitSeconds, false);
      return;
    case Tap::NotifyClear:
      postTapped();
      // No redraw is queued: the next step appears when a layer is built or updateContent is
      // called.
      ++g_guidedetailindex;
      root()->removeAllChildren();
      return;
    case Tap::NotifyFinish:
      root()->removeAllChildren();
      // The finished mark is set before the notice and the running flag drops after it, so
      // listeners still find a guide in process. FinishNotifyStay does both before it notifies.
      GameDataHelper::markGuideFinished(g_guideindex);
      postTapped();
      g_guideinprocess = false;
      ++g_guidedetailindex;
      return;
    case Tap::FinishNotifyStay:
      root()->removeAllChildren();
      finishGuide();
      postTapped();
      return;
    case Tap::FinishOpen:
      ++g_guidedetailindex;
      if (step.chessCopy) GameDataHelper::copyLineupToChess(playerId());
      // Finishing before the screen opens means its menu is built with no guide running.
      finishGuide();
      openScreen(step);
      return;
  }
}

void XinShouGuideLayer::openScreen(const guide::GuideStep& step) {
  // A step that names a level type opens the hub on that tab or that trial.
  if (step.levelType != 0) {
    if (step.screen == guide::Screen::CampaignHub) {
      go::jiangHuSceneAt(step.levelType);
    } else {
      // Every screen value other than CampaignHub ends up here, so a step with a level type never
      // reaches the switch below.
      go::trialScene(step.levelType);
    }
    return;
  }
  switch (step.screen) {
    case guide::Screen::None: return;
    case guide::Screen::Home: go::homeScene(); return;
    case guide::Screen::HeroList:
      go::allXiaKeSceneOfLineup(1, HeroListMode::Browse, 0);
      return;
    case guide::Screen::HeroListFill:
      go::allXiaKeSceneOfLineup(1, HeroListMode::ChooseForPosition,
                                GameDataHelper::getCanShangZhenZhenWei(1, playerId()));
      return;
    case guide::Screen::HeroDetail: go::xiaKeDetailScene(step.hero); return;
    case guide::Screen::CampaignHub: go::jiangHuScene(); return;
    case guide::Screen::LevelMap: go::zhuXianFuBenListScene(); return;
    case guide::Screen::Draws: go::qiYuScene(QiYuTab::HeroDraw); return;
    case guide::Screen::Meridians: go::tianShuScene(); return;
    case guide::Screen::Trials: go::liLianScene(); return;
    case guide::Screen::ChessTower: go::zhenLongQiJuLevelScene(); return;
    case guide::Screen::DungeonList: go::diXiaChengLevelScene(); return;
    case guide::Screen::CityDefence: go::zhanXiangYangScene(); return;
    case guide::Screen::SectConquest: go::yiTongJiangHuScene(); return;
  }
}

void XinShouGuideLayer::finishGuide() {
  GameDataHelper::markGuideFinished(g_guideindex);
  g_guideinprocess = false;
}

void XinShouGuideLayer::removeOverlay() {
  // While init runs the overlay has no parent yet: create() then hands back
  // nothing, so no empty overlay is ever laid.
  _ended = true;
  if (getParent()) removeFromParent();
}

void XinShouGuideLayer::redrawAfter(float seconds, bool advance) {
  // The wait runs on the layer and not on root, so clearing root's children leaves it running,
  // while stopAllActions on the layer cancels it.
  runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create([this, advance] {
                                    if (advance) ++g_guidedetailindex;
                                    updateContent();
                                  })));
}
