// Text pictures shared by text and style, and let go least recently drawn
// first past the budget.
#include "engine/render/TextPictureCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/text/TTFText.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"

namespace {

using eng::Label;

// A blank picture of w * h * 4 bytes, so 100 x 100 weighs 40000.
eng::RefPtr<eng::Texture2D> pictureOf(int w, int h) {
  return eng::Texture2D::createWithSurface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888),
                                           "text");
}

TEST(TextPictureCache, LabelsShowingTheSameTextAlikeDrawItOnceAndAScreenOpenedAgainDrawsNone) {
  eng::headless::HeadlessHost host;
  eng::headless::HeadlessCanvas canvas;
  auto* scene = eng::Scene::create();
  host.runScene(scene);
  auto label = [&](const char* text, const eng::Color4B& colour) {
    Label* l = Label::createWithTTF(text, "chinesefont.ttf", 24);
    l->setTextColor(colour);
    scene->addChild(l);
    return l;
  };
  // Taken as a starting point, since the counter may already include pictures drawn elsewhere.
  const auto before = eng::textTexturesRendered();
  Label* a = label("战力 100", eng::Color4B::WHITE);
  Label* b = label("战力 100", eng::Color4B::WHITE);
  label("战力 100", eng::Color4B(255, 0, 0, 255));
  host.step();
  EXPECT_EQ(eng::textTexturesRendered(), before + 2) << "one picture for the two alike, one for the red one";
  a->removeFromParent();
  b->removeFromParent();
  // With both white labels gone and a frame passed, the picture for the next one has to come from
  // the cache, not from a label that still shows it.
  host.step();
  label("战力 100", eng::Color4B::WHITE);
  host.step();
  EXPECT_EQ(eng::textTexturesRendered(), before + 2) << "shown again: the picture is still there";
}

TEST(TextPictureCache, PastTheBudgetTheLeastRecentlyAskedGoesAndWhatALabelHoldsLives) {
  // Room for exactly three pictures, 120000 bytes; a fourth would make 160000.
  eng::TextPictureCache cache(3 * 100 * 100 * 4);
  auto first = pictureOf(100, 100), second = pictureOf(100, 100), third = pictureOf(100, 100);
  cache.keep("first", first.get());
  cache.keep("second", second.get());
  cache.keep("third", third.get());
  // find() also counts as a use. The order from oldest becomes second, third, first, so keeping
  // the fourth pushes out the second. Without this call the first would go.
  EXPECT_EQ(cache.find("first"), first.get()) << "asked again: now the most recent";
  auto fourth = pictureOf(100, 100);
  cache.keep("fourth", fourth.get());
  EXPECT_EQ(cache.find("second"), nullptr) << "the least recently asked went";
  EXPECT_EQ(cache.find("first"), first.get());
  EXPECT_EQ(cache.find("third"), third.get());
  EXPECT_LE(cache.bytes(), 3u * 100 * 100 * 4);
  // The local RefPtr still holds a reference, so leaving the cache does not destroy the picture.
  EXPECT_NE(second->getSurface(), nullptr) << "whoever holds a picture the cache let go keeps it";
  auto huge = pictureOf(400, 400);
  // 640000 bytes, over five times the budget.
  cache.keep("huge", huge.get());
  EXPECT_EQ(cache.find("huge"), huge.get()) << "the newest stays, even alone past the budget";
}

}  // namespace
