/*
 * Plays one battle to its end without a screen and settles what it earned. The fight's data
 * becomes BattleParams, the model runs until idle, and its result goes into a FoughtBattle that
 * the rules settle with the caller's dice. Globals take part as well: a dungeon's encounter must
 * be in them before the call, while the city defence's are read after the run.
 */
#include "src/app/SimBattle.h"

#include "src/battle/BattleModel.h"
#include "src/battle/BattleSetup.h"
#include "src/battleflow/FoughtResult.h"
#include "src/battleflow/ResultDice.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameGlobals.h"

namespace sim {

battle::BattleResult fight(const SimFight& f, ResultDice& dice, int playerId) {
  // A dungeon encounter lies in the globals its meeting set.
  const bool dungeon = f.levelType == LevelType::Dungeon;
  const battle::BattleParams prm{.levelType = f.levelType,
                                 .level = f.level,
                                 .chapter = f.chapter,
                                 .lineup = f.lineup,
                                 .dungeonSeq = dungeon ? g_dixiachengseq : 0,
                                 .dungeonDataLevel = dungeon ? g_dixiachengdatalevel : 0,
                                 .playerId = playerId};
  battle::GameBattleServices services(prm);
  // Declared after services, whose address it is given, so that it is destroyed first.
  battle::BattleModel m(battle::sharedSkillBook(), {f.levelType, f.level, 1}, &services);
  m.setUpBattleContent();
  m.runUntilIdle();
  // A lost wave of the city defence waits for the revive question: no
  // revive is bought, the run ends there with the waves it reached.
  if (!m.over() && f.levelType == LevelType::CityDefence) {
    // The second run lets the model act on the quit before its result is read.
    m.requestQuit();
    m.runUntilIdle();
  }
  const battle::BattleResult r = m.result();
  // For the defence, f.level is only where the run began; the level to settle is read from
  // g_currentlevel now that the battle has ended.
  const bool defence = f.levelType == LevelType::CityDefence;
  const GameDataHelper::FoughtBattle fb{.levelType = f.levelType,
                                        .level = defence ? g_currentlevel : f.level,
                                        .chapter = f.chapter,
                                        .lineup = f.lineup,
                                        .win = r.win,
                                        .value = r.value,
                                        .cityYuanbao = defence ? g_zhanxygetyuanbao : 0,
                                        .dungeonLoot = f.dungeonLoot,
                                        .now = f.now};
  services.writeFightRecordsWith([&] { GameDataHelper::settleFoughtBattle(fb, dice, playerId); });
  return r;
}

}  // namespace sim
