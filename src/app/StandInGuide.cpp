#include "src/app/StandInGuide.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "src/app/AppScreens.h"
#include "src/app/StandIn.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/home/XinShouGuideLayer.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"
#include "src/ui/Depths.h"

namespace app {

namespace {

bool at(int guide, int step) { return g_guideindex == guide && g_guidedetailindex == step; }

// The draw screen: the guided draw gives its hero, and 1.5 s after showing it
// the guide moves on and the draw screen is built again.
void drawTap(StandInScene& draws) {
  if (!at(11, 2)) return;
  GameDataHelper::grantGuidedDrawHero(draws.playerId());
  go::getBonusLayer(&draws, {{{"itemid", std::to_string(ResourceKind::HeroCard)}, {"level", "2"}, {"count", "1"}}});
  draws.runAction(eng::Sequence::create(eng::DelayTime::create(1.5f), eng::CallFunc::create([] {
                                          ++g_guidedetailindex;
                                          go::qiYuScene(1);
                                        })));
}

}  // namespace

void layGuideOver(StandInScene& screen) {
  // Where a bottom menu would hold it: above the screen's pop-ups, under
  // rewards and the battle.
  if (g_guideinprocess) addPopup(&screen, XinShouGuideLayer::createXinShouGuideLayer(), Depth::kBars);
}

void answerGuideTap(StandInScene& screen) {
  const std::string& d = screen.destination();
  if (d == "QiYuScene") drawTap(screen);
}

}  // namespace app
