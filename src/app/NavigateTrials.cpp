// Sect conquest, the chess-floor tower, the city defence, the leaderboards.
#include "src/app/StandIn.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"

namespace go {

void yiTongJiangHuScene() { app::standIn("YiTongJiangHuScene"); }
void zhenLongQiJuLevelScene() { app::standIn("ZhenLongQiJuLevelScene"); }
void zhanXiangYangScene() { app::standIn("ZhanXiangYangScene"); }
void leadboardScene(int board) { app::standIn("LeadboardScene", core::textf("board=%i", board)); }

}  // namespace go
