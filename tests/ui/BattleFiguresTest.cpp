// A battle figure drawn as the player sees it: its life and rage bars show
// how full they are through the covers laid over them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/DrawingSupport.h"
#include "host/headless/HeadlessCanvas.h"
#include "src/ui/GameDisplay.h"
#include "tests/support/GameTest.h"

namespace {

using eng::Color4B;

// Sums the differences of red, green and blue and ignores alpha, so equal colours give 0 and black
// against white gives 765.
int distance(const Color4B& a, const Color4B& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class BattleFigureDrawing : public support::GameTest {};

TEST_F(BattleFigureDrawing, LifeAndRageAtThirtyPercentShowAsThirtyPercentOfTheirBars) {
  eng::Scene* scene = eng::Scene::create();
  host->runScene(scene);
  eng::headless::HeadlessCanvas canvas;
  eng::Sprite* figure = GameDataHelper::getZhanDouCardImage(17, playerId);
  figure->setPosition(320, 400);
  scene->addChild(figure);
  struct Bar {
    const char* fill;
    float y;  // above the figure's foot
  };
  for (const Bar& bar : {Bar{"hpbarfront", 190}, Bar{"nuqibarfront", 170}}) {
    eng::Node* fill = figure->getChildByName(bar.fill);
    ASSERT_NE(fill, nullptr) << bar.fill;
    // Scaling the fill stands in for a fight that has brought the value down to 30 percent.
    fill->setScaleX(0.3f);
    host->step();
    canvas.draw();
    const float w = fill->getContentSize().width;
    // The figure stands at x 320 with the bar centred on it, and the fill must shrink towards its
    // left end. A bar 100 wide would run from 270 with its fill ending at 300, and be sampled at
    // 285 for full and 340 for empty.
    const float left = 320 - w / 2, end = left + 0.3f * w, y = 400 + bar.y;
    const Color4B full = canvas.pixelAt(left + 0.15f * w, y);
    const Color4B empty = canvas.pixelAt(left + 0.7f * w, y);
    // The two colours must differ clearly, or the checks 3 units either side of the fill's end
    // would prove nothing.
    EXPECT_GT(distance(full, empty), 150) << bar.fill << ": the fill does not show over the back";
    EXPECT_TRUE(drawingtest::near(canvas.pixelAt(end - 3, y), full)) << bar.fill;
    EXPECT_TRUE(drawingtest::near(canvas.pixelAt(end + 3, y), empty)) << bar.fill;
  }
  snapshot("battle-figure-bars-at-30-percent");
}

}  // namespace
