#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/trials/BestStepRules.h"

namespace ui {
class Screen;
}

namespace trials {

// The best-record rewards dialog of the tower and the city defence, built
// into the owner's child `holder` (made on first use, emptied before every
// build): a shade that takes every stray touch, the panel with its title and
// close button "zuigaocengclosebutton", and five rows, each "领取"
// ("zuigaocenglingqu", tag = the step) with a red dot when reached, else
// "未达成" ("zuigaocenglingqudisable").  `rowText` takes the step.
struct StepDialogLook {
  const char* title;
  const char* rowText;
  std::function<void(int step)> claim;
  std::function<void()> close;
};
void showStepDialog(ui::Screen* owner, const char* holder, const std::vector<GameDataHelper::StepRow>& rows,
                    const StepDialogLook& look);
// Tells a step's claim over the owner: the reward pop-up of the yuanbao
// stored and the cap's notice when it kept part, or the refused save's line.
// True when the step was claimed (the dialog is then built again).
bool showStepClaim(ui::Screen* owner, const GameDataHelper::StepResult& r);

}  // namespace trials
