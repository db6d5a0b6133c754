#include "src/ui/Screen.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/EventListenerTouch.h"
#include "engine/platform/Director.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "src/core/Notifications.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/core/StorageNotice.h"
#include "src/ui/ScreenShade.h"

namespace ui {

Screen::~Screen() {
  auto* centre = eng::NotificationCenter::getInstance();
  for (const std::string& name : _observed) centre->removeObserver(static_cast<eng::Ref*>(this), name);
}

bool Screen::init() {
  if (!eng::Layer::init()) return false;
  _visible = eng::Director::getInstance()->getVisibleSize();
  _soundOn = Settings::soundOn();
  _playerId = Settings::playerId();
  _root = eng::Node::create();
  _root->setName("screenroot");
  // Above what a screen lays on the layer itself at depth 0 (the home hub's
  // app-status picture), below its pop-ups.
  addChild(_root, 1);
  if (!prepare()) return false;
  build();
  return true;
}

void Screen::rebuild() {
  _root->removeAllChildrenWithCleanup(true);
  build();
}

eng::Node* Screen::findNamed(const std::string& name) const {
  eng::Node* found = nullptr;
  const_cast<Screen*>(this)->walk([&](eng::Node* n) {
    if (found) return false;
    if (n != this && n->getName() == name) {
      found = n;
      return false;
    }
    return true;
  });
  return found;
}

void Screen::holdTaps(float seconds) {
  setTapsEnabled(false);
  after(seconds, [this] { setTapsEnabled(true); });
}

void Screen::after(float seconds, std::function<void()> action) {
  // On the screen itself, so the delay goes with it: a screen replaced in
  // the meantime never runs the action.
  runAction(eng::Sequence::create(eng::DelayTime::create(seconds),
                                  eng::CallFunc::create([action = std::move(action)] {
                                    if (action) action();
                                  })));
}

void Screen::playButtonSound() const {
  if (_soundOn) SoundHelper::playPushButtonSound();
}

eng::Node* Screen::onTap(eng::Node* node, std::function<void()> action) {
  if (!node) return nullptr;
  TouchHandlers h;
  h.began = [this, node](const eng::Vec2& at) { return _tapsEnabled && eng::touchInside(node, at); };
  h.ended = [this, action = std::move(action)](const eng::Vec2&, bool in) {
    if (!in || !_tapsEnabled) return;
    playButtonSound();
    if (action) action();
  };
  return onTouch(node, std::move(h));
}

bool Screen::onTap(const std::string& name, std::function<void()> action) {
  eng::Node* node = findNamed(name);
  if (!node) return false;
  onTap(node, std::move(action));
  return true;
}

bool Screen::leavingScene() { return eng::Director::getInstance()->getPendingScene() != nullptr; }

eng::Node* Screen::onTouch(eng::Node* node, TouchHandlers handlers, bool swallow) {
  // Claimed as the handlers say (inside the node when they say nothing), but
  // never on a scene that is leaving, nor ended there.
  handlers.began = [node, began = std::move(handlers.began)](const eng::Vec2& at) {
    if (leavingScene()) return false;
    return began ? began(at) : eng::touchInside(node, at);
  };
  if (handlers.ended)
    handlers.ended = [ended = std::move(handlers.ended)](const eng::Vec2& at, bool inside) {
      if (!leavingScene()) ended(at, inside);
    };
  eng::bindTouch(node, std::move(handlers), swallow);
  return node;
}

void Screen::observe(const char* name, std::function<void(const eng::Value*)> callback) {
  eng::NotificationCenter::getInstance()->addObserver(static_cast<eng::Ref*>(this), std::move(callback), name);
  _observed.emplace_back(name);
}

void Screen::stopObserving(const char* name) {
  eng::NotificationCenter::getInstance()->removeObserver(static_cast<eng::Ref*>(this), name);
  std::erase(_observed, std::string(name));
}

void Screen::alert(const std::string& text) {
  eng::NotificationCenter::getInstance()->postNotification(Notify::kShowAlertMessage, eng::Value(text));
}

void Screen::alertNotSaved(const std::string& text) {
  if (!StorageNotice::toldThisFrame()) alert(text);
}

// ---------------------------------------------------------------- pop-ups

bool Popup::init() {
  if (!Screen::init()) return false;
  // The cover lies under everything the pop-up builds and takes every touch
  // that none of its buttons takes, so nothing beneath can be touched.
  eng::Node* cover = nullptr;
  if (shaded()) {
    cover = makeScreenShade(visibleSize());
  } else {
    cover = eng::Node::create();
    cover->setContentSize(visibleSize());
  }
  cover->setName("popupshade");
  addChild(cover, -1);
  auto* shade = eng::bindTouch(cover, {[](const eng::Vec2&) { return true; }, nullptr, [this](const eng::Vec2&, bool) {
                                   if (!isClosing() && !leavingScene()) shadeTapped();
                                 }});
  // Nor is a list beneath scrolled by the wheel.
  shade->setStopsWheel(true);
  return true;
}

bool Popup::close(const char* notice, const eng::Value* object) {
  if (_closing) return false;
  _closing = true;
  setTapsEnabled(false);
  retain();  // the notice's observers may rebuild the screen that holds us
  // The fade starts before the notice: an observer that removes the pop-up
  // (or its opener) with cleanup then takes the fade with it, where a fade
  // started on a removed pop-up would hold it in the action manager for good.
  setCascadeOpacityEnabled(true);
  runAction(eng::Sequence::create(eng::FadeOut::create(0.2f), eng::RemoveSelf::create()));
  if (notice) eng::NotificationCenter::getInstance()->postNotification(notice, object);
  release();
  return true;
}

}  // namespace ui
