/*
 * Lays the framed, scrolling list from which an item is put on or materials are ticked.
 * layPickList places the frame, sizes the scroll area and registers a builder per row; a builder
 * fetches its row by index, looks up whether it is picked and has layRow draw it. The rows' data,
 * the picks and the callback live in one shared, constant block that the builders hold, so a
 * change of the picks shows after a new layPickList call.
 */
#include "src/collections/PickList.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/collections/CollectionLook.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/Screen.h"

namespace collections {

namespace {

using namespace ui;

constexpr float kRowStep = 140;
// Measured from the screen's bottom, the window spans 190 to 890.
constexpr float kWindowBottom = 190, kWindowHeight = 700;
constexpr float kFirstRowFromTop = 320;  // the first row's centre below the screen's top

// clang-format off
const Element kFrame[] = {
    // key      parent  look                                           at                      anchor   depth button
    {"frame",  "root", pic("buzhendi.png"),                           {kHalf, kHalf},         kCentre, 2},
    {"close",  "root", pic("guanbi.png"),                             {px(592), fromEnd(170)}, kCentre, 101, "listclosebutton"},
    {"title",  "root", outlined(36, kWhite, kBlack, 3),               {kHalf, fromEnd(185)},  kCentre, 101, "listtitle"},
};
// clang-format on

const char* buttonName(PickButton b) {
  return b == PickButton::Equip ? "listzhuangbeibutton" : b == PickButton::Replace ? "listgenghuanbutton"
                                                                                     : "listxuanzebutton";
}

void layRow(ScrollArea& list, eng::Node* holder, const PickListRow& r, float centreY, PickButton mode, bool marked,
            const std::function<void(int)>& onRow) {
  const eng::Size v = list.getContentSize();
  eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("listitemback.png");
  back->setName("listrow");
  back->setTag(r.id);
  back->setPosition(v.width / 2, centreY);
  holder->addChild(back, 3);
  const eng::Size b = back->getContentSize();
  eng::Node* icon = r.icon();
  icon->setPosition(70, b.height / 2);
  back->addChild(icon, 2);
  eng::Label* name = label(r.name, 30);
  name->setName("listrowname");
  name->setTextColor(GameDataHelper::getZhuangBeiMiJiNameColor(r.nameColour));
  name->setAnchorPoint(kLeftMiddle);
  name->setPosition(140, b.height - 35);
  back->addChild(name, 2);
  const std::vector<std::string> effect = r.effect ? r.effect() : std::vector<std::string>();
  for (size_t k = 0; k < effect.size(); ++k) {
    eng::Label* line = label(effect[k], 20);
    line->setName("listroweffect");
    line->setAnchorPoint(effect.size() == 1 ? kTopLeft : kLeftMiddle);
    if (effect.size() == 1) line->setWidth(b.width - 270);
    line->setPosition(140, b.height / 2 - 25.f * k);
    back->addChild(line, 2);
  }
  const eng::Vec2 at(b.width - 60, b.height / 2);
  if (mode == PickButton::Select) {
    eng::Sprite* box = eng::Sprite::createWithSpriteFrameName("selectboard.png");
    box->setName("listxuanzebutton");
    box->setTag(r.id);
    box->setScale(0.6f);
    box->setPosition(at);
    back->addChild(box, 2);
    if (marked) {
      eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName("selectmark.png");
      mark->setName("listselectmark");
      // The mark is a child of the box: its position uses the box's unscaled size, and it shrinks
      // by the same 0.6.
      mark->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
      box->addChild(mark, 3);
    }
    // The id is copied, because r refers to a local of the row's builder and is gone by the time
    // of a tap.
    list.button(box, [onRow, id = r.id] { onRow(id); });
    return;
  }
  eng::Sprite* button = eng::Sprite::createWithSpriteFrameName("shangzhenbtn.png");
  button->setName(buttonName(mode));
  button->setTag(r.id);
  button->setPosition(at);
  // The button ends 60 points from the row's edge on each side of its centre.
  if (button->getContentSize().width > 110) button->setScale(110 / button->getContentSize().width);
  back->addChild(button, 2);
  eng::Label* caption = outlinedLabel("装备", 26, kRowCaption, 3, kCaptionOutline);
  // Measured in the button's own unscaled size, so a button 160 wide, scaled to 0.6875, keeps its
  // caption centred.
  caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
  button->addChild(caption, 1);
  list.button(button, [onRow, id = r.id] { onRow(id); });
}

}  // namespace

PickListRows describedRows(std::vector<PickListRow> rows) {
  // One shared vector serves the function and its copies, so passing PickListRows on does not copy
  // the rows; at(n) copies out a single row.
  const auto all = std::make_shared<const std::vector<PickListRow>>(std::move(rows));
  return {all->size(), [all](std::size_t n) { return (*all)[n]; }};
}

ScrollArea* layPickList(Screen& screen, eng::Node* into, const PickListLook& look, PickListRows rows,
                        const std::vector<int>& picked, const std::function<void(int)>& onRow,
                        const std::function<void()>& onClose) {
  const eng::Size v = screen.visibleSize();
  const Laid laid = lay(into, kFrame, v);
  laid.text("title", look.title);
  screen.onTap(laid["close"], onClose);
  ScrollSpec spec;
  spec.taps = TapPolicy::EndInsideTaps;  // a drag that ends on the button it began on still taps it
  spec.clip = true;
  ScrollArea* list = ScrollArea::create(screen, {0, kWindowBottom, v.width, kWindowHeight}, spec);
  list->setName("picklist");
  // Ten rows give 1400 + 150 - 700 = 850 points of scrolling. The count is read here before rows
  // is moved from below.
  list->setLimit(kRowStep * static_cast<float>(rows.count) + 150 - kWindowHeight);
  into->addChild(list, 10);
  // Turns the distance from the screen's top into a height within the window: on a screen 1136
  // high, 1136 - 320 - 190 = 626, and the next rows lie at 486 and 346.
  const float firstCentre = v.height - kFirstRowFromTop - kWindowBottom;
  // Shared by the rows' builds rather than copied into each: a list of hundreds.
  struct Shared {
    PickListRows rows;
    std::vector<int> picked;
    std::function<void(int)> onRow;
    PickButton mode;
  };
  // picked and onRow are copied, so the caller may change its own list, as a toggle does, while
  // these rows stand. rows is moved from, which is why the code below reads all->rows.
  const auto all = std::make_shared<const Shared>(Shared{std::move(rows), picked, onRow, look.button});
  for (size_t n = 0; n < all->rows.count; ++n) {
    const float centre = firstCentre - kRowStep * static_cast<float>(n);
    list->addRow({0, centre - kRowStep / 2, v.width, kRowStep}, [&list = *list, all, n, centre](eng::Node* holder) {
      const PickListRow r = all->rows.at(n);
      const bool marked = std::find(all->picked.begin(), all->picked.end(), r.id) != all->picked.end();
      layRow(list, holder, r, centre, all->mode, marked, all->onRow);
    });
  }
  if (all->rows.count == 0) {
    eng::Label* hint = label(look.emptyText, 26, kYellow);
    hint->setName("listemptyhint");
    hint->setPosition(v.width / 2, v.height / 2 - kWindowBottom);
    list->content()->addChild(hint, 3);
  }
  // Comes after setLimit, whose limit it needs: a kept offset of 900 against a limit of 850 lands
  // at 850.
  list->scrollTo(std::clamp(look.offset, 0.f, list->limit()));
  return list;
}

}  // namespace collections
