#pragma once

// Builds a battle's inputs from the game's data: the skill and manual rows
// from the tables, both sides of every level type from the rules and the
// database, and the services the battle calls while it runs.

#include <functional>

#include "src/battle/BattleObserver.h"
#include "src/battle/BattleTypes.h"

class CSVHelper;

namespace battle {

// What the opener of a battle has said about it (the battle globals).
struct BattleParams {
  int levelType = LevelType::MainLine;
  int level = 1;
  int chapter = 1;
  int lineup = 1;          // g_currentzhenrong
  int dungeonSeq = 0;      // g_dixiachengseq
  int dungeonDataLevel = 0;  // g_dixiachengdatalevel
  int playerId = 1;
};

// The battle the globals describe, for the player.  The chess line-up never
// fights outside the chess floors: there the line-up in use goes back to 1,
// in g_currentzhenrong and in the player's record.  The city defence always
// starts from wave 1.
BattleParams paramsFromGlobals(int playerId);

// The rows of "SkillConfig.csv" and "MiJiConfig.csv".
SkillBook skillBookFromTables(const CSVHelper& skills, const CSVHelper& manuals);
// The same from the long-lived readers.
const SkillBook& sharedSkillBook();
// Drops the cached book so the next battle reads the tables again (tests).
void resetSharedSkillBook();

// The fixed sides of the opening story battle.
SideSetup storySide(bool isMine);

// The player's heroes of the line-up in use.
SideSetup playerSideFor(const BattleParams& p);
// The enemies of a level (or of a wave, in the city defence); a missing or
// empty "LevelEnemyIDConfig.csv" gives no enemies.
SideSetup enemySideFor(const BattleParams& p, int level);

// The battle's calls into the rules and the database.  What the fight
// itself records (kills for the achievement, heroes fallen on a chess floor)
// is kept until writeFightRecords, so that nothing is committed while units
// fight; it is written in one unit with the result.
class GameBattleServices : public BattleServices {
 public:
  explicit GameBattleServices(BattleParams p) : params_(p) {}
  float skillLevelUpAddBuff(int slot, int level, int skillId, int cardId) override;
  int star1Level(int cardId) override;
  void enemyKilled() override { ++kills_; }
  void chessHeroFell(int cardId) override { fallenChessHeroes_.push_back(cardId); }
  SideSetup playerSide() override;
  SideSetup enemySide(int level) override { return enemySideFor(params_, level); }
  // The wave is g_currentlevel and the totals g_zhanxygetyuanbao,
  // g_zhanxygetyinliang and g_zhanxygetexp, which the result grants.
  void waveReached(int wave) override;
  void runTotalsChanged(int yuanbao, int silver, int exp) override;

  // Writes what the fight recorded since the last call and forgets it;
  // joins the caller's transaction.
  void writeFightRecords();
  // The same together with what `result` writes (the result page), as one unit.
  void writeFightRecordsWith(const std::function<void()>& result);
  bool hasFightRecords() const { return kills_ > 0 || !fallenChessHeroes_.empty(); }

 private:
  void writeRecords();
  void forgetRecords();

  BattleParams params_;
  int kills_ = 0;
  std::vector<int> fallenChessHeroes_;
};

}  // namespace battle
