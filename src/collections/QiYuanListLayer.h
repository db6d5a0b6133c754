#pragma once

// The fortune dialog: fill or change one of a hero's eight fortune slots
// from the list of unworn fortunes (pages 1 and 2), or upgrade the fortune
// in it by consuming others (page 3), the list serving as the picker.

#include <vector>

#include "src/collections/PickDialog.h"

// ItemListPage (1 to 3), the hero's card id and the slot (1 to 8).
extern int currentqypagestatus;
extern int currentqycardid;
extern int currentqyqiyuanpos;
// Puts the three back to their start values.
void resetQiYuanListArguments();

class QiYuanListLayer : public PickDialog {
 public:
  static QiYuanListLayer* createQiYuanListLayer(int page, int cardId, int slot);
  static QiYuanListLayer* create();

 protected:
  bool prepare() override;
  void build() override;

 private:
  void updateListContent();
  void updateShengJiContent();
  // Writes the slot (0 empties it) and closes.
  void fill(int id);
  void closeWithNotice() override;
};
