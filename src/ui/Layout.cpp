/*
 * Turns tables of layout rows into a node tree and keeps the built nodes by key. Each row is made
 * from its look, placed relative to its parent's extent, attached, and only then entered in the
 * Laid, so a row can name as parent just the root or a row before it. The label helpers here serve
 * both the tables and code that builds nodes by hand.
 */
#include "src/ui/Layout.h"

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace ui {

// Looks up without inserting, so asking for an unknown key gives null and leaves the map as it
// was.
eng::Node* Laid::operator[](const std::string& key) const {
  auto it = _nodes.find(key);
  return it == _nodes.end() ? nullptr : it->second;
}

// Null both for an unknown key and for a node that is not a label.
eng::Label* Laid::label(const std::string& key) const { return dynamic_cast<eng::Label*>((*this)[key]); }

eng::Sprite* Laid::sprite(const std::string& key) const { return dynamic_cast<eng::Sprite*>((*this)[key]); }

// The root is the caller's node and may carry any name, so it is left out. The result follows key
// order, not the order of the rows.
std::vector<eng::Node*> Laid::named(const std::string& name) const {
  std::vector<eng::Node*> out;
  for (const auto& [key, node] : _nodes)
    if (key != "root" && node->getName() == name) out.push_back(node);
  return out;
}

void Laid::text(const std::string& key, const std::string& value) const {
  if (eng::Label* l = label(key)) {
    l->setString(value);
  } else {
    eng::logTagged(eng::LogLevel::Error, "ui", "layout has no text element %s", key.c_str());
  }
}

eng::Label* label(const std::string& text, float size, eng::Color3B color) {
  eng::Label* l = eng::Label::createWithTTF(text, kFont, size);
  l->setTextColor(eng::Color4B(color.r, color.g, color.b, 255));
  return l;
}

void shrinkToHeight(eng::Label* label, float height, float smallest) {
  // The height is measured again before each step. From size 28 with a smallest of 18 it tries 26,
  // 24, 22, 20 and 18; at 18 it stops even if the text is still too tall.
  for (float size = label->getSystemFontSize() - 2; label->getContentSize().height > height && size >= smallest;
       size -= 2)
    label->setSystemFontSize(size);
}

eng::Label* outlinedLabel(const std::string& text, float size, eng::Color3B color, int width, eng::Color3B outline) {
  eng::Label* l = label(text, size, color);
  l->enableOutline(eng::Color4B(outline.r, outline.g, outline.b, 255), width);
  return l;
}

eng::Node* make(const Look& look) {
  switch (look.kind) {
    case Look::Picture:
      return eng::Sprite::createWithSpriteFrameName(look.name);
    case Look::Text: {
      eng::Label* l = label(look.name, look.fontSize, look.color);
      if (look.outlineWidth > 0)
        l->enableOutline(eng::Color4B(look.outline.r, look.outline.g, look.outline.b, 255), look.outlineWidth);
      if (look.lineWidth > 0) l->setMaxLineWidth(look.lineWidth);
      return l;
    }
    case Look::Group:
      break;
  }
  return eng::Node::create();
}

void layMore(Laid& laid, const Element* rows, size_t count, const eng::Size& visible) {
  for (size_t i = 0; i < count; ++i) {
    const Element& e = rows[i];
    eng::Node* parent = laid[e.parent];
    if (!parent) {
      eng::logTagged(eng::LogLevel::Error, "ui", "layout row %s names an unknown parent %s", e.key, e.parent);
      parent = laid["root"];
    }
    // Nodes without a size of their own (the root, groups) place their
    // children on the visible screen.
    const eng::Size own = parent->getContentSize();
    // With a parent 200 wide, a fraction of 0.5 and an offset of 10 give x = 110.
    const eng::Size extent = (own.width > 0 || own.height > 0) ? own : visible;
    eng::Node* node = make(e.look);
    node->setName(e.button ? e.button : e.key);
    node->setAnchorPoint(e.anchor);
    node->setPosition(e.at.x.fraction * extent.width + e.at.x.offset,
                      e.at.y.fraction * extent.height + e.at.y.offset);
    parent->addChild(node, e.depth);
    laid.add(e.key, node);
  }
}

Laid lay(eng::Node* root, const Element* rows, size_t count, const eng::Size& visible) {
  Laid laid;
  // The root must be entered before any row is built, since rows look it up as parent and as
  // fallback.
  laid.add("root", root);
  layMore(laid, rows, count, visible);
  return laid;
}

}  // namespace ui
