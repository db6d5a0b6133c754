// Events and quests.
#include "src/app/StandIn.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"

namespace go {

void huoDongScene(int page) { app::standIn("HuoDongScene", core::textf("page=%i", page)); }
void renWuScene() { app::standIn("RenWuScene"); }

}  // namespace go
