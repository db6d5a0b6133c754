/*
 * Drives the dialogue box with taps on the headless clock and watches for its closing notice. Each
 * accepted tap moves the box on by one row; the tap on the last row posts MSGNOTDIALOGCLOSE, after
 * which the box fades and removes itself. The second test has the opener remove the box inside
 * that notice, while the fade is only beginning. Observers capture locals of the test by
 * reference, so each test removes its own before it returns.
 */
#include <gtest/gtest.h>

#include "engine/actions/ActionManager.h"
#include "engine/platform/Director.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "src/ui/DialogLayer.h"
#include "tests/support/GameTest.h"

namespace {

class DialogueBox : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scene = eng::Scene::create();
    host->runScene(scene);
  }
  // One tap once the row takes taps.
  void tapNextRow() {
    host->stepSeconds(0.25f);
    host->tapPoint({320, 500});
  }
  eng::Scene* scene = nullptr;
};

TEST_F(DialogueBox, TakesATapPerRowThenClosesOnce) {
  int closed = 0;
  // The address of the counter serves as the observer's key; the removal at the end must pass the
  // same address.
  eng::NotificationCenter::getInstance()->addObserver(static_cast<const void*>(&closed),
                                                      [&](const eng::Value*) { ++closed; }, "MSGNOTDIALOGCLOSE");
  // With (1, 2) the second accepted tap closes the box; with (1, 1), in the next test, the first
  // one does.
  DialogLayer* d = DialogLayer::createDialogLayer(1, 2);
  scene->addChild(d);
  host->step();
  host->tapPoint({320, 500});
  EXPECT_EQ(d->currentRow(), 1) << "a tap within 0.2 s of a row is ignored";
  tapNextRow();
  EXPECT_EQ(d->currentRow(), 2);
  tapNextRow();
  EXPECT_EQ(closed, 1);
  // A tap during the fade must not post the notice again.
  host->tapPoint({320, 500});
  host->stepSeconds(0.5f);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(scene->getChildren().empty()) << "it removed itself after its fade";
  eng::NotificationCenter::getInstance()->removeAllObservers(&closed);
}

// The story removes the box from its holder on the notice, as the box
// starts to fade: the box must not be left behind in the action manager.
TEST_F(DialogueBox, AnOpenerThatRemovesItOnTheNoticeLeavesNothingHoldingIt) {
  eng::Node* holder = eng::Node::create();
  scene->addChild(holder);
  eng::NotificationCenter::getInstance()->addObserver(
      static_cast<const void*>(holder), [&](const eng::Value*) { holder->removeAllChildren(); }, "MSGNOTDIALOGCLOSE");
  // The RefPtr keeps the box alive after its holder drops it, so its parent, actions and reference
  // count can still be read.
  eng::RefPtr<DialogLayer> d = DialogLayer::createDialogLayer(1, 1);
  holder->addChild(d);
  host->step();
  tapNextRow();
  EXPECT_EQ(d->getParent(), nullptr);
  host->stepSeconds(0.5f);
  EXPECT_EQ(eng::Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(d), 0u);
  EXPECT_EQ(d->getReferenceCount(), 1u) << "only the test holds it";
  eng::NotificationCenter::getInstance()->removeAllObservers(holder);
}

}  // namespace
