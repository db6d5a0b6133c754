// TTF labels: measured sizes, wrapping, alignment, per-letter nodes and the
// texture cache.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/text/FontCache.h"
#include "engine/text/TTFText.h"
#include "host/DrawingSupport.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"

namespace {

using eng::Label;

// Each test gets its own headless host, and labels are made while it is alive.
class TextTest : public ::testing::Test {
 protected:
  Label* make(const std::string& text, float size = 24) {
    return Label::createWithTTF(text, "chinesefont.ttf", size);
  }
  eng::headless::HeadlessHost host;
};

// No frame is stepped here: the size has to be right as soon as it is asked for, because callers
// lay out other nodes from it.
TEST_F(TextTest, SizeIsKnownRightAfterSetString) {
  Label* l = make("侠客", 24);
  const float two = l->getContentSize().width;
  EXPECT_NEAR(two, 48, 2) << "CJK characters are square cells of the font size";
  l->setString("侠客行天下");
  // Width grows with the number of characters: 48 for two gives 120 for five.
  EXPECT_NEAR(l->getContentSize().width, two * 5 / 2, 2);
  const float line = l->getContentSize().height;
  EXPECT_GT(line, 24);
  EXPECT_LT(line, 24 * 1.6f);
  l->enableOutline(eng::Color4B::BLACK, 3);
  // An outline of 3 adds 3 on the left and 3 on the right, hence 6, and likewise to the height.
  EXPECT_NEAR(l->getContentSize().width, two * 5 / 2 + 6, 2) << "the outline pads both sides";
  EXPECT_NEAR(l->getContentSize().height, line + 6, 1);
  l->setString("");
  // Empty text has no size at all, not even the padding of the outline that is still switched on.
  EXPECT_EQ(l->getContentSize(), eng::Size(0, 0));
}

TEST_F(TextTest, WrappingBreaksAtAnyCJKCharacterButNotInsideAWord) {
  struct Case { const char* text; float size, maxWidth; int lines; };
  const Case cases[] = {
      {"一二三四五六", 20, 30, 6},        // narrower than two characters: one per line
      {"一二三四五六", 20, 65, 2},        // three a line
      {"一二三四五六", 20, 0, 1},         // no wrapping
      {"一二\n三", 20, 0, 2},             // explicit break
      {"alpha beta gamma", 20, 70, 3},    // words stay whole
      {"中文abc中文", 20, 50, 3},          // breaks around the Latin run, not inside it
  };
  for (const Case& c : cases) {
    Label* l = make(c.text, c.size);
    l->setMaxLineWidth(c.maxWidth);
    const auto& layout = l->getLayout();
    int lines = 0;
    // Line numbers start at 0, so the highest one plus 1 is the number of lines.
    for (const auto& g : layout.glyphs) lines = std::max(lines, g.line + 1);
    EXPECT_EQ(lines, c.lines) << c.text << " at " << c.maxWidth;
    EXPECT_NEAR(l->getContentSize().height, layout.lineHeight * c.lines, 1) << c.text;
    if (c.maxWidth > 0) {
      for (const auto& g : layout.glyphs) {
        if (g.visible) {
          // A line takes at least one character, so the bound never drops below one cell. The
          // extra 1 allows for rounding.
          EXPECT_LE(g.rect.getMaxX(), std::max(c.maxWidth, c.size) + 1) << c.text;
        }
      }
    }
  }
  // Letters of one word share a line.
  Label* words = make("alpha beta gamma", 20);
  words->setMaxLineWidth(70);
  const auto& g = words->getLayout().glyphs;
  // In "alpha beta gamma" the space is glyph 5, so "beta" covers glyphs 6 to 9.
  EXPECT_EQ(g[6].line, g[9].line) << "beta";
  EXPECT_NE(g[0].line, g[6].line);
}

// When a mark may not stand at a break, the break moves earlier and takes a character along. In
// "被围困，仍" the fourth cell would start line two with "，", so "困" goes down with it and line one
// keeps only "被围".
TEST_F(TextTest, ClosingPunctuationNeverStartsALineNorOpeningPunctuationEndsOne) {
  // Widths of three characters a line, so each text meets its mark just at
  // a break.
  struct Case { const char* text; const char* nextLineStart; };
  const Case cases[] = {
      {"被围困，仍无法突围！", "困"},      // "，" at a line start pulls "困" along
      {"一二三！", "三"},                   // no lone "！"
      {"一二三。", "三"},                   // no lone "。"
      {"一二（三）", "（"},                 // "（" does not end the first line
      {"一二三，", "三"},
  };
  for (const Case& c : cases) {
    Label* l = make(c.text, 20);
    l->setMaxLineWidth(65);
    const auto& glyphs = l->getLayout().glyphs;
    std::vector<char32_t> starts, ends;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      // A glyph starts a line if the one before it is on another line, and ends one if the next
      // is. The first and last glyphs count without a neighbour.
      if (i == 0 || glyphs[i].line != glyphs[i - 1].line) starts.push_back(glyphs[i].codepoint);
      if (i + 1 == glyphs.size() || glyphs[i + 1].line != glyphs[i].line) ends.push_back(glyphs[i].codepoint);
    }
    // Has to stop the test here, as starts[1] is read next.
    ASSERT_GE(starts.size(), 2u) << c.text;
    EXPECT_EQ(starts[1], eng::utf8ToCodepoints(c.nextLineStart)[0]) << c.text;
    for (char32_t s : starts) EXPECT_EQ(std::u32string(U"，。！？）、").find(s), std::u32string::npos) << c.text;
    for (char32_t e : ends) EXPECT_NE(e, U'（') << c.text;
    // Rules out the other way of keeping the mark off the next line, which is letting it hang over
    // the right edge.
    for (const auto& g : glyphs) EXPECT_LE(g.rect.getMaxX(), 66) << c.text << ": stays inside its width";
  }
}

// Two characters of 20 take 40 of the 140, leaving 100 free: none of it goes before the text at
// LEFT, half at CENTER and all at RIGHT.
TEST_F(TextTest, AlignmentPlacesShortLinesInsideTheWidestOrTheDimensions) {
  for (auto [align, expectX] : {std::pair{eng::TextHAlignment::LEFT, 0.f}, {eng::TextHAlignment::CENTER, 50.f},
                                {eng::TextHAlignment::RIGHT, 100.f}}) {
    Label* l = Label::createWithTTF("一二", "chinesefont.ttf", 20, eng::Size(140, 0), align);
    EXPECT_FLOAT_EQ(l->getContentSize().width, 140);
    EXPECT_NEAR(l->getLayout().glyphs[0].rect.origin.x, expectX, 1.5) << static_cast<int>(align);
  }
}

TEST_F(TextTest, LettersAreAddressedByCodePoint) {
  Label* l = make("自动A清关", 24);
  // Five code points, although the four Chinese ones take three bytes each in UTF-8. Letter 2 is
  // therefore the "A", and index 5 is already past the end.
  EXPECT_EQ(l->getStringLength(), 5);
  eng::Sprite* a = l->getLetter(2);
  ASSERT_NE(a, nullptr);
  const eng::Rect& cell = l->getLayout().glyphs[2].rect;
  // A letter node is placed by the middle of its cell, not by its left edge.
  EXPECT_FLOAT_EQ(a->getPositionX(), cell.getMidX());
  EXPECT_LT(cell.size.width, 20) << "'A' is narrower than a CJK cell";
  EXPECT_EQ(l->getLetter(5), nullptr);
}

TEST_F(TextTest, ALetterFadedOutLeavesItsNeighboursDrawn) {
  eng::headless::HeadlessCanvas canvas;
  auto* scene = eng::Scene::create();
  host.runScene(scene);
  Label* l = make("国国", 60);
  l->setTextColor(eng::Color4B(255, 255, 255, 255));
  l->setPosition(320, 568);
  scene->addChild(l);
  l->getLetter(1)->setOpacity(0);
  host.step();
  // Counts bright pixels in a world rectangle. The text is white, so a drawn character gives many
  // and a hidden one none.
  auto inkIn = [&](const eng::Rect& r) {
    int n = 0;
    for (float y = r.getMinY(); y < r.getMaxY(); ++y)
      for (float x = r.getMinX(); x < r.getMaxX(); ++x)
        if (canvas.pixelAt(x, y).r > 128) ++n;
    return n;
  };
  // Glyph rectangles are relative to the label, so they are shifted by its world origin before the
  // canvas is read.
  const eng::Vec2 origin = l->convertToWorldSpace(eng::Vec2::ZERO);
  auto world = [&](const eng::Rect& r) { return eng::Rect(r.origin + origin, r.size); };
  EXPECT_GT(inkIn(world(l->getLayout().glyphs[0].rect)), 100);
  EXPECT_EQ(inkIn(world(l->getLayout().glyphs[1].rect)), 0);
  l->getLetter(1)->setOpacity(255);
  host.step();
  EXPECT_GT(inkIn(world(l->getLayout().glyphs[1].rect)), 100);
}

TEST_F(TextTest, ALabelIsDrawnIntoATextureOnlyWhenItChanges) {
  eng::headless::HeadlessCanvas canvas;
  auto* scene = eng::Scene::create();
  host.runScene(scene);
  Label* l = make("战力 100", 24);
  scene->addChild(l);
  host.step();
  // Read after the first frame, so the label's initial picture is not counted.
  const auto before = eng::textTexturesRendered();
  host.step(5);
  EXPECT_EQ(eng::textTexturesRendered(), before) << "unchanged: no new texture";
  l->setString("战力 100");
  host.step();
  EXPECT_EQ(eng::textTexturesRendered(), before) << "same text again";
  l->setString("战力 200");
  // Three frames but one new picture: the change is drawn once and then reused.
  host.step(3);
  EXPECT_EQ(eng::textTexturesRendered(), before + 1);
  // The text colour is part of the picture itself, so changing it costs a new one, unlike the tint
  // below.
  l->setTextColor(eng::Color4B(255, 0, 0, 255));
  host.step();
  EXPECT_EQ(eng::textTexturesRendered(), before + 2);
  l->setColor(eng::Color3B::GRAY);  // a tint is applied while drawing
  l->setOpacity(100);
  host.step();
  EXPECT_EQ(eng::textTexturesRendered(), before + 2);
}

}  // namespace

namespace {

// The pixels of a label's text picture, as drawn by the text layer itself.
std::vector<uint32_t> textPicture(const std::string& text, int size, int outline) {
  // Measures and renders directly, without a label, so each call really draws the text.
  eng::TextLayoutRequest r;
  r.text = text;
  r.font = eng::TTFConfig("chinesefont.ttf", static_cast<float>(size));
  r.outlineWidth = outline;
  const eng::TextLayout layout = eng::TTFTextMeasurer(nullptr).layout(r);
  eng::RefPtr<eng::Texture2D> t =
      eng::renderTextTexture(r, layout, eng::Color4B(255, 200, 0, 255), eng::Color4B(0, 0, 0, 255));
  std::vector<uint32_t> out;
  // An empty result stands for no texture. The caller checks for it first, since two failures
  // would otherwise compare as equal.
  if (!t) return out;
  SDL_Surface* s = t->getSurface();
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    // Copies only the w pixels of a row, leaving out any padding, whose contents could differ
    // between equal pictures.
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

}  // namespace

TEST_F(TextTest, KeptGlyphsStayBoundedAndDrawTheSameAfterTheyAreLetGo) {
  const std::string sample = "恭喜获得紫金冠（绿色6星）";
  const std::vector<uint32_t> first = textPicture(sample, 40, 4);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(textPicture(sample, 40, 4), first) << "drawn again from the kept glyphs";
  // Thousands of distinct characters, outlined and large, pass what is kept.
  std::string many;
  for (char32_t cp = 0x4E00; cp < 0x4E00 + 3000; ++cp) {
    // These code points all take three bytes in UTF-8. U+4E00 becomes E4 B8 80: the top 4 bits,
    // then 6, then 6.
    many += static_cast<char>(0xE0 | (cp >> 12));
    many += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    many += static_cast<char>(0x80 | (cp & 0x3F));
  }
  textPicture(many, 40, 4);
  // The bound holds for glyphs of every text so far, 4 MiB with 64 KiB to spare.
  EXPECT_LE(eng::FontCache::instance().glyphBytesHeld(), (4u << 20) + (64u << 10));
  EXPECT_EQ(textPicture(sample, 40, 4), first) << "drawn again after the kept glyphs were let go";
}
