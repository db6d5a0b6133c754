#pragma once

#include <functional>
#include <vector>

#include "src/collections/CollectionReads.h"
#include "src/collections/PickList.h"
#include "src/collections/UpgradePage.h"
#include "src/ui/Screen.h"

// What the artifact and manual dialog and the fortune dialog share: the
// list that lies over a page to pick up to five materials (kept for the
// life of the dialog, and where the player scrolled it), and the answer to
// raising the worn one.
class PickDialog : public ui::Popup {
 protected:
  bool listShown() const { return _listShown; }
  float listOffset() const { return _listOffset; }
  const std::vector<int>& picked() const { return _picked; }

  // Whether the dialog opens on its list (set before the first build).
  void opensOnList(bool shown) { _listShown = shown; }
  // Lays the list over the page (from its top) or takes it away, and rebuilds.
  void showList(bool shown);
  // A row's check box: toggles the id (a sixth is refused with a toast) and
  // rebuilds the list where it was scrolled.
  void togglePicked(int id);
  // Lays the list page for `page` (ItemListPage): on pages 1 and 2 a row's
  // button calls `put` with its id and the close button closes the dialog;
  // on the pages beyond, rows are picked and the close button returns to the page.
  // Closing pages 1 and 2 posts the dialog's notice only after a raise.
  void layList(int page, const char* title, const char* emptyText, collections::PickListRows rows,
               std::function<void(int id)> put);
  // The one-click add: completes the pick from the candidates in order.
  void completePicked(const std::vector<int>& candidates);
  // Tells how a raise went; after one that went ahead the pick is used up.
  // `raised` and `gained` are its two success texts.
  void raised(collections::Raise outcome, const char* raisedText, const char* gainedText, const char* notSaved);
  // The page's actions that open the picker: its slots, the one-click add
  // (from `candidates`), and the replace button, which turns the dialog into
  // its replace list after `becomeReplace`.
  collections::UpgradePageActions pickerActions(std::function<std::vector<int>()> candidates,
                                                std::function<void()> becomeReplace);
  // After an action that consumed the picked materials.
  void picksUsed() { _picked.clear(); }
  // Closes with the dialog's notice.
  virtual void closeWithNotice() = 0;

 private:
  bool _listShown = false;
  float _listOffset = 0;
  std::vector<int> _picked;
  bool _raisedOnce = false;  // a raise went ahead while the dialog was open
};
