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
#include "host/headless/HeadlessHost.h"
#include "src/ui/ScrollArea.h"
#include "tests/support/Touches.h"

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

// The item dialogs' picker: a drag of the list by `by` points (first
// scrolled by `first`) that starts on the check box of the top row in the
// list's window ends on that box, so by the list's rule it ticks the box and
// the list is laid again.  Returns where the new list rests once settled.
inline float pickerRestAfterDragFromBox(eng::headless::HeadlessHost& host, float first, float by) {
  host.drag({320, 300}, {320, 300 + first}, 10);
  host.stepSeconds(0.5f);
  auto* list = dynamic_cast<ui::ScrollArea*>(host.find("picklist"));
  EXPECT_NE(list, nullptr);
  if (!list) return -1;
  const eng::Rect window = worldRect(list);
  eng::Vec2 at(0, -1);
  for (eng::Node* box : host.findAll("listxuanzebutton")) {
    const eng::Vec2 c = eng::headless::HeadlessHost::worldCentre(box);
    if (window.containsPoint(c) && c.y > at.y) at = c;
  }
  EXPECT_GT(at.y, 0) << "a check box in the window";
  host.drag(at, {at.x, at.y + by}, 10);
  host.stepSeconds(0.5f);
  EXPECT_NE(host.find("listselectmark"), nullptr) << "the drag ended on the box it began on: a tick";
  list = dynamic_cast<ui::ScrollArea*>(host.find("picklist"));
  return list ? list->offset() : -1;
}

inline std::string labelText(const eng::headless::HeadlessHost& host, const char* name) {
  const auto* l = dynamic_cast<const eng::Label*>(host.find(name));
  return l ? l->getString() : "";
}

// The upgrade page of a worn item with materials to spare, its buttons
// pressed one of the ways a finger does: a material slot opens the picker,
// the one-click add fills the bar from `before` to `after`, then the action
// and the close.  Slid off, each does nothing: the picker stays shut, the
// bar stays, and, the materials then added by a plain tap, the action and
// the close still do nothing.  The caller checks the item and the silver.
inline void pressUpgradePage(eng::headless::HeadlessHost& host, std::size_t way, const std::string& before,
                             const std::string& after) {
  const bool acts = way != support::kSlidOff;
  support::press(host, host.find("sxcailiaoaddbutton", 2), way, {0, 120});
  host.step();
  EXPECT_EQ(host.find("picklist") != nullptr, acts) << "a material slot opens the picker";
  if (acts) {
    EXPECT_TRUE(host.tap("listclosebutton"));
  }
  host.step();
  support::press(host, host.find("sxyijiantianjiabutton"), way, {-250, 0});
  EXPECT_EQ(labelText(host, "sxbartext"), acts ? after : before);
  if (!acts) {
    EXPECT_TRUE(host.tap("sxyijiantianjiabutton"));
  }
  support::press(host, host.find("sxshengxingbutton"), way, {-250, 0});
  support::press(host, host.find("sxclosebutton"), way, {-250, 0});
}

}  // namespace coltest
