#pragma once

#include "src/draws/QiYuShops.h"

// The points shop tab: the points balance and the goods and hero fragments
// they exchange for; a hero's head opens its preview.
class QiYuPointsPart : public QiYuShopPart {
 public:
  using QiYuShopPart::QiYuShopPart;

 private:
  void fill(eng::Node* into, bool slideIn) override;
  void exchange(int row);
};
