// The loading screen readies what the home hub draws from nothing, so the
// hub's first open draws no stand-in picture and opens no font face itself.
#include "src/core/FirstScreenArt.h"

#include <gtest/gtest.h>

#include "engine/render/PlaceholderArt.h"
#include "engine/text/FontCache.h"
#include "src/core/Navigation.h"
#include "tests/support/GameTest.h"

namespace {

class FirstScreenArtTest : public support::GameTest {};

TEST_F(FirstScreenArtTest, TheHomeHubFindsEverythingReady) {
  for (int sect = 1; sect <= 4; ++sect) {
    SCOPED_TRACE(sect);
    player().set("menpai", std::to_string(sect)).set("level", "30").card(2, 3);
    FirstScreenArt art;
    int frames = 0;
    while (!art.prepareSome(4)) ++frames;
    EXPECT_GT(frames, 1) << "readied in slices, not all in one frame";
    const std::size_t bytes = eng::PlaceholderArt::instance().bytesHeld();
    const std::size_t faces = eng::FontCache::instance().faceCount();
    open([] { go::homeScene(); });
    EXPECT_EQ(eng::PlaceholderArt::instance().bytesHeld(), bytes) << "the hub drew a picture nobody readied";
    EXPECT_EQ(eng::FontCache::instance().faceCount(), faces) << "the hub opened a face nobody readied";
  }
}

TEST_F(FirstScreenArtTest, TheHelpAndTheEventsOpenNoFace) {
  player().set("level", "30");
  FirstScreenArt().prepareAll();
  for (const char* screen : {"xinShouHelpLayer", "huoDongScene"}) {
    SCOPED_TRACE(screen);
    const std::size_t faces = eng::FontCache::instance().faceCount();
    open([screen] { go::openByName(screen); });
    EXPECT_EQ(eng::FontCache::instance().faceCount(), faces) << "opened a face nobody readied";
  }
}

}  // namespace
