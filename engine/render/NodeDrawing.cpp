// How each kind of node puts itself on a Renderer.
#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <cmath>
#include <cstdio>

#include "engine/platform/FileUtils.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextPictureCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TTFText.h"

namespace eng {

namespace {

AffineTransform translated(const AffineTransform& m, float x, float y) {
  AffineTransform t;
  t.tx = x;
  t.ty = y;
  return m.concat(t);
}

// Draws a frame over a local box of `boxSize` (the node's content size),
// honouring trimming: the stored picture sits where it was cut from the
// original, scaled if the box differs from the original size.
void drawFrame(Renderer& r, SpriteFrame* frame, const AffineTransform& world, const Size& boxSize,
               const Color4B& color, bool flipX, bool flipY) {
  Texture2D* tex = frame->getTexture();
  if (!tex || boxSize.width == 0 || boxSize.height == 0) return;
  const Size& orig = frame->getOriginalSize();
  const Size& cut = frame->getRect().size;
  const float sx = orig.width > 0 ? boxSize.width / orig.width : 1;
  const float sy = orig.height > 0 ? boxSize.height / orig.height : 1;
  float x = ((orig.width - cut.width) / 2 + frame->getOffset().x) * sx;
  float y = ((orig.height - cut.height) / 2 + frame->getOffset().y) * sy;
  const float w = cut.width * sx, h = cut.height * sy;
  if (flipX) x = boxSize.width - x - w;
  if (flipY) y = boxSize.height - y - h;
  r.drawTexturedQuad(tex, frame->getRect(), frame->isRotated(), translated(world, x, y), Size(w, h), color, flipX,
                     flipY);
}

Texture2D* charMapTexture(const std::string& file) {
  if (!FileUtils::getInstance()->fullPathForFilename(file).empty()) {
    if (Texture2D* t = TextureCache::getInstance()->addImage(file)) return t;
  }
  return PlaceholderArt::instance().textureFor(file);
}

std::string styleKey(const TextLayoutRequest& q, const Color4B& text, const Color4B& outline) {
  // The measurer lays the text out: another one draws it otherwise.
  char buf[192];
  std::snprintf(buf, sizeof buf, "%p|%s|%g|%g|%gx%g|%d|%d|%d|%02x%02x%02x%02x|%02x%02x%02x%02x|",
                static_cast<void*>(Label::getTextMeasurer()), q.font.fontFilePath.c_str(), q.font.fontSize,
                q.maxLineWidth, q.dimensions.width, q.dimensions.height, static_cast<int>(q.hAlign),
                static_cast<int>(q.vAlign), q.outlineWidth, text.r, text.g, text.b, text.a, outline.r, outline.g,
                outline.b, outline.a);
  return buf + q.text;
}

}  // namespace

void Sprite::draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha) {
  if (!_frame) return;
  drawFrame(renderer, _frame.get(), world, _contentSize, Color4B(getDisplayedColorCached(), alpha), _flippedX,
            _flippedY);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha) {
  renderer.fillRect(world, _contentSize, Color4B(getDisplayedColorCached(), alpha));
}

void Label::draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha) {
  bool anyLetter = false;
  for (const auto& l : _letters) {
    if (l && l->getParent() == this) {
      anyLetter = true;
      break;
    }
  }
  // The text is drawn into a texture only when it or its style changed.
  const std::string key = styleKey(_request, _textColor, _outlineColor);
  if (key != _renderedKey) {
    TextPictureCache& pictures = TextPictureCache::instance();
    Texture2D* drawn = pictures.find(key);
    if (!drawn) {
      // A label wholly outside the clip (a list's rows below its window)
      // waits for its picture until it could show; letters with nodes of
      // their own may stray from the box, so those labels never wait.
      const float m = std::max(_request.font.fontSize, 1.f) + static_cast<float>(std::max(0, _request.outlineWidth));
      if (!anyLetter &&
          !renderer.reaches(translated(world, -m, -m), Size(_contentSize.width + 2 * m, _contentSize.height + 2 * m)))
        return;
      drawn = renderTextTexture(_request, _layout, _textColor, _outlineColor);
      pictures.keep(key, drawn);
    }
    _renderedKey = key;
    _rendered = drawn;
    _letterFramesKey.clear();
  }
  Texture2D* tex = _rendered.get();
  if (!tex) return;
  const Color4B tint(getDisplayedColorCached(), alpha);
  const float o = static_cast<float>(std::max(0, _request.outlineWidth));
  const float texH = tex->getPixelsHigh();
  // A glyph's part of the texture: its cell grown by the outline.
  auto cellSource = [&](const GlyphBox& g) {
    return Rect(g.rect.origin.x - o, texH - g.rect.getMaxY() - o, g.rect.size.width + 2 * o,
                g.rect.size.height + 2 * o);
  };
  if (!anyLetter) {
    renderer.drawTexturedQuad(tex, Rect(0, 0, tex->getPixelsWide(), texH), false, world, tex->getContentSize(), tint,
                              false, false);
    return;
  }
  // Letters with a node of their own are drawn by it (with its own opacity,
  // colour and actions); the rest straight from the texture.
  const bool refreshFrames = _letterFramesKey != _renderedKey;
  for (std::size_t i = 0; i < _layout.glyphs.size(); ++i) {
    const GlyphBox& g = _layout.glyphs[i];
    Sprite* letter = letterNodeIfAny(static_cast<int>(i));
    const Rect src = cellSource(g);
    if (letter) {
      if (refreshFrames || !letter->getSpriteFrame() || letter->getSpriteFrame()->getTexture() != tex) {
        const Vec2 pos = letter->getPosition();
        SpriteFrame* f = g.visible ? SpriteFrame::create(tex, src, false, Vec2::ZERO, g.rect.size) : nullptr;
        letter->setSpriteFrame(f);
        letter->setContentSize(g.rect.size);
        letter->setPosition(pos);
      }
      continue;
    }
    if (!g.visible) continue;
    renderer.drawTexturedQuad(tex, src, false, translated(world, g.rect.origin.x - o, g.rect.origin.y - o),
                              src.size, tint, false, false);
  }
  _letterFramesKey = _renderedKey;
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha) {
  if (_text.empty() || _itemWidth <= 0 || _itemHeight <= 0) return;
  Texture2D* tex = charMapTexture(_charMapFile);
  if (!tex) return;
  const int cols = std::max(1, static_cast<int>(tex->getPixelsWide()) / _itemWidth);
  const int rows = std::max(1, static_cast<int>(tex->getPixelsHigh()) / _itemHeight);
  const Color4B tint(getDisplayedColorCached(), alpha);
  const Size cell(static_cast<float>(_itemWidth), static_cast<float>(_itemHeight));
  for (std::size_t i = 0; i < _text.size(); ++i) {
    const int idx = cellIndexAt(i);
    if (idx < 0 || idx >= cols * rows) continue;  // not in the map: a gap
    const Rect src(static_cast<float>((idx % cols) * _itemWidth), static_cast<float>((idx / cols) * _itemHeight),
                   cell.width, cell.height);
    const float x = static_cast<float>(i) * (cell.width + _kerning);
    renderer.drawTexturedQuad(tex, src, false, translated(world, x, 0), cell, tint, false, false);
  }
}

namespace {

// Where a sprite stencil's alpha passes the threshold, as bands of texel
// rows with the same runs, each run one rectangle (texels, top-left origin).
// Worked out once per picture and threshold.
const std::vector<Rect>& passingTexels(Texture2D* t, const Rect& fr, uint8_t cut) {
  static std::map<std::tuple<const Texture2D*, int, int, int, int, int>, std::vector<Rect>> cache;
  const int x0 = static_cast<int>(fr.origin.x), y0 = static_cast<int>(fr.origin.y);
  const int w = static_cast<int>(fr.size.width), h = static_cast<int>(fr.size.height);
  const auto key = std::make_tuple(t, x0, y0, w, h, static_cast<int>(cut));
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  std::vector<Rect> out;
  std::vector<std::pair<int, int>> prev, runs;
  int bandStart = 0;
  auto closeBand = [&](int endRow) {
    for (const auto& [a, b] : prev)
      out.emplace_back(static_cast<float>(a), static_cast<float>(bandStart), static_cast<float>(b - a),
                       static_cast<float>(endRow - bandStart));
  };
  for (int y = 0; y <= h; ++y) {
    runs.clear();
    if (y < h) {
      for (int x = 0; x < w;) {
        while (x < w && t->alphaAt(x0 + x, y0 + y) <= cut) ++x;
        const int a = x;
        while (x < w && t->alphaAt(x0 + x, y0 + y) > cut) ++x;
        if (x > a) runs.emplace_back(a, x);
      }
    }
    if (y == 0 || runs != prev) {
      if (y > 0) closeBand(y);
      prev = runs;
      bandStart = y;
    }
  }
  return cache.emplace(key, std::move(out)).first->second;
}

// The stencil's shape in its own space: the whole box, unless it is a
// sprite whose picture has parts below the alpha threshold.
std::vector<Rect> stencilShape(Node* stencil, float threshold) {
  const Size& s = stencil->getContentSize();
  std::vector<Rect> whole{Rect(0, 0, s.width, s.height)};
  auto* sprite = dynamic_cast<Sprite*>(stencil);
  if (!sprite || threshold >= 1 || !sprite->getSpriteFrame()) return whole;
  SpriteFrame* f = sprite->getSpriteFrame();
  Texture2D* t = f->getTexture();
  if (!t || !t->hasPixels() || f->isRotated()) return whole;
  const Rect& fr = f->getRect();
  const auto cut = static_cast<uint8_t>(std::clamp(threshold, 0.f, 1.f) * 255);
  const Size& orig = f->getOriginalSize();
  const float sx = orig.width > 0 ? s.width / orig.width : 1, sy = orig.height > 0 ? s.height / orig.height : 1;
  // Where the stored picture sits in the original (trimming), y up.
  const float ox = (orig.width - fr.size.width) / 2 + f->getOffset().x;
  const float oy = (orig.height - fr.size.height) / 2 + f->getOffset().y;
  std::vector<Rect> shape;
  for (const Rect& r : passingTexels(t, fr, cut)) {
    float x = (ox + r.origin.x) * sx;
    float y = (oy + fr.size.height - r.getMaxY()) * sy;
    const float w = r.size.width * sx, h = r.size.height * sy;
    if (sprite->isFlippedX()) x = s.width - x - w;
    if (sprite->isFlippedY()) y = s.height - y - h;
    shape.emplace_back(x, y, w, h);
  }
  return shape;
}

}  // namespace

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentWorld, uint8_t inheritedOpacity,
                         const Color3B& inheritedColor) {
  if (!isVisible()) return;
  if (!_stencil) {
    Node::visit(renderer, parentWorld, inheritedOpacity, inheritedColor);
    return;
  }
  const AffineTransform world = parentWorld.concat(getNodeToParentTransform());
  const AffineTransform st = world.concat(_stencil->getNodeToParentTransform());
  std::vector<Rect> shape = stencilShape(_stencil.get(), _alphaThreshold);
  if (st.b == 0 && st.c == 0) {
    // Upright: the shape maps band by band.
    for (Rect& r : shape) r = st.apply(r);
    renderer.pushClipRegion(shape, _inverted);
  } else {
    // Turned: the shape's bounding box.
    std::vector<Rect> turned;
    turned.reserve(shape.size());
    for (const Rect& r : shape) turned.push_back(st.apply(r));
    Rect box = turned.empty() ? Rect::ZERO : turned[0];
    for (const Rect& r : turned) {
      const float x0 = std::min(box.getMinX(), r.getMinX()), y0 = std::min(box.getMinY(), r.getMinY());
      const float x1 = std::max(box.getMaxX(), r.getMaxX()), y1 = std::max(box.getMaxY(), r.getMaxY());
      box = Rect(x0, y0, x1 - x0, y1 - y0);
    }
    renderer.pushClipRect(box, _inverted);
  }
  Node::visit(renderer, parentWorld, inheritedOpacity, inheritedColor);
  renderer.popClip();
}

}  // namespace eng
