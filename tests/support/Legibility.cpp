#include "tests/support/Legibility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace support {

namespace {

using eng::Rect;
using eng::Vec2;

// Below this displayed opacity a label is not read and a picture hides
// nothing; at or above the second a picture hides what it covers.
constexpr uint8_t kSeen = 30;
constexpr uint8_t kOpaque = 250;
// A translucent picture this opaque over the whole screen dims what lies
// beneath into the background of a pop-up.
constexpr uint8_t kDimming = 120;

Rect intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
  const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
  if (x1 <= x0 || y1 <= y0) return Rect(0, 0, 0, 0);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool empty(const Rect& r) { return r.size.width <= 0 || r.size.height <= 0; }

// One drawn thing, in drawing order.
struct Drawn {
  eng::Node* node = nullptr;
  bool text = false;
  std::vector<Rect> ink;   // a text's lines (world), already clipped
  // A text's glyphs, each as five points (its centre and its quarters'
  // centres, world), inside its clip.
  std::vector<std::array<Vec2, 5>> glyphs;
  Rect clip;               // where its clipping ancestors let it show
  eng::Node* clipper = nullptr;  // the nearest clipping ancestor (a list)
  bool cover = false;      // an opaque picture or colour layer
  bool shade = false;      // a translucent picture over the whole screen (a pop-up's dimmer)
};

std::string textOf(eng::Node* n) {
  if (auto* l = dynamic_cast<eng::Label*>(n)) return l->getString();
  if (auto* a = dynamic_cast<eng::LabelAtlas*>(n)) return a->getString();
  return "";
}

std::string nameOf(eng::Node* n) {
  std::string path;
  for (eng::Node* p = n; p && path.size() < 80; p = p->getParent()) {
    if (p->getName().empty()) continue;
    path = path.empty() ? p->getName() : p->getName() + "/" + path;
  }
  std::string text = textOf(n);
  std::replace(text.begin(), text.end(), '\n', ' ');
  return "'" + (path.empty() ? std::string("?") : path) + "' \"" + text + "\"";
}

bool insideLabel(eng::Node* n) {
  for (eng::Node* p = n->getParent(); p; p = p->getParent())
    if (dynamic_cast<eng::Label*>(p)) return true;
  return false;
}

bool isAncestor(eng::Node* a, eng::Node* b) {
  for (eng::Node* p = b->getParent(); p; p = p->getParent())
    if (p == a) return true;
  return false;
}

void addText(Drawn& d, eng::Node* n) {
  const eng::AffineTransform world = n->getNodeToWorldTransform();
  if (auto* l = dynamic_cast<eng::Label*>(n)) {
    const eng::TextLayout& layout = l->getLayout();
    std::vector<Rect> lines;
    for (const eng::GlyphBox& g : layout.glyphs) {
      if (!g.visible) continue;
      // The ink of a glyph: its cell less the line's leading.
      const float inset = g.rect.size.height * 0.15f;
      const Rect cell(g.rect.origin.x + 1, g.rect.origin.y + inset, std::max(0.f, g.rect.size.width - 2),
                      std::max(0.f, g.rect.size.height - 2 * inset));
      const Rect w = world.apply(cell);
      const float qx = w.size.width / 4, qy = w.size.height / 4;
      const Vec2 centre(w.getMidX(), w.getMidY());
      if (d.clip.containsPoint(centre))
        d.glyphs.push_back({centre, Vec2(centre.x - qx, centre.y - qy), Vec2(centre.x + qx, centre.y - qy),
                            Vec2(centre.x - qx, centre.y + qy), Vec2(centre.x + qx, centre.y + qy)});
      if (static_cast<std::size_t>(g.line) >= lines.size()) lines.resize(g.line + 1, Rect(0, 0, 0, 0));
      Rect& line = lines[g.line];
      if (empty(line)) {
        line = w;
      } else {
        const float x0 = std::min(line.getMinX(), w.getMinX()), y0 = std::min(line.getMinY(), w.getMinY());
        const float x1 = std::max(line.getMaxX(), w.getMaxX()), y1 = std::max(line.getMaxY(), w.getMaxY());
        line = Rect(x0, y0, x1 - x0, y1 - y0);
      }
    }
    for (const Rect& line : lines) {
      const Rect shown = intersection(line, d.clip);
      if (!empty(shown)) d.ink.push_back(shown);
    }
    return;
  }
  const eng::Size& s = n->getContentSize();
  const Rect shown = intersection(world.apply(Rect(0, 0, s.width, s.height)), d.clip);
  if (!empty(shown)) {
    d.ink.push_back(shown);
    const Vec2 c(shown.getMidX(), shown.getMidY());
    const float qx = shown.size.width / 4, qy = shown.size.height / 4;
    d.glyphs.push_back({c, Vec2(c.x - qx, c.y - qy), Vec2(c.x + qx, c.y - qy), Vec2(c.x - qx, c.y + qy),
                        Vec2(c.x + qx, c.y + qy)});
  }
}

// Whether the picture's opaque part lies under a world point.
bool hides(const Drawn& cover, const Vec2& at) {
  if (!cover.clip.containsPoint(at)) return false;
  eng::Node* n = cover.node;
  const Vec2 local = n->getWorldToNodeTransform().apply(at);
  const eng::Size& s = n->getContentSize();
  if (!(local.x >= 0 && local.y >= 0 && local.x < s.width && local.y < s.height)) return false;
  auto* sprite = dynamic_cast<eng::Sprite*>(n);
  if (!sprite) return true;  // an opaque colour layer
  eng::SpriteFrame* f = sprite->getSpriteFrame();
  eng::Texture2D* t = f ? f->getTexture() : nullptr;
  if (!t || !t->hasPixels() || f->isRotated()) return false;
  const Rect& r = f->getRect();
  const float u = sprite->isFlippedX() ? 1 - local.x / s.width : local.x / s.width;
  const float v = sprite->isFlippedY() ? local.y / s.height : 1 - local.y / s.height;
  return t->alphaAt(static_cast<int>(r.origin.x + u * r.size.width), static_cast<int>(r.origin.y + v * r.size.height)) >=
         kOpaque;
}

class Collector {
 public:
  explicit Collector(const eng::Size& screen) : _screen(0, 0, screen.width, screen.height) {}

  void visit(eng::Node* n, Rect clip, eng::Node* clipper) {
    if (!n->isVisible() || !n->hasInvertibleWorldTransform()) return;
    if (auto* c = dynamic_cast<eng::ClippingNode*>(n); c && c->getStencil() && !c->isInverted()) {
      clip = intersection(clip, c->getStencilWorldRect());
      clipper = c;
    }
    // The engine's own order: children below z 0, the node, the rest.
    n->walk([n](eng::Node* m) { return m == n; });
    const std::vector<eng::Node*>& children = n->getChildrenInOrder();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], clip, clipper);
    self(n, clip, clipper);
    for (; i < children.size(); ++i) visit(children[i], clip, clipper);
  }

  std::vector<Drawn> drawn;

 private:
  void self(eng::Node* n, const Rect& clip, eng::Node* clipper) {
    if (empty(clip)) return;
    const uint8_t opacity = n->getDisplayedOpacity();
    Drawn d;
    d.node = n;
    d.clip = clip;
    d.clipper = clipper;
    const bool label = dynamic_cast<eng::Label*>(n) || dynamic_cast<eng::LabelAtlas*>(n);
    if (label) {
      if (opacity < kSeen || textOf(n).empty()) return;
      d.text = true;
      addText(d, n);
      if (d.ink.empty()) return;
    } else if (dynamic_cast<eng::LayerColor*>(n) || dynamic_cast<eng::Sprite*>(n)) {
      if (insideLabel(n)) return;
      if (dynamic_cast<eng::Sprite*>(n) && !static_cast<eng::Sprite*>(n)->getSpriteFrame()) return;
      const eng::Size& s = n->getContentSize();
      const Rect box = n->getNodeToWorldTransform().apply(Rect(0, 0, s.width, s.height));
      const bool whole = box.getMinX() <= _screen.getMinX() + 1 && box.getMinY() <= _screen.getMinY() + 1 &&
                         box.getMaxX() >= _screen.getMaxX() - 1 && box.getMaxY() >= _screen.getMaxY() - 1;
      if (opacity >= kOpaque) {
        d.cover = true;
      } else if (whole && opacity >= kDimming) {
        d.shade = true;
      } else {
        return;
      }
    } else {
      return;
    }
    drawn.push_back(std::move(d));
  }

  Rect _screen;
};

}  // namespace

std::vector<LegibilityFinding> legibilityFindings(eng::Node* root, const eng::Size& screen) {
  std::vector<LegibilityFinding> out;
  if (!root) return out;
  Collector c(screen);
  // Whatever lies beyond the screen is not seen at all; a label cut by the
  // screen's edge is.
  c.visit(root, Rect(-10000, -10000, 20000 + screen.width, 20000 + screen.height), nullptr);
  const Rect screenRect(0, 0, screen.width, screen.height);
  // Covered glyphs first: a label wholly under a later opaque picture (the
  // screen beneath a pop-up) is not seen at all; one partly under it is cut.
  std::vector<const Drawn*> texts;
  std::vector<std::size_t> order;  // each text's place in the drawing
  for (std::size_t i = 0; i < c.drawn.size(); ++i) {
    const Drawn& t = c.drawn[i];
    if (!t.text) continue;
    std::size_t hidden = 0;
    const Drawn* by = nullptr;
    for (const auto& glyph : t.glyphs) {
      for (std::size_t j = i + 1; j < c.drawn.size(); ++j) {
        const Drawn& p = c.drawn[j];
        if (!p.cover || isAncestor(t.node, p.node)) continue;
        // A list's rows scrolled off the screen are not read.
        if (t.clipper && p.clipper != t.clipper) {
          const Vec2& at = glyph[0];
          if (!(at.x >= 0 && at.y >= 0 && at.x <= screen.width && at.y <= screen.height)) continue;
        }
        // Only what the glyph's clip lets show can be hidden: a row cut by its
        // list's window is not covered by what lies beyond that edge, but a
        // window that runs under a bar shows rows beneath it.
        const auto shown =
            std::count_if(glyph.begin(), glyph.end(), [&](const Vec2& at) { return t.clip.containsPoint(at); });
        const auto points = std::count_if(glyph.begin(), glyph.end(),
                                          [&](const Vec2& at) { return t.clip.containsPoint(at) && hides(p, at); });
        if (points < std::min<std::ptrdiff_t>(3, shown)) continue;
        by = by ? by : &p;
        ++hidden;
        break;
      }
    }
    if (!t.glyphs.empty() && hidden == t.glyphs.size()) continue;
    // Beneath a pop-up's dimmer, the pop-up's own parts may cut a label.
    const bool dimmed = std::any_of(c.drawn.begin() + static_cast<std::ptrdiff_t>(i) + 1, c.drawn.end(),
                                    [](const Drawn& p) { return p.shade; });
    if (hidden > 0 && by && !dimmed) {
      auto* sprite = dynamic_cast<eng::Sprite*>(by->node);
      const std::string picture = sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->getTexture()
                                      ? sprite->getSpriteFrame()->getTexture()->getName()
                                      : "a colour layer";
      out.push_back({LegibilityFinding::Kind::Covered,
                     nameOf(t.node) + " is partly covered by " +
                         (by->node->getName().empty() ? "" : "'" + by->node->getName() + "' ") + picture});
    }
    bool seen = false, off = false;
    for (const Rect& r : t.ink) {
      seen = seen || !empty(intersection(r, screenRect));
      off = off || r.getMinX() < -1 || r.getMinY() < -1 || r.getMaxX() > screen.width + 1 ||
            r.getMaxY() > screen.height + 1;
    }
    if (!seen) continue;  // scrolled or placed away
    texts.push_back(&t);
    order.push_back(i);
    // A list's rows scroll past its ends; anything else stays on the screen.
    if (off && !t.clipper)
      out.push_back({LegibilityFinding::Kind::OffScreen, nameOf(t.node) + " runs past the screen's edge"});
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      eng::Node *a = texts[i]->node, *b = texts[j]->node;
      if (isAncestor(a, b) || isAncestor(b, a)) continue;
      // A shadow or a second pass of the same words is one text.
      if (textOf(a) == textOf(b) && a->getParent() == b->getParent()) continue;
      // Where a picture drawn between the two hides the first, the second
      // lies on that picture: no overlap there.
      auto plated = [&](const Rect& both) {
        const Vec2 m(both.getMidX(), both.getMidY());
        const float qx = both.size.width / 4, qy = both.size.height / 4;
        const Vec2 points[] = {m, {m.x - qx, m.y - qy}, {m.x + qx, m.y - qy}, {m.x - qx, m.y + qy}, {m.x + qx, m.y + qy}};
        for (std::size_t k = order[i] + 1; k < order[j]; ++k) {
          const Drawn& p = c.drawn[k];
          if (!p.cover) continue;
          if (std::count_if(std::begin(points), std::end(points), [&](const Vec2& at) { return hides(p, at); }) >= 3)
            return true;
        }
        return false;
      };
      bool overlap = false;
      for (const Rect& ra : texts[i]->ink)
        for (const Rect& rb : texts[j]->ink) {
          const Rect both = intersection(ra, rb);
          overlap = overlap || (both.size.width > 3 && both.size.height > 3 && !plated(both));
        }
      if (overlap) out.push_back({LegibilityFinding::Kind::Overlap, nameOf(a) + " overlaps " + nameOf(b)});
    }
  }
  return out;
}

std::string describe(const std::vector<LegibilityFinding>& findings) {
  std::ostringstream s;
  for (const LegibilityFinding& f : findings) s << "  " << f.what << "\n";
  return s.str();
}

}  // namespace support
