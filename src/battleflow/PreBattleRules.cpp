/*
 * Gathers what the pre-battle screen shows of a level and charges the stamina when the fight
 * starts. The view is put together from the level's description: title, stars, cost, least
 * rewards, both formations and both strengths. The cost shown and the cost charged come from the
 * same function, so they cannot differ. Building the view charges nothing; the charge is a step of
 * its own.
 */
#include "src/battleflow/PreBattleRules.h"

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/LevelEnemies.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/TiLiRegeneration.h"

namespace GameDataHelper {

namespace {

using core::textf;

constexpr int kShownEnemyHeads = 6;

std::string titleOf(int levelType, int level) {
  switch (levelType) {
    case LevelType::Elite: return textf("精英副本第%i关", level);
    case LevelType::ChessFloor: return textf("珍珑棋局第%i层", level);
    case LevelType::Dungeon: return textf("地下城第%i层", level);
    case LevelType::SectConquest: {
      CSVHelper sects;
      sects.openAndResolveFile("YiTongJiangHuMenPai.csv");
      return textf("%i.", level) + sects.getDataByIDandTitle(level, "MenName");
    }
    // Level types without a case of their own get the main-line title.
    default: return textf("主线副本第%i关", level);
  }
}

}  // namespace

PreBattleLevel preBattleLevelFromGlobals() {
  return {g_currentfubentype, g_currentlevel, g_currentchapter, g_dixiachengseq, g_dixiachengdatalevel,
          g_currentzhenrong};
}

int getLevelStaminaCost(int levelType) {
  switch (levelType) {
    case LevelType::Elite: return 12;
    case LevelType::ChessFloor:
    case LevelType::Dungeon:
    case LevelType::SectConquest: return 0;
    default: return 6;
  }
}

int chooseLineupForLevel(int levelType, int lineup, int playerId) {
  // Line-up 4 on an elite level becomes 1 and is stored as such; on a chess floor it stays 4, and
  // line-ups other than 4 pass through without a write.
  if (levelType == LevelType::ChessFloor || lineup != 4) return lineup;
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "zhenrong", "1");
  return 1;
}

PreBattleView getPreBattleView(const PreBattleLevel& l, int playerId) {
  PreBattleView v;
  const int T = l.levelType;
  v.title = titleOf(T, l.level);
  v.showsStars = T != LevelType::Dungeon && T != LevelType::SectConquest;
  // Dungeon and sect levels skip the query and keep 0 stars.
  if (v.showsStars)
    v.stars = DataBaseHelper::getCellIntDataByConditionString(
        GameSchema::kLevels, "stargot", textf("playerid=%i and level=%i and leveltype=%i", playerId, l.level, T));
  v.staminaCost = getLevelStaminaCost(T);
  // What a dungeon fight pays is by 5 x city + floor, as its result grants
  // it; the enemies' strength is by the floors of the cities before.
  const int rewardIndex = T == LevelType::Dungeon ? rules::dungeonLevelIndex(l.chapter, l.level) : l.level;
  // For floor 3 of dungeon city 2 the index is 13, while the strength below is worked out from
  // floor and city separately.
  v.silver = getLevelYinLiangBaseBonus(rewardIndex, T);
  v.exp = getLevelExpBaseBonus(rewardIndex, T);
  v.enemyFormation = getLevelGuaiWuConfigVector(getEnemyFormationNumber(T, l.level, l.dungeonSeq));
  const int strength = getEnemyStrengthLevel(T, l.level, l.chapter);
  // Sums the power of the enemies standing in the formation. Empty positions hold 0 and must be
  // skipped, as there is no class to look up for them.
  for (int cls : v.enemyFormation) {
    if (cls <= 0) continue;
    const EnemyDataMap e = getEnemyCardDataMap(cls, strength, T);
    v.enemyPower += getCardZhanLi(valueOf(e, "act"), valueOf(e, "def"), valueOf(e, "hp"), valueOf(e, "actlv"),
                                  valueOf(e, "deflv"), valueOf(e, "hit"));
  }
  // In a dungeon the heads depend on dungeonDataLevel and the formation above on dungeonSeq, so
  // both have to describe the same encounter.
  v.enemyHeads = getLevelEnemyCardIds(getEnemyLineupNumber(T, l.level, l.dungeonDataLevel), kShownEnemyHeads);
  v.ownFormation = getZhenRongCardIds(l.lineup, playerId);
  v.ownHeads = getLineupHeroes(l.lineup, playerId);
  v.ownPower = getTeamZhanLi(l.lineup, playerId);
  return v;
}

LevelStart startLevelChallenge(int levelType, int playerId) {
  const int cost = getLevelStaminaCost(levelType);
  DataBaseHelper::ScopedTransaction tx;
  // The comparison is strict: with 6 stamina a cost of 6 is accepted and leaves 0, while 5 is
  // refused. The check runs inside the transaction, together with the charge it allows.
  if (currentTiLi(playerId) < cost) {
    tx.rollback();
    return LevelStart::ShortOfStamina;
  }
  // The charge is a grant of a negative amount. The chess quest is counted in the same unit, so a
  // failed commit keeps neither.
  playerGetTiLi(-cost, playerId);
  if (levelType == LevelType::ChessFloor) addOneTimeForMeiRiRenWu(3, playerId);
  return tx.commit() ? LevelStart::Started : LevelStart::NotSaved;
}

}  // namespace GameDataHelper
