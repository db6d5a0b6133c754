#pragma once

#include "src/draws/QiYuPart.h"

// The points shop tab: the points balance and the goods and hero fragments
// they exchange for; a hero's head opens its preview.
class QiYuPointsPart : public QiYuPart {
 public:
  using QiYuPart::QiYuPart;
  // The rows fly in: the tab has just been opened.
  void build(eng::Node* into) override;
  // The rows again where they stand (after an exchange).
  void refresh();

 private:
  void fill(bool slideIn);
  void exchange(int row);

  eng::Node* _into = nullptr;
};
