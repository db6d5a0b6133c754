// The protagonist and meridian training.
#include "src/app/StandIn.h"
#include "src/core/Navigation.h"

namespace go {

void zhuJueScene() { app::standIn("ZhuJueScene"); }
void tianShuScene() { app::standIn("TianShuScene"); }

}  // namespace go
