#pragma once

#include "src/draws/QiYuPart.h"

// The draw tab: the pool preview, the three draw cards with their prices
// and counts, and the free draw's countdown, which it rebuilds once a
// second while it waits.
class QiYuDrawPart : public QiYuPart {
 public:
  using QiYuPart::QiYuPart;
  void build(eng::Node* into) override;

  // The frame clock while the tab shows.
  void tick(float dt);
  // Whether the last build drew the free draw's red dot.
  bool dotShown() const { return _dotShown; }
  // The guide's tap in its draw step: the guided first draw.
  void guideTapped();

 private:
  void startQiYu(int drawKind);

  eng::Node* _into = nullptr;
  float _secondTimer = 0;
  bool _countdown = false;
  bool _dotShown = false;
};
