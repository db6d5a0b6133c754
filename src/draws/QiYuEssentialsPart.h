#pragma once

#include "src/draws/QiYuPart.h"

// The essentials shop tab: goods for yuanbao, some with a daily allowance
// by VIP level; a good sold out for the day leads to the VIP panel.
class QiYuEssentialsPart : public QiYuPart {
 public:
  using QiYuPart::QiYuPart;
  // The rows fly in: the tab has just been opened.
  void build(eng::Node* into) override;
  // The rows again where they stand (after a purchase).
  void refresh();

 private:
  void fill(bool slideIn);
  void buy(int row);
  void soldOut();

  eng::Node* _into = nullptr;
};
