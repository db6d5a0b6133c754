#pragma once

#include "engine/base/Value.h"
#include "src/ui/BonusRecords.h"
#include "src/ui/Screen.h"

// The records the next reward pop-up shows; kept until the next list.
extern eng::ValueMapList currentbonusmapvector;
// Puts the arguments above back as a fresh start has them.
void resetGetBonusArguments();

// The short-lived pop-up of what the player has just received: a panel and
// title onto which one framed icon a record flies in, with the chest sound,
// four slots side by side.  It closes itself, fading out 0.2 a record + 1.6 s
// after it shows.  It only shows: its openers grant the rewards, and touches
// go through it to the screen beneath.  Openers add it at (0, 0) at
// Depth::kReward.
class GetBonusLayer : public ui::Screen {
 public:
  static GetBonusLayer* createGetBonusLayer(eng::ValueMapList records);
  // Shows currentbonusmapvector.
  static GetBonusLayer* create();
  bool init() override;

 protected:
  bool prepare() override;
  void build() override;

 private:
  eng::Node* buildFrame(const ui::BonusShown& shown, eng::Node* panel);

  eng::ValueMapList _records;
};
