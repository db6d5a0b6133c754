#pragma once

#include "src/ui/Screen.h"

// The levels before and after the rise on show.
extern int currentfromlevel;
extern int currenttolevel;
// Puts the arguments above back as a fresh start has them.
void resetZhuJueLevelUpArguments();

// Announces a rise of the protagonist's level: the level, stamina and skill
// points before and after, up to three features the passed levels open, and
// the start of a level-triggered guide.  A tap anywhere closes it once it has
// been up for a second, posting "MSGNOTPLAYERLEVELUPLAYERCLOSE".
class ZhuJueLevelUpLayer : public ui::Popup {
 public:
  static ZhuJueLevelUpLayer* createZhuJueLevelUpLayer(int fromLevel, int toLevel);
  static ZhuJueLevelUpLayer* create();
  bool closable() const { return _closable; }

 protected:
  bool prepare() override;
  void build() override;
  void shadeTapped() override;

 private:
  bool _closable = false;
};
