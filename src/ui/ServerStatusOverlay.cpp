/*
 * Draws a touch-blocking shade and a message panel over a given node, one pair per call. Nothing
 * is remembered between calls: the two child names are how a later call finds and removes the
 * previous pair. The waiting phase leaves both nodes up with a timer that calls back into the same
 * function with the failure phase, while the two result phases queue their own fade and removal.
 */
#include "src/ui/ServerStatusOverlay.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/TouchBinding.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/ui/Layout.h"
#include "src/ui/ScreenShade.h"

namespace ui {

namespace {

constexpr const char* kShade = "gameseverback";
constexpr const char* kPanel = "gameseverproccessing";
constexpr int kShadeDepth = 1;
constexpr int kPanelDepth = 900;

// Null marks an unknown phase; the caller tests for it after the old overlay is gone, which is how
// such a phase clears it.
const char* phaseText(int phase) {
  switch (phase) {
    case ServerStatusPhase::Communicating: return "数据服务器通信中！请允许使用“数据”";
    case ServerStatusPhase::Succeeded: return "数据服务器通信成功！";
    case ServerStatusPhase::Failed: return "数据服务器通信失败！";
    default: return nullptr;
  }
}

eng::FiniteTimeAction* pop() {
  return eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.05f), eng::ScaleTo::create(0.1f, 1.f));
}

}  // namespace

void showServerStatus(eng::Node* owner, int phase) {
  if (!owner) return;
  owner->removeChildByName(kPanel);
  owner->removeChildByName(kShade);
  const char* text = phaseText(phase);
  if (!text) {
    eng::logTagged(eng::LogLevel::Error, "ui", "unknown data-server status phase %i; the overlay is cleared", phase);
    return;
  }
  const eng::Size v = eng::Director::getInstance()->getVisibleSize();
  eng::Sprite* shade = makeScreenShade(v);
  shade->setName(kShade);
  owner->addChild(shade, kShadeDepth);
  eng::blockTouches(shade);

  eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("alertmessageback.png");
  panel->setName(kPanel);
  panel->setPosition(v.width / 2, v.height / 2);
  // Without the cascade the panel's fade-out would leave the text, its child, at full opacity.
  panel->setCascadeOpacityEnabled(true);
  owner->addChild(panel, kPanelDepth);
  const eng::Size p = panel->getContentSize();

  if (phase == ServerStatusPhase::Communicating) {
    eng::Sprite* glass = eng::Sprite::createWithSpriteFrameName("hourglass.png");
    glass->setName("hourglass");
    glass->setPosition(p.width / 2, -60);
    glass->setScale(0.5f);
    glass->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateBy::create(1.f, 360), eng::DelayTime::create(0.2f))));
    panel->addChild(glass);
    panel->runAction(pop());
    // The next phase removes the panel and with it this time-out.
    panel->runAction(eng::Sequence::create(eng::DelayTime::create(kServerStatusTimeout), eng::CallFunc::create([owner] {
      eng::logTagged(eng::LogLevel::Warn, "ui", "no data-server reply in %.0f s; the wait is given up",
                     kServerStatusTimeout);
      showServerStatus(owner, ServerStatusPhase::Failed);
    })));
  } else {
    panel->runAction(eng::Sequence::create(pop(), eng::DelayTime::create(1.5f), eng::FadeOut::create(0.2f),
                                           eng::RemoveSelf::create()));
    // The shade is gone after 0.2 s, while the panel stays for 1.9 s in all (0.2 pop, 1.5 wait,
    // 0.2 fade), so the block on touches ends well before the message does.
    shade->runAction(eng::Sequence::create(eng::FadeOut::create(0.2f), eng::RemoveSelf::create()));
  }

  eng::Label* line = label(text, 30);
  line->setName("gameseverstatustext");
  line->setPosition(p.width / 2, p.height / 2);
  panel->addChild(line);
}

}  // namespace ui
