#pragma once

// The dialogue box of the scripted conversations: rows of "DialogConfig.csv"
// one per tap, then it fades, removes itself and posts "MSGNOTDIALOGCLOSE".

#include <memory>

#include "src/ui/Screen.h"

class CSVHelper;

extern int currentfromindex;
extern int currenttoindex;

class DialogLayer : public ui::Popup {
 public:
  static DialogLayer* createDialogLayer(int first, int last);
  static DialogLayer* create();
  ~DialogLayer() override;

  int currentRow() const { return _row; }
  bool tapsTaken() const { return _tapMark; }

 protected:
  bool prepare() override;
  // The current row with the boards of the rows before it.
  void build() override;
  // Every tap lands on the shade: the next row, or the close after the last.
  void shadeTapped() override;

 private:
  bool _tapMark = false;
  std::unique_ptr<CSVHelper> _table;
  int _row = 0;
};
