#include "src/ui/Bars.h"

#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Screen.h"
#include "src/ui/TopInfoMoreLayer.h"
#include "src/ui/TopInfoSimpleLayer.h"

namespace ui {

namespace {

// The tags the bars carry on the screen layer, so a second call finds them.
constexpr int kTopBarTag = 7701;
constexpr int kBottomBarTag = 7702;

void replace(Screen& screen, eng::Node* bar, int tag, int depth) {
  screen.removeChildByTag(tag);
  if (!bar) return;
  bar->setTag(tag);
  screen.addChild(bar, depth);
}

}  // namespace

void addBars(Screen& screen, int page, TopBar top, int bottomDepth) {
  eng::Node* topBar = nullptr;
  if (top == TopBar::Simple) topBar = TopInfoSimpleLayer::createTopInfoSimpleLayer();
  if (top == TopBar::More) topBar = TopInfoMoreLayer::createTopInfoMoreLayer();
  replace(screen, topBar, kTopBarTag, Depth::kBars);
  replace(screen, BottomMenuLayer::createBottomMenuLayer(page), kBottomBarTag, bottomDepth);
}

}  // namespace ui
