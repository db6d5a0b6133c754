#include "src/app/StandInGuide.h"

#include "src/app/AppScreens.h"
#include "src/app/StandIn.h"
#include "src/home/XinShouGuideLayer.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Depths.h"

namespace app {

void layGuideOver(StandInScene& screen) {
  // Where a bottom menu would hold it: above the screen's pop-ups, under
  // rewards and the battle.
  if (g_guideinprocess) addPopup(&screen, XinShouGuideLayer::createXinShouGuideLayer(), Depth::kBars);
}

void answerGuideTap(StandInScene&) {
  // Every screen the guide taps on is built now; no stand-in has a part to play.
}

}  // namespace app
