#pragma once

#include "src/ui/Screen.h"

// The home screen's full top bar: the sect portrait (with the protagonist's
// red dot), level and experience, title with rebirths, VIP level, stamina,
// silver, yuanbao and the power of the line-up in use.  It slides in from
// the left and rebuilds on "MSGNOTUPDATETOPINFO"; building it also keeps
// the combat-power achievement up to date.  The home screen adds it at
// (0, 0), depth Depth::kBars.
class TopInfoMoreLayer : public ui::Screen {
 public:
  static TopInfoMoreLayer* createTopInfoMoreLayer();
  static TopInfoMoreLayer* create();
  bool init() override;

  // "MSGNOTUPDATETOPINFO": the object is not looked at.
  void updateTopInfo(const eng::Value* object);
  void updateTopInfoContent();

 protected:
  void build() override;
};
