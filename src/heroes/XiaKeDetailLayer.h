#pragma once

#include "src/ui/Screen.h"

// The hero the preview shows; written by its factory.
extern int currentlayercardid;
// Puts the arguments above back as a fresh start has them.
void resetXiaKeDetailLayerArguments();

// The preview of a hero at full strength (level 200, seven stars, grade 20,
// skills at 200), from the tables alone.  A tap outside the hero image closes
// it; a tap on the image plays the hero's voice again.
class XiaKeDetailLayer : public ui::Popup {
 public:
  static XiaKeDetailLayer* createXiaKeDetailLayer(int cardId);
  static XiaKeDetailLayer* create();

 protected:
  bool prepare() override;
  void build() override;
  void shadeTapped() override { close(); }
};
