// The app's toast: any screen's message shows on the running scene, a new
// one replaces the old, and it is gone 1.6 s after it appeared.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "src/core/Navigation.h"
#include "src/ui/Screen.h"
#include "src/ui/Toast.h"
#include "tests/support/GameTest.h"

namespace {

class ToastTest : public support::GameTest {};

TEST_F(ToastTest, AMessageShowsOnTheRunningSceneAndGoesAfterItsTime) {
  open([] { go::storyScene(); });  // a screen with no menu of its own
  ui::Screen::alert("元宝不足");
  EXPECT_EQ(textOf("toasttext"), "元宝不足");
  host->stepSeconds(1.5f);
  EXPECT_TRUE(has("toasttext"));
  host->stepSeconds(0.2f);
  EXPECT_FALSE(has("toasttext"));
}

TEST_F(ToastTest, ANewMessageReplacesTheOneShowingAndToastsNeverStack) {
  open([] { go::homeScene(); });
  ui::Screen::alert("一");
  ui::Screen::alert("二");
  EXPECT_EQ(host->findAll("toasttext").size(), 1u);
  EXPECT_EQ(textOf("toasttext"), "二");
  host->stepSeconds(1.0f);
  ui::Screen::alert("三");
  EXPECT_EQ(host->findAll("toasttext").size(), 1u);
  EXPECT_EQ(textOf("toasttext"), "三");
  host->stepSeconds(1.0f);
  EXPECT_TRUE(has("toasttext")) << "the new toast runs its own full time";
}

}  // namespace
