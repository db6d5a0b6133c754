#include "src/ui/Toast.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Value.h"
#include "engine/platform/Director.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/Notifications.h"
#include "src/ui/Depths.h"
#include "src/ui/Layout.h"

namespace ui {

namespace {

constexpr const char* kToastNode = "alerttoast";
int g_appToastTag = 0;  // the observer's identity

}  // namespace

void showToast(eng::Node* owner, int depth, const std::string& text) {
  if (!owner) return;
  eng::Node* holder = owner->getChildByName(kToastNode);
  if (holder) {
    holder->removeAllChildren();
  } else {
    holder = eng::Node::create();
    holder->setName(kToastNode);
    owner->addChild(holder, depth);
  }
  const eng::Size v = eng::Director::getInstance()->getVisibleSize();
  eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("alertmessageback.png");
  back->setName("alertmessageback");
  back->setPosition(v.width / 2, v.height / 2);
  holder->addChild(back);
  eng::Label* line = label(text, 30);
  line->setName("toasttext");
  // A message longer than the panel wraps inside the screen instead of
  // running off both edges.
  line->setMaxLineWidth(v.width - 40);
  line->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
  back->addChild(line);
  line->runAction(eng::Sequence::create(eng::DelayTime::create(1.2f), eng::FadeOut::create(0.2f)));
  back->runAction(eng::Sequence::create(
      eng::ScaleTo::create(0.1f, 1.05f), eng::ScaleTo::create(0.1f, 1.f), eng::DelayTime::create(1.f),
      eng::Spawn::create(eng::MoveBy::create(0.4f, {0, 100}), eng::FadeOut::create(0.2f)), eng::RemoveSelf::create()));
}

void installAppToast() {
  eng::NotificationCenter::getInstance()->addObserver(
      &g_appToastTag,
      [](const eng::Value* object) {
        // A scene about to replace the running one is the screen the player
        // will see: a toast on the outgoing one would go with it, unread.
        eng::Director* director = eng::Director::getInstance();
        eng::Scene* scene = director->getPendingScene() ? director->getPendingScene() : director->getRunningScene();
        showToast(scene, Depth::kToast, object ? object->asString() : std::string());
      },
      Notify::kShowAlertMessage);
}

void uninstallAppToast() { eng::NotificationCenter::getInstance()->removeObserver(&g_appToastTag, Notify::kShowAlertMessage); }

}  // namespace ui
