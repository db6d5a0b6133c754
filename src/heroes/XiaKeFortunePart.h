#pragma once

#include "src/heroes/XiaKePart.h"

// The hero screen's fortune tab: the eight slots, the upgrade and seek
// pages, and the worn fortune chosen, which it keeps across rebuilds.
class XiaKeFortunePart : public XiaKePart {
 public:
  explicit XiaKeFortunePart(XiaKeDetailScene& owner);
  void build(eng::Node* into) override;
  // After the fortune list closed: back to the upgrade page, and no slot
  // chosen when the chosen one was emptied.
  void listClosed();

 private:
  eng::Node* _into = nullptr;
  int _page = 9;  // 9 upgrade, 10 seek
  int _slot = 0;  // the slot chosen, 0 none
};
