#pragma once

#include "src/heroes/XiaKePart.h"

// The hero screen's equipment tab: the four pieces, the artifact and manual
// slots, and the detail of the one chosen, which it keeps with its page.
class XiaKeEquipmentPart : public XiaKePart {
 public:
  using XiaKePart::XiaKePart;
  void build(eng::Node* into) override;
  // Strengthens every piece as far as the silver goes.
  void enhanceAll();
  // After the artifact or manual list closed on that kind: show its slot.
  void listClosed(int kind);

 private:
  void pieces();
  void pieceDetail();
  void wornSlots();
  void wornDetail();
  void enhanceOne();
  void gradeSelected(eng::Node* button);
  // The grade's gems along a board's top.
  void gems(eng::Node* board, int grade) const;

  eng::Node* _into = nullptr;
  // Piece 1..4, or 5 the artifact, 6 the manual; the pages of each.
  int _piece = 1, _equipmentPage = 1, _wornPage = 7;
  bool _materialsReady = false;
};
