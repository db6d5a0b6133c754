/*
 * Binds a tab's buttons through its own list area, which is borrowed and must outlive it.
 */
#include "src/draws/QiYuPart.h"

#include "src/draws/QiYuScene.h"
#include "src/ui/ScrollArea.h"

QiYuPart::QiYuPart(QiYuScene& owner, ui::ScrollArea& area) : ui::Part(owner), _owner(owner), _area(area) {}

eng::Node* QiYuPart::button(eng::Node* node, std::function<void()> action) {
  return _area.button(node, std::move(action));
}
