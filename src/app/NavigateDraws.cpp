// Draws and shops, the pool preview, the money tree.
#include "src/app/StandIn.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"

namespace go {

void qiYuScene(int tab) { app::standIn("QiYuScene", core::textf("tab=%i", tab)); }
void qiYuYuLanScene() { app::standIn("QiYuYuLanScene"); }
void yaoQianShuScene() { app::standIn("YaoQianShuScene"); }

}  // namespace go
