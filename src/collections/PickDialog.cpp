/*
 * Keeps the state of a dialog that switches between a page and a picking list: whether the list
 * shows, its scroll offset, the picked ids and whether a raise went ahead. The handlers change
 * that state first and then call rebuild, which redraws from it, so a change made after rebuild
 * would not show until the next one.
 */
#include "src/collections/PickDialog.h"

#include "src/ui/ScrollArea.h"

using namespace collections;

void PickDialog::showList(bool shown) {
  _listShown = shown;
  _listOffset = 0;
  rebuild();
}

void PickDialog::layList(int page, const char* title, const char* emptyText, PickListRows rows,
                         std::function<void(int)> put) {
  const bool picking = page >= 3;
  const PickButton button = picking ? PickButton::Select : page == 2 ? PickButton::Replace : PickButton::Equip;
  const PickListLook look{title, emptyText, button, _listOffset};
  // The callbacks outlive this call, so put is captured by copy; they also hold this, which ties
  // them to the dialog's life.
  layPickList(
      *this, root(), look, std::move(rows), _picked,
      [this, picking, put](int id) {
        if (!picking) return put(id);
        togglePicked(id);
      },
      [this, picking] {
        // Closed without a change the dialog leaves its opener as it was;
        // after a raise the opener must show the new stars or level.
        if (!picking) {
          if (_raisedOnce) return closeWithNotice();
          close();
          return;
        }
        showList(false);
      });
}

void PickDialog::togglePicked(int id) {
  if (toggleMaterial(_picked, id) == MaterialPick::Full) return alert("最多消耗5件材料");
  // A tap that ends a drag past an end finds the list springing back: the
  // new list starts where that spring-back ends.
  if (auto* list = dynamic_cast<ui::ScrollArea*>(findNamed("picklist"))) _listOffset = list->restingOffset();
  rebuild();
}

void PickDialog::completePicked(const std::vector<int>& candidates) {
  completeMaterials(_picked, candidates);
  // Earlier picks count too: the toast appears when nothing is picked even after the candidates
  // were added.
  if (_picked.empty()) return alert("没有可用的材料");
  rebuild();
}

void PickDialog::raised(Raise outcome, const char* raisedText, const char* gainedText, const char* notSaved) {
  switch (outcome) {
    case Raise::Raised:
      alert(raisedText);
      break;
    case Raise::GainedExp:
      alert(gainedText);
      break;
    case Raise::AtTop:
      return alert("已升至最高星级");
    case Raise::NoMaterials:
      return alert("请添加升星材料");
    case Raise::NotEnoughSilver:
      return alert("银两不足");
    case Raise::NoItem:
      return closeWithNotice();
    case Raise::NotSaved:
      return alertNotSaved(notSaved);
  }
  // Reached after Raised and GainedExp alone; the refusals return above and keep the pick for
  // another try.
  _picked.clear();
  _raisedOnce = true;
  rebuild();
}

UpgradePageActions PickDialog::pickerActions(std::function<std::vector<int>()> candidates,
                                             std::function<void()> becomeReplace) {
  UpgradePageActions a;
  a.close = [this] { closeWithNotice(); };
  a.replace = [this, becomeReplace] {
    // Must run before showList, which rebuilds at once.
    becomeReplace();
    showList(true);
  };
  a.addMaterial = [this] { showList(true); };
  // candidates is called at the tap, so the pick is completed from what it returns at that moment.
  a.oneClick = [this, candidates] { completePicked(candidates()); };
  return a;
}
