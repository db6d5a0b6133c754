#pragma once

#include "src/draws/QiYuShops.h"

// The essentials shop tab: goods for yuanbao, some with a daily allowance
// by VIP level; a good sold out for the day leads to the VIP panel.
class QiYuEssentialsPart : public QiYuShopPart {
 public:
  using QiYuShopPart::QiYuShopPart;

 private:
  void fill(eng::Node* into, bool slideIn) override;
  void buy(int row);
  void soldOut();
};
