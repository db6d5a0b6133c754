#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/input/TouchBinding.h"
#include "engine/scene/Layer.h"

namespace eng {
class EventListenerTouchOneByOne;
}

namespace ui {

using eng::TouchHandlers;

// The base of every screen and pop-up.  At init it reads the visible size,
// the sound flag and the player id, makes the root node that holds the
// content, and calls build().  rebuild() empties the root and builds again.
//
// Buttons are named nodes whose action is bound where the button is made
// (onTap); the base owns the one touch rule: a touch is claimed when it
// lands inside the button, and the action runs, after the button sound when
// sound is on, when the touch ends inside it.  Observers added through
// observe() are dropped when the screen goes.
class Screen : public eng::Layer {
 public:
  ~Screen() override;
  bool init() override;

  // Empties the root (with cleanup) and calls build() again.
  void rebuild();

  eng::Node* root() const { return _root; }
  const eng::Size& visibleSize() const { return _visible; }
  bool soundOn() const { return _soundOn; }
  int playerId() const { return _playerId; }

  // The first node of the subtree with this name, or null.
  eng::Node* findNamed(const std::string& name) const;

  // Makes `node` a button that runs `action`.  Returns the node.
  eng::Node* onTap(eng::Node* node, std::function<void()> action);
  // The same for the node of that name under the root; false when none.
  bool onTap(const std::string& name, std::function<void()> action);
  // A node that handles its touches itself (drags, swipes, whole-screen
  // taps); like every button it takes none while the scene is leaving.
  eng::Node* onTouch(eng::Node* node, TouchHandlers handlers, bool swallow = true);

  // Taps are ignored while this is false (a pop-up closing, a screen waiting,
  // or the scene on its way out).
  void setTapsEnabled(bool on) { _tapsEnabled = on; }
  bool tapsEnabled() const { return _tapsEnabled && !leavingScene(); }
  // No taps for that many seconds; none until the next frame with 0, so a
  // second touch queued in this frame cannot land on what the first laid anew.
  void holdTaps(float seconds);
  // A new scene has been asked for and takes over at the end of this frame.
  // Until then the old one is still drawn and still touched, and a second
  // touch in the same frame would repeat what the first already committed
  // (an attempt spent, a price charged) before leaving; so no screen takes
  // taps while its scene is on its way out.
  static bool leavingScene();

  // Observes a notification for as long as this screen lives.
  void observe(const char* name, std::function<void(const eng::Value*)> callback);
  void stopObserving(const char* name);

  // Shows a short message through the app-wide toast.
  static void alert(const std::string& text);
  // Tells a refused save in the screen's own words, unless the storage
  // notice has just told it.
  static void alertNotSaved(const std::string& text);

  // Runs `action` after that many seconds, unless the screen has gone by
  // then (a toast, then a move elsewhere).
  void after(float seconds, std::function<void()> action);

  // The button sound, when sound is on (lists that bind their own buttons).
  void playButtonSound() const;

 protected:
  // Fills the root.  Called by init and by rebuild.
  virtual void build() {}
  // Runs before build() in init, for screens that read their arguments.
  virtual bool prepare() { return true; }
  // For a screen that turns sound on or off itself (the home settings).
  void setSoundFlag(bool on) { _soundOn = on; }

 private:
  eng::Size _visible;
  bool _soundOn = true;
  int _playerId = 1;
  bool _tapsEnabled = true;
  eng::Node* _root = nullptr;
  std::vector<std::string> _observed;
};

// A screen laid over the running one: a shade under it takes every touch
// that its buttons do not, and close() acts once: it posts its notice (when
// it has one) and fades the pop-up out in 0.2 s before removing it.
class Popup : public Screen {
 public:
  bool init() override;
  // False when the pop-up is closing already.
  bool close(const char* notice = nullptr, const eng::Value* object = nullptr);
  bool isClosing() const { return _closing; }

 protected:
  // Whether the pop-up lays the half-dark shade; without it the cover is clear.
  virtual bool shaded() const { return true; }
  // A tap on the shade, outside every button.
  virtual void shadeTapped() {}

 private:
  bool _closing = false;
};

}  // namespace ui
