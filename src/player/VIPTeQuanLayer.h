#pragma once

#include "engine/base/Geometry.h"
#include "src/ui/Screen.h"

// The VIP privileges panel: the player's VIP level and the experience to the
// next, and the privileges of every level 0 to 10, one page a level, paged
// by the arrows or by a swipe of more than 40 points anywhere.
class VIPTeQuanLayer : public ui::Popup {
 public:
  static VIPTeQuanLayer* createVIPTeQuanLayer();
  static VIPTeQuanLayer* create();
  int shownLevel() const { return _shown; }

 protected:
  bool prepare() override;
  void build() override;

 private:
  // Pages by `step` (+1 right, -1 left); a refusal toasts.
  void page(int step, bool swiped);

  int _shown = 0;
};
