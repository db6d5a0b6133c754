/*
 * Runs one battle at a chosen speed, settles it through the rules and returns the result with the
 * model's time. It can also tell how strong a main-line level's enemies are, which lets a caller
 * weigh a level before playing it.
 */
#include "src/app/SimFight.h"

#include "src/battle/BattleModel.h"
#include "src/battle/BattleSetup.h"
#include "src/battleflow/FoughtResult.h"
#include "src/battleflow/PreBattleRules.h"
#include "src/core/GameKinds.h"

namespace sim {

namespace rules = GameDataHelper;
using battle::BattleModel;
using battle::BattleParams;
using battle::GameBattleServices;
using battle::sharedSkillBook;

SettledFight playAndSettle(int levelType, int level, int chapter, int lineup, int playerId, ResultDice& dice,
                           int speed) {
  const BattleParams prm{
      .levelType = levelType, .level = level, .chapter = chapter, .lineup = lineup, .playerId = playerId};
  GameBattleServices services(prm);
  BattleModel m(sharedSkillBook(), {levelType, level, speed}, &services);
  m.setUpBattleContent();
  m.runUntilIdle();
  // Read once the model is idle, so now() gives its time at the end of the fight.
  SettledFight out{m.result(), m.now()};
  // The city, loot and time fields stay empty, and prm names no dungeon encounter; sim::fight is
  // the one that fills these in.
  const rules::FoughtBattle fb{.levelType = levelType,
                               .level = level,
                               .chapter = chapter,
                               .lineup = lineup,
                               .win = out.result.win,
                               .value = out.result.value,
                               .cityYuanbao = 0,
                               .dungeonLoot = {},
                               .now = {}};
  services.writeFightRecordsWith([&] { rules::settleFoughtBattle(fb, dice, playerId); });
  return out;
}

// Takes the figure from the pre-battle view, so no model is made and nothing is settled. The
// chapter is derived from the level, which keeps the two from disagreeing.
int64_t mainLineEnemyPower(int level, int lineup, int playerId) {
  rules::PreBattleLevel pl;
  pl.levelType = LevelType::MainLine;
  pl.level = level;
  pl.chapter = mainLineChapter(level);
  pl.lineup = lineup;
  return rules::getPreBattleView(pl, playerId).enemyPower;
}

}  // namespace sim
