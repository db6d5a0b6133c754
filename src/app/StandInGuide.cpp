#include "src/app/StandInGuide.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "src/app/AppScreens.h"
#include "src/app/StandIn.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/home/XinShouGuideLayer.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"
#include "src/ui/Depths.h"

namespace app {

namespace {

bool at(int guide, int step) { return g_guideindex == guide && g_guidedetailindex == step; }

// The main-line map: the pre-battle screen of the guided level, the guided
// fight (6 stamina, no test), and guide 3's chest.
void levelMapTap(StandInScene& map) {
  const int player = map.playerId();
  struct Level {
    int guide, step, level;  // level 0: the next one to play
  };
  static constexpr Level kPreBattle[] = {{1, 7, 1}, {11, 10, 2}, {2, 7, 0}, {3, 10, 0}, {4, 8, 0}};
  static constexpr Level kFight[] = {{1, 8, 0}, {11, 11, 0}, {2, 8, 0}, {3, 11, 0}, {4, 9, 0}};
  for (const Level& l : kPreBattle) {
    if (!at(l.guide, l.step)) continue;
    g_currentlevel = l.level != 0 ? l.level : GameDataHelper::nextMainLineLevel(player);
    go::startLevelGameLayer(&map);
    return;
  }
  for (const Level& l : kFight) {
    if (!at(l.guide, l.step)) continue;
    GameDataHelper::playerGetTiLi(-6, player);
    if (map.soundOn()) SoundHelper::playKaiZhanSound();
    go::battleLayer(&map);
    return;
  }
  if (at(3, 1)) {
    const eng::ValueMapList paid = GameDataHelper::claimGuideFirstChest(player);
    if (!paid.empty()) go::getBonusLayer(&map, paid);
  }
}

// The hero list in its fill mode: the guide's hero joins the line-up at the
// first free position.
void heroListTap(StandInScene& list) {
  int card = 0;
  if (at(1, 3)) card = 2;
  if (at(1, 4)) card = 17;
  if (at(11, 6)) card = 1;
  if (card == 0) return;
  const int position = GameDataHelper::getCanShangZhenZhenWei(g_currentzhenrong, list.playerId());
  GameDataHelper::shangZhenCard(card, position, g_currentzhenrong, list.playerId());
}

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
  if (screen.destination() == "ZhuXianFuBenListScene") GameDataHelper::startLevelMapGuide(screen.playerId());
  // Where a bottom menu would hold it: above the screen's pop-ups, under
  // rewards and the battle.
  if (g_guideinprocess) addPopup(&screen, XinShouGuideLayer::createXinShouGuideLayer(), Depth::kBars);
}

void answerGuideTap(StandInScene& screen) {
  const std::string& d = screen.destination();
  if (d == "ZhuXianFuBenListScene") levelMapTap(screen);
  if (d == "AllXiaKeScene") heroListTap(screen);
  if (d == "QiYuScene") drawTap(screen);
}

}  // namespace app
