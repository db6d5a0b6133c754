/*
 * Provides the scroll list, row frame and labels that the bag's tabs are put together from. A tab
 * first makes its list, then adds rows by index, and last sets the limit from the number of rows.
 * Each row is built in a callback given to the list, which draws the common parts and then hands
 * the row picture to the tab's own fill function.
 */
#include "src/collections/BagRows.h"

#include <algorithm>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/collections/CollectionLook.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/Screen.h"

namespace collections {

namespace {
constexpr float kUnderTabs = 130;  // the separator under the tab bar
// Set by bagList and looked up by bagListIn, so both must use this name.
constexpr const char* kListName = "bagList";
}  // namespace

ui::ScrollArea* bagList(ui::Screen& screen, eng::Node* into) {
  const eng::Size v = screen.visibleSize();
  ui::ScrollSpec spec;
  spec.taps = ui::TapPolicy::EndInsideTaps;
  ui::ScrollArea* list = ui::ScrollArea::create(screen, {0, 0, v.width, v.height - kUnderTabs}, spec);
  list->setName(kListName);
  into->addChild(list);
  return list;
}

ui::ScrollArea* bagListIn(const eng::Node* into) {
  // The cast gives null both for a missing child and for a child of another type.
  return dynamic_cast<ui::ScrollArea*>(into->getChildByName(kListName));
}

void addBagRow(ui::ScrollArea& list, int k, float firstTop, int delay, const char* button, int tag,
               std::function<void()> onGet, std::function<void(eng::Sprite*)> fill) {
  const float w = list.getContentSize().width;
  const float top = firstTop - kBagRowStep * static_cast<float>(k);
  // With firstTop 1000, row 2 has its top at 660 and its area runs from 490 to 660. The callback
  // runs later, so it copies its values, but `button` is copied as a bare pointer and its text
  // must outlive the list; the tabs pass literals.
  list.addRow({0, top - kBagRowStep, w, kBagRowStep}, [&list, w, top, delay, button, tag, onGet, fill](eng::Node* holder) {
    eng::Sprite* row = eng::Sprite::createWithSpriteFrameName("skilldikuang.png");
    row->setName("bagrow");
    row->setAnchorPoint(ui::kTopMiddle);
    row->setPosition(-w / 2, top);
    holder->addChild(row);
    // The row starts centred at -w/2, left of the list, and slides to the middle in 0.2 s. A delay
    // of 5 holds it back for 0.1 s first.
    row->runAction(eng::Sequence::create(eng::DelayTime::create(0.02f * static_cast<float>(delay)),
                                         eng::MoveTo::create(0.2f, {w / 2, top})));
    const eng::Size r = row->getContentSize();
    eng::Sprite* get = eng::Sprite::createWithSpriteFrameName("tongyongbutton1.png");
    get->setName(button);
    get->setTag(tag);
    get->setPosition(r.width - 60, r.height / 2);
    row->addChild(get, 2);
    eng::Label* caption = ui::outlinedLabel("获取", 26, kRowCaption, 3, kCaptionOutline);
    caption->setPosition(get->getContentSize().width / 2, get->getContentSize().height / 2);
    get->addChild(caption, 1);
    list.button(get, onGet);
    fill(row);
  });
}

void setBagLimit(ui::ScrollArea& list, int rows, float c) {
  // Never below 0, so a short or empty list has no range. The tabs' `c` and the offset of their
  // first row add up to 850 each time (150 + 700, 200 + 650, 250 + 600), which keeps the last
  // row's resting height equal; change the two together.
  list.setLimit(std::max(0.f, static_cast<float>(rows - 1) * kBagRowStep - c));
}

// Returned without parent or position, which the caller must give it; bagName and bagEffect add
// their labels to the row themselves.
eng::Label* bagCount(int count) {
  eng::Label* l = ui::outlinedLabel("x" + std::to_string(count), 28, kGreen);
  l->setName("bagcount");
  return l;
}

eng::Label* bagName(eng::Node* row, const std::string& text, float y) {
  eng::Label* l = ui::label(text, 30);
  l->setName("bagname");
  l->setAnchorPoint(ui::kLeftMiddle);
  l->setPosition(140, y);
  row->addChild(l, 2);
  return l;
}

void bagEffect(eng::Node* row, const std::string& text, float y, bool topLeft) {
  eng::Label* l = ui::label(text, 20);
  l->setName("bageffect");
  l->setAnchorPoint(topLeft ? ui::kTopLeft : ui::kLeftMiddle);
  l->setWidth(320);
  l->setPosition(140, y);
  row->addChild(l, 2);
}

}  // namespace collections
