// The campaign hub, the level maps and the trials hub.
#include "src/app/StandIn.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"

namespace go {

void jiangHuScene() { app::standIn("JiangHuScene"); }
void zhuXianFuBenListScene() { app::standIn("ZhuXianFuBenListScene", core::textf("chapter=%i", g_currentchapter)); }
void jingYingFuBenListScene() { app::standIn("JingYingFuBenListScene", core::textf("chapter=%i", g_currentchapter)); }
void liLianScene() { app::standIn("LiLianScene"); }

}  // namespace go
