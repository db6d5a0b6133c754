// The loading screen readies what the home hub draws from nothing, so the
// hub's first open draws no stand-in picture and opens no font face itself.
#include "src/core/FirstScreenArt.h"

#include <gtest/gtest.h>

#include "engine/render/PlaceholderArt.h"
#include "engine/text/FontCache.h"
#include "engine/platform/Director.h"
#include "host/headless/HeadlessCanvas.h"
#include "engine/scene/Scene.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "tests/support/GameTest.h"

namespace {

using core::textf;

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

TEST_F(FirstScreenArtTest, EveryHeroSlotOfTheTurntableIsReadyButTheHerosOwnFigure) {
  // A hero of each class, in the front, middle and rear rows.
  const struct { int card, position; } heroes[] = {{1, 1}, {2, 4}, {3, 7}, {6, 2}};
  support::PlayerBuilder p = player();
  p.set("level", "60");
  for (const auto& h : heroes) p.card(h.card).field(h.card, h.position, 1);
  FirstScreenArt().prepareAll();
  // The figures are the heroes', which the loading screen cannot know.
  for (int card : {1, 2, 3, 6, 17}) eng::PlaceholderArt::instance().textureFor(textf("xiakeimage%i.png", card));
  const std::size_t bytes = eng::PlaceholderArt::instance().bytesHeld();
  open([] { go::homeScene(); });
  int figures = 0;
  host->runningScene()->walk([&](eng::Node* n) {
    if (n->getName() == "cardimage") ++figures;
    return true;
  });
  EXPECT_GE(figures, 4) << "the heroes stand on the turntable";
  EXPECT_EQ(eng::PlaceholderArt::instance().bytesHeld(), bytes) << "the hub drew a picture nobody readied";
}

TEST_F(FirstScreenArtTest, TheWaitForTheServersTimeDrawsNoNewGlyph) {
  eng::headless::HeadlessCanvas canvas(1.0f, true);  // labels draw their pictures
  FirstScreenArt().prepareAll();
  const std::size_t glyphs = eng::FontCache::instance().glyphBytesHeld();
  g_lastreqtime = 0;  // a request is due, so the layer shows its wait
  open([] {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(GameTimeLayer::createGameTimeLayer());
    eng::Director::getInstance()->replaceScene(scene);
  });
  ASSERT_TRUE(descendant(host->runningScene(), "gametimewaiting")) << "no request was due";
  EXPECT_EQ(eng::FontCache::instance().glyphBytesHeld(), glyphs) << "the wait drew a glyph nobody readied";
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
