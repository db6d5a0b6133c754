/*
 * Plays a battle to its end on the engine and books its outcome through the settlement rule.
 * Parameters go into the model, the model runs until it is idle, and its result is handed on to be
 * settled. Dungeon and city-defence fights also pass state through globals, so fights must be
 * played one after another.
 */
#include "src/sim/SimFight.h"

#include "src/battle/BattleModel.h"
#include "src/battle/BattleSetup.h"
#include "src/battleflow/FoughtResult.h"
#include "src/battleflow/PreBattleRules.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameGlobals.h"

namespace sim {

using battle::BattleModel;
using battle::BattleParams;
using battle::GameBattleServices;
using battle::sharedSkillBook;

SettledFight playAndSettle(int levelType, int level, int chapter, int lineup, int playerId, ResultDice& dice, int speed,
                           const FightExtras& extras) {
  const bool dungeon = levelType == LevelType::Dungeon, defence = levelType == LevelType::CityDefence;
  // The dungeon globals must already describe the encounter just met; other kinds of fight pass 0
  // for both.
  const BattleParams prm{.levelType = levelType,
                         .level = level,
                         .chapter = chapter,
                         .lineup = lineup,
                         .dungeonSeq = dungeon ? g_dixiachengseq : 0,
                         .dungeonDataLevel = dungeon ? g_dixiachengdatalevel : 0,
                         .playerId = playerId};
  if (defence) g_currentlevel = 1;  // the wave the run has reached
  GameBattleServices services(prm);
  // The model receives the address of `services`, which is therefore declared first and destroyed
  // after it.
  BattleModel m(sharedSkillBook(), {levelType, level, speed}, &services);
  m.setUpBattleContent();
  m.runUntilIdle();
  // A lost wave waits for the revive question: the run ends there instead.
  if (defence && !m.over()) {
    m.requestQuit();
    m.runUntilIdle();
  }
  SettledFight out{m.result(), m.now()};
  // A city defence is settled with the wave left in g_currentlevel after the run, not with the
  // `level` argument, so this is filled in only once the model has stopped.
  const GameDataHelper::FoughtBattle fb{.levelType = levelType,
                                        .level = defence ? g_currentlevel : level,
                                        .chapter = chapter,
                                        .lineup = lineup,
                                        .win = out.result.win,
                                        .value = out.result.value,
                                        .cityYuanbao = defence ? g_zhanxygetyuanbao : 0,
                                        .dungeonLoot = extras.dungeonLoot,
                                        .now = extras.now};
  services.writeFightRecordsWith([&] { GameDataHelper::settleFoughtBattle(fb, dice, playerId); });
  return out;
}

int64_t mainLineEnemyPower(int level, int lineup, int playerId) {
  GameDataHelper::PreBattleLevel pl;
  pl.levelType = LevelType::MainLine;
  pl.level = level;
  // The chapter follows from the level: 31 gives (31 - 1) / 15 + 1 = 3.
  pl.chapter = mainLineChapter(level);
  pl.lineup = lineup;
  return GameDataHelper::getPreBattleView(pl, playerId).enemyPower;
}

}  // namespace sim
