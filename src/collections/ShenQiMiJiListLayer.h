#pragma once

// The artifact and manual dialog: equip or replace a hero's artifact or
// manual from the list of unworn ones (pages 1 and 2), raise the worn one's
// stars (page 3) or combine five into a new one (page 4), the list serving
// as the picker of materials on pages 3 and 4.

#include <string>
#include <vector>

#include "src/collections/PickDialog.h"

// EquipItemKind (5 artifact, 6 manual), ItemListPage (1 to 4) and the hero's
// card id, written by the factory for the dialog to read.
extern int currentsqtype;
extern int currentsqpagestatus;
extern int currentsqpassdata;
// Puts the three back to their start values.
void resetShenQiMiJiListArguments();

class ShenQiMiJiListLayer : public PickDialog {
 public:
  static ShenQiMiJiListLayer* createShenQiMiJiListLayer(int kind, int page, int data);
  static ShenQiMiJiListLayer* create();

 protected:
  bool prepare() override;
  void build() override;

 private:
  void updateListContent();
  void updateShengXingContent();
  void updateHeChengContent();
  // Puts the item on the hero (0: takes the worn one off) and closes.
  void wear(int id);
  void synthesize();
  void closeWithNotice() override;
  void showResult(eng::Node* resultFrame);

  int _resultItemId = 0, _resultLevel = 0, _resultColour = 0;
  std::string _resultName;
};
