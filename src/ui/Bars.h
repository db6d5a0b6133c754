#pragma once

#include "src/ui/BottomMenuLayer.h"  // the pages (BottomPage)
#include "src/ui/Depths.h"

namespace ui {

class Screen;

// Which top bar a page shows.
enum class TopBar {
  None,    // the bottom menu alone
  Simple,  // stamina, silver and gold
  More,    // the home hub's bar with the player's name and level
};

// Lays the top bar and the bottom menu of `page` (BottomPage) on the screen
// layer itself, above its root, at `depth` (the home hub's bottom menu lies
// one above the others).  Bars it laid before are taken away first, so a
// screen may call it from build() and rebuild() at will.
void addBars(Screen& screen, int page, TopBar top = TopBar::Simple, int bottomDepth = Depth::kBars);

}  // namespace ui
