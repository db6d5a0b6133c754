// The screen base: the one touch rule, rebuilds, observers, pop-up closing.
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "src/ui/PanPane.h"
#include "src/ui/Screen.h"
#include "src/ui/ScrollArea.h"
#include "tests/support/GameTest.h"

namespace {

// A screen with one 100 x 100 button at (100, 100)-(200, 200).
class ProbeScreen : public ui::Screen {
 public:
  static ProbeScreen* create() { return eng::createAutoreleased<ProbeScreen>(); }
  int taps = 0, builds = 0, notices = 0;

 protected:
  void build() override {
    ++builds;
    auto* b = eng::LayerColor::create(eng::Color4B(200, 0, 0, 255), 100, 100);
    b->setName("probebutton");
    b->setPosition(100, 100);
    root()->addChild(b);
    onTap(b, [this] { ++taps; });
    if (builds == 1) observe("MSGNOTPROBE", [this](const eng::Value*) { ++notices; });
  }
};

class ProbePopup : public ui::Popup {
 public:
  static ProbePopup* create() { return eng::createAutoreleased<ProbePopup>(); }

 protected:
  void build() override {
    auto* b = eng::LayerColor::create(eng::Color4B(0, 200, 0, 255), 100, 100);
    b->setName("closebutton");
    b->setPosition(300, 300);
    root()->addChild(b);
    onTap(b, [this] { close("MSGNOTPROBECLOSED"); });
  }
};

class ScreenTest : public support::GameTest {};

TEST_F(ScreenTest, ATapActsOnlyWhenItBeginsAndEndsInsideTheButton) {
  ProbeScreen* s = show<ProbeScreen>();
  struct Case { eng::Vec2 down, up; int taps; } cases[] = {
      {{150, 150}, {150, 150}, 1},  // inside, inside
      {{150, 150}, {190, 110}, 1},  // moved, still inside
      {{150, 150}, {250, 150}, 0},  // ends outside
      {{50, 50}, {150, 150}, 0},    // begins outside: never claimed
  };
  for (const Case& c : cases) {
    s->taps = 0;
    host->touchDown(c.down);
    host->touchMove(c.up);
    host->touchUp(c.up);
    EXPECT_EQ(s->taps, c.taps) << c.down.x << "," << c.down.y << " -> " << c.up.x << "," << c.up.y;
  }
}

TEST_F(ScreenTest, TheButtonSoundPlaysOnlyWithSoundOn) {
  for (bool on : {true, false}) {
    eng::UserDefault::getInstance()->setBoolForKey("SOUNDKEY", on);
    show<ProbeScreen>();
    eng::AudioEngine::getInstance()->clearCalls();
    tap("probebutton");
    int clicks = 0;
    for (const auto& c : eng::AudioEngine::getInstance()->calls()) clicks += c.file == "button.mp3";
    EXPECT_EQ(clicks, on ? 1 : 0) << "sound " << on;
  }
}

TEST_F(ScreenTest, DisabledTapsAreIgnoredAndARebuildRefillsTheRoot) {
  ProbeScreen* s = show<ProbeScreen>();
  s->setTapsEnabled(false);
  tap("probebutton");
  EXPECT_EQ(s->taps, 0);
  s->setTapsEnabled(true);
  s->rebuild();
  EXPECT_EQ(s->builds, 2);
  EXPECT_EQ(s->root()->getChildrenCount(), 1u) << "the old button went with the rebuild";
  tap("probebutton");
  EXPECT_EQ(s->taps, 1);
}

TEST_F(ScreenTest, ObserversGoWithTheScreen) {
  ProbeScreen* s = show<ProbeScreen>();
  eng::NotificationCenter::getInstance()->postNotification("MSGNOTPROBE");
  EXPECT_EQ(s->notices, 1);
  const void* target = static_cast<eng::Ref*>(s);
  EXPECT_TRUE(eng::NotificationCenter::getInstance()->hasObserver(target, "MSGNOTPROBE"));
  host->runScene(eng::Scene::create());  // the screen is released with its scene
  host->step();
  EXPECT_FALSE(eng::NotificationCenter::getInstance()->hasObserver(target, "MSGNOTPROBE"));
  eng::NotificationCenter::getInstance()->postNotification("MSGNOTPROBE");  // must not reach a dead screen
}

TEST_F(ScreenTest, APopupTakesEveryTouchBeneathItAndClosesOnce) {
  ProbeScreen* s = show<ProbeScreen>();
  ProbePopup* p = ProbePopup::create();
  s->addChild(p, 100);
  int closed = 0;
  eng::NotificationCenter::getInstance()->addObserver(this, [&](const eng::Value*) { ++closed; }, "MSGNOTPROBECLOSED");
  host->tapPoint({150, 150});
  EXPECT_EQ(s->taps, 0) << "the pop-up's cover took the tap";
  tap("closebutton");
  tapOver("closebutton");
  EXPECT_EQ(closed, 1) << "a second tap during the fade does nothing";
  EXPECT_TRUE(p->isClosing());
  host->stepSeconds(0.3f);
  EXPECT_FALSE(has("closebutton"));
  host->tapPoint({150, 150});
  EXPECT_EQ(s->taps, 1) << "with the pop-up gone, the screen beneath takes taps again";
  eng::NotificationCenter::getInstance()->removeAllObservers(this);
}

}  // namespace

namespace {

TEST_F(ScreenTest, AfterRunsOnceItsDelayHasPassedAndNeverOnceTheScreenHasGone) {
  ProbeScreen* s = show<ProbeScreen>();
  int runs = 0;
  s->after(1.0f, [&] { ++runs; });
  host->stepSeconds(0.9f);
  EXPECT_EQ(runs, 0);
  host->stepSeconds(0.2f);
  EXPECT_EQ(runs, 1);
  host->stepSeconds(2);
  EXPECT_EQ(runs, 1);

  s->after(1.0f, [&] { ++runs; });
  show<ProbeScreen>();  // the first screen is replaced before its delay ends
  host->stepSeconds(2);
  EXPECT_EQ(runs, 1);
}

}  // namespace

namespace {

// A screen whose every kind of button commits (counts) and then leaves for a
// new scene, as a button that spends an attempt and opens the next screen
// does: a plain button, a node with its own handlers, a list's row and a pan
// pane, each 100 x 100, side by side from x 0 at y 300.
class LeavingScreen : public ui::Screen {
 public:
  static LeavingScreen* create() { return eng::createAutoreleased<LeavingScreen>(); }
  int commits = 0;

 protected:
  void build() override {
    auto leave = [this] {
      ++commits;
      eng::Director::getInstance()->replaceScene(eng::Scene::create());
    };
    onTap(box(0), leave);
    onTouch(box(100), {nullptr, nullptr, [leave](const eng::Vec2&, bool inside) {
                         if (inside) leave();
                       }});
    ui::ScrollArea* list = ui::ScrollArea::create(*this, {200, 300, 100, 100}, ui::ScrollSpec{});
    root()->addChild(list, 1);
    list->addRow({0, 0, 100, 100}, [list, leave](eng::Node* row) {
      auto* b = eng::LayerColor::create(eng::Color4B(0, 0, 200, 255), 100, 100);
      row->addChild(b);
      list->button(b, leave);
    });
    ui::bindPan(*this, box(300), {nullptr, nullptr, nullptr, [leave](const eng::Vec2&) { leave(); }});
  }

 private:
  eng::Node* box(float x) {
    auto* b = eng::LayerColor::create(eng::Color4B(200, 0, 0, 255), 100, 100);
    b->setPosition(x, 300);
    root()->addChild(b, 2);
    return b;
  }
};

TEST_F(ScreenTest, AScreenOnItsWayOutTakesNoSecondTouchInTheSameFrame) {
  // Two fingers, or two touches queued behind a slow frame: the second lands
  // on the old scene before the new one takes over.
  struct Case { const char* kind; eng::Vec2 first, second; } cases[] = {
      {"button", {50, 350}, {5, 305}},
      {"own handlers", {150, 350}, {195, 395}},
      {"list row", {250, 350}, {205, 395}},
      {"pan pane", {350, 350}, {395, 305}},
      {"one then another", {50, 350}, {350, 350}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    LeavingScreen* s = show<LeavingScreen>();
    host->tapPoint(c.first);
    host->tapPoint(c.second);
    EXPECT_EQ(s->commits, 1);
    host->step();
  }
  // Once the new scene runs, a screen takes taps as before.
  LeavingScreen* s = show<LeavingScreen>();
  host->tapPoint({50, 350});
  EXPECT_EQ(s->commits, 1);
}

}  // namespace
