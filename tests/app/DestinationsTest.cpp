// Every place a screen can lead to opens, with its default arguments, on a
// new player's game, without an error in the log.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/SDLRenderer.h"
#include "host/headless/HeadlessCanvas.h"
#include "src/app/StandIn.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/Navigation.h"
#include "src/ui/Depths.h"
#include "tests/support/FramePixels.h"
#include "tests/support/GameTest.h"

namespace {

class DestinationsTest : public support::GameTest {};

TEST_F(DestinationsTest, EveryDestinationOpensWithoutAnError) {
  for (const go::Destination& d : go::allDestinations()) {
    SCOPED_TRACE(d.name);
    host->clearLog();
    open(d.open);
    host->step(30);
    EXPECT_NE(host->runningScene(), nullptr);
    EXPECT_GT(host->runningScene()->getChildrenCount(), 0u) << "nothing was shown";
    const auto errors = errorLines();
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

TEST_F(DestinationsTest, NoScreenWritesWhileItOpensAndShowsItsDots) {
  for (const go::Destination& d : go::allDestinations()) {
    SCOPED_TRACE(d.name);
    // The fought battle's result is where the battle's action ends: its spoils in one unit.
    const uint64_t own = std::string(d.name) == "battleResultLayer" ? 1 : 0;
    const uint64_t before = DataBaseHelper::commitCount();
    open(d.open);
    host->step(30);
    EXPECT_EQ(DataBaseHelper::commitCount(), before + own) << "a screen's build, its bars and dots are reads";
  }
}

TEST_F(DestinationsTest, AStandInNamesItsScreenAndLeadsBackHome) {
  // Every destination is built now; the stand-in stays for the next screen.
  open([] { app::standIn("UnbuiltScene", "board=2"); });
  EXPECT_EQ(textOf("standintitle"), "UnbuiltScene");
  EXPECT_NE(textOf("standinarguments").find("board=2"), std::string::npos);
  tap("standinback");
  host->step();
  EXPECT_FALSE(has("standinback"));
  EXPECT_TRUE(has("xiakesnode")) << "the home hub";
}

TEST_F(DestinationsTest, AStandInPopupCoversTheScreenAndClosesInAFifthOfASecond) {
  open([] { go::homeScene(); });
  // Every pop-up destination is built now; the stand-in stays for the next one.
  ASSERT_NE(app::standInPopup(host->runningScene(), Depth::kListDialog, "QiYuanXunFangLayer"), nullptr);
  host->step();
  EXPECT_EQ(textOf("standintitle"), "QiYuanXunFangLayer");
  tap("standinclose");
  tapOver("standinclose");  // during the fade: nothing more happens
  host->stepSeconds(0.1f);
  EXPECT_TRUE(has("standinpopup"));
  host->stepSeconds(0.2f);
  EXPECT_FALSE(has("standinpopup"));
}

// The pixels of the renderer's last frame, row by row.

TEST_F(DestinationsTest, WhatTheFrameLoopKeepsOrRepaintsOnEveryScreenIsWhatAFullRedrawDraws) {
  eng::headless::HeadlessCanvas canvas(1.0f, true);
  ASSERT_TRUE(canvas.ok());
  eng::Director* d = eng::Director::getInstance();
  const uint64_t keptBefore = d->getKeptFrames();
  int repaintedInPart = 0;
  for (const go::Destination& dest : go::allDestinations()) {
    SCOPED_TRACE(dest.name);
    open(dest.open);
    // Openings, fades and counters settle; most of these frames keep the
    // last picture, and those with something moving repaint only around it.
    host->step(40);
    const SDL_Rect damage = canvas.renderer()->lastDamage();
    repaintedInPart += damage.w > 0 && damage.h > 0 && damage.w * damage.h < 640 * 1136;
    const std::vector<uint32_t> kept = support::framePixels(*canvas.renderer());
    canvas.draw();
    const std::vector<uint32_t> full = support::framePixels(*canvas.renderer());
    ASSERT_EQ(kept.size(), full.size());
    EXPECT_EQ(support::differingPixels(kept, full), 0u) << "pixels that a full redraw draws otherwise";
  }
  EXPECT_GT(d->getKeptFrames(), keptBefore) << "no frame kept its picture: nothing was compared";
  EXPECT_GT(repaintedInPart, 0) << "no screen was repainted in part: nothing was compared";
}

}  // namespace
