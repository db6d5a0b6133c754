// A label that nobody could see makes no picture of its text, and once it
// comes into view it shows exactly what a label shown from the start shows.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/TextPictureCache.h"
#include "engine/text/TTFText.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"

namespace {

using eng::Label;
using eng::Vec2;

constexpr const char* kText = "欢迎各位少侠加入";
const Vec2 kShown(100, 600);

// The pixels of the label's box (and a margin round it), row by row.
std::vector<uint32_t> pixelsAround(const eng::headless::HeadlessCanvas& canvas, const Label* label) {
  const eng::Size s = label->getContentSize();
  std::vector<uint32_t> out;
  for (float y = kShown.y - 4; y < kShown.y + s.height + 4; y += 1)
    for (float x = kShown.x - 4; x < kShown.x + s.width + 4; x += 1) {
      const eng::Color4B c = canvas.pixelAt(x, y);
      out.push_back(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
    }
  return out;
}

Label* makeLabel() {
  Label* l = Label::createWithTTF(kText, "chinesefont.ttf", 26);
  l->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
  l->setAnchorPoint(Vec2(0, 0));
  return l;
}

TEST(NodeDrawing, ALabelOutOfSightWaitsForItsPictureAndThenShowsTheSame) {
  eng::headless::HeadlessHost host;
  eng::headless::HeadlessCanvas canvas;
  ASSERT_TRUE(canvas.ok());

  // What the label shows when it is in view from its first frame.
  auto* reference = eng::Scene::create();
  host.runScene(reference);
  Label* shown = makeLabel();
  shown->setPosition(kShown);
  reference->addChild(shown);
  host.step(2);
  const std::vector<uint32_t> expected = pixelsAround(canvas, shown);

  struct Case {
    const char* where;
    Vec2 hidden;
    bool clipped;  // inside a window that shows only the band y 500–900
  };
  const Case cases[] = {
      {"below the output", {100, -400}, false},
      {"right of the output", {900, 600}, false},
      {"below a clipping window", {100, 200}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    eng::TextPictureCache::instance().clear();
    auto* scene = eng::Scene::create();
    host.runScene(scene);
    eng::Node* parent = scene;
    if (c.clipped) {
      eng::Node* stencil = eng::Node::create();
      stencil->setContentSize(eng::Size(640, 400));
      stencil->setPosition(0, 500);
      auto* clip = eng::ClippingNode::create(stencil);
      scene->addChild(clip);
      parent = clip;
    }
    Label* label = makeLabel();
    label->setPosition(c.hidden);
    parent->addChild(label);
    const auto before = eng::textTexturesRendered();
    host.step(3);
    EXPECT_EQ(eng::textTexturesRendered(), before) << "a picture made for a label out of sight";
    label->setPosition(kShown);
    host.step(2);
    EXPECT_EQ(eng::textTexturesRendered(), before + 1);
    EXPECT_EQ(pixelsAround(canvas, label), expected);
  }
}

}  // namespace
