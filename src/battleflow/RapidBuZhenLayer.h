#pragma once

// The quick formation: the line-up in use on the three-by-three grid, whose
// heads are dragged to rearrange it.  A head dropped on an empty position
// moves there, one dropped on another head swaps places with it; each drop
// is stored at once.  Close and confirm both end the dialog and announce it.

#include "engine/base/Geometry.h"
#include "src/ui/Screen.h"

class RapidBuZhenLayer : public ui::Popup {
 public:
  static RapidBuZhenLayer* createLayer();
  static RapidBuZhenLayer* create();

  // The grid position 1..9 whose drop box holds a point of the layer, or 0.
  int getZhenWeiByPos(const eng::Vec2& point) const;
  // Where the cell of a position stands.
  eng::Vec2 cellPoint(int position) const;

 protected:
  void build() override;

 private:
  void bindCell(eng::Node* cell);
  void drop(eng::Node* head, const eng::Vec2& at);
  void finish();

  eng::Node* _picked = nullptr;
  bool _dragging = false;
  eng::Vec2 _pickedFrom;
  eng::Vec2 _last;
};
