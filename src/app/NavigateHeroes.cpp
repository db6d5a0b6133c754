// The hero list, the hero screen and the hero preview.
#include "src/app/StandIn.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/ui/Depths.h"

namespace go {

void allXiaKeScene(int mode, int data) { app::standIn("AllXiaKeScene", core::textf("mode=%i data=%i", mode, data)); }
void xiaKeDetailScene(int cardId) { app::standIn("XiaKeDetailScene", core::textf("card=%i", cardId)); }
eng::Node* xiaKeDetailLayer(eng::Node* parent, int cardId) {
  return app::standInPopup(parent, Depth::kReward, "XiaKeDetailLayer", core::textf("card=%i", cardId));
}

}  // namespace go
