#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
}
namespace ui {
class Screen;
class ScrollArea;
}  // namespace ui

// The list page both item dialogs share: their frame, close button and
// title over a clipped list 700 points high of the unworn items, each row
// with an equip button or, when materials are being picked, a check box
// (up to five).
namespace collections {

struct PickListRow {
  int id = 0;                        // the row id the button carries as its tag
  std::function<eng::Node*()> icon;  // made when the row comes into view
  std::string name;
  int nameColour = 0;                // ItemColour
  // One line each, 25 apart (a single line wraps); made when the row comes into view.
  std::function<std::vector<std::string>()> effect;
};

// A list's rows, each described only when it comes into view: a list of
// hundreds describes the few it shows.
struct PickListRows {
  std::size_t count = 0;
  std::function<PickListRow(std::size_t n)> at;  // row n of count, from the top
};
// Rows described up front.
PickListRows describedRows(std::vector<PickListRow> rows);

enum class PickButton { Equip, Replace, Select };

struct PickListLook {
  const char* title;
  const char* emptyText;
  PickButton button;
  float offset = 0;  // where the list starts scrolled
};

// Lays the page into `into` and returns its list.
ui::ScrollArea* layPickList(ui::Screen& screen, eng::Node* into, const PickListLook& look,
                            PickListRows rows, const std::vector<int>& picked,
                            const std::function<void(int id)>& onRow, const std::function<void()>& onClose);

}  // namespace collections
