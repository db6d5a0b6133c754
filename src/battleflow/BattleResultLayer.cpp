#include "src/battleflow/BattleResultLayer.h"

#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Value.h"
#include "engine/scene/Label.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Layout.h"

bool currentiswin = false;
int currentstargot = 0;
int currentresulttype = 1;

BattleResultLayer* BattleResultLayer::createBattleResultLayer(bool win, int value, int kind) {
  currentiswin = win;
  currentstargot = value;
  currentresulttype = kind;
  return create();
}

BattleResultLayer* BattleResultLayer::create() { return eng::createAutoreleased<BattleResultLayer>(); }

bool BattleResultLayer::init() {
  if (!Popup::init()) return false;
  // The shade is the page's tap target; it keeps the name the flows tap.
  if (eng::Node* shade = getChildByName("popupshade")) shade->setName("resultshade");
  setTapsEnabled(false);
  runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::CallFunc::create([this] { setTapsEnabled(true); })));
  return true;
}

void BattleResultLayer::build() {
  // The spoils rules read the line-up's bonuses from here.
  g_teamdatamap = GameDataHelper::getTeamDataMap(g_currentzhenrong, playerId());
  const ui::Element rows[] = {
      {"resulttitle", "root", ui::text(60, {255, 255, 255}, currentiswin ? "战斗胜利" : "战斗失败"),
       {ui::kHalf, ui::frac(0.5f, 80)}, ui::kCentre, 1},
      {"resultvalue", "root", ui::text(36), {ui::kHalf, ui::frac(0.5f, -20)}, ui::kCentre, 1},
  };
  const ui::Laid laid = ui::lay(root(), rows, visibleSize());
  laid.text("resultvalue", currentiswin && g_currentfubentype == LevelType::Daily
                               ? core::textf("神兽受创%i%%", currentstargot)
                               : core::textf("%i星", currentstargot));
}

void BattleResultLayer::shadeTapped() {
  if (!tapsEnabled()) return;
  playButtonSound();
  if (g_currentfubentype == LevelType::Dungeon) {
    // The dungeon floor goes on; it removes the battle, and with it us.
    const eng::Value won(currentiswin ? "1" : "0");
    close(Notify::kBattleResultClosed, &won);
    return;
  }
  close();
  // Until the level screens exist, every other battle returns to the hub.
  go::homeScene();
}
