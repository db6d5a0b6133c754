#pragma once

// What a player must see, checked on the running scene: a node's rectangle
// on the screen, one rectangle inside another, and labels that stay inside
// the screen's width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace coltest {

inline eng::Rect worldRect(const eng::Node* n) {
  const eng::Size s = n->getContentSize();
  const eng::Vec2 a = n->convertToWorldSpace({0, 0}), b = n->convertToWorldSpace({s.width, s.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

inline bool within(const eng::Rect& inner, const eng::Rect& outer, float slack = 0.5f) {
  return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
         inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

inline bool shown(const eng::Node* n) {
  for (const eng::Node* p = n; p; p = p->getParent()) {
    if (!p->isVisible() || p->getScaleX() == 0 || p->getScaleY() == 0) return false;
  }
  return true;
}

// Every shown label with text lies inside the screen's width (and, unless
// it is scrolled out of view, its height).
inline void expectLabelsOnScreen(eng::Scene* scene, float width, float height) {
  const eng::Rect screen(0, 0, width, height);
  scene->walk([&](eng::Node* n) {
    auto* l = dynamic_cast<eng::Label*>(n);
    if (!l || l->getString().empty() || !shown(l)) return true;
    const eng::Rect r = worldRect(l);
    if (r.getMaxY() < 0 || r.getMinY() > height) return true;  // a row scrolled away
    EXPECT_TRUE(r.getMinX() >= -0.5f && r.getMaxX() <= width + 0.5f)
        << "\"" << l->getString() << "\" runs outside the screen: x " << r.getMinX() << ".." << r.getMaxX();
    return true;
  });
}

}  // namespace coltest
