#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "src/draws/QiYuPart.h"

namespace eng {
class Node;
}

// What the two shop tabs of the draw screen share: a board per row, one
// under the other, with its picture, title, description and buy button.
namespace qiyushop {

struct RowText {
  std::string title;
  std::string picture;  // none: the frame stays empty
  std::string description;
  const char* button;   // the buy button's node name; its tag is the row
  const char* caption;
};

// Row i's board on `list`, its top middle `step` times i below `first`.
// A board that slides in flies from the left after the ones above it.
eng::Node* shopRow(eng::Node* list, const eng::Size& visible, int i, eng::Vec2 first, const RowText& row,
                   bool slideIn);

}  // namespace qiyushop

// A shop tab: its rows fly in when the tab opens and are drawn again where
// they stand after a purchase.
class QiYuShopPart : public QiYuPart {
 public:
  using QiYuPart::QiYuPart;
  void build(eng::Node* into) override;
  void refresh();

 protected:
  // Lays the tab's rows into `into`, which is empty.
  virtual void fill(eng::Node* into, bool slideIn) = 0;

 private:
  void draw(bool slideIn);

  eng::Node* _into = nullptr;
};
