#pragma once

#include <vector>

// Which enemies stand in a level, as both the battle's set-up and the
// pre-battle screen read them, so the heads shown before a fight are the
// foes fought in it.
namespace GameDataHelper {

// The formation column of "LevelGuaiWuSeqConfig.csv": the level mod 10 with
// 0 counted as 10, or the dungeon encounter's own formation.
int getEnemyFormationNumber(int levelType, int level, int dungeonSeq);
// The block of six rows of "LevelEnemyIDConfig.csv" a level's enemies come
// from: the level, or the dungeon encounter's data level.
int getEnemyLineupNumber(int levelType, int level, int dungeonDataLevel);
// The level index that sets the enemies' strength: the level, or for the
// dungeon (city - 1) x 5 + floor.
int getEnemyStrengthLevel(int levelType, int level, int chapter);

// Row of "LevelEnemyIDConfig.csv" holding the n-th enemy (from 1) of line-up
// b, wrapped into the data rows; rowCount counts the title row.  0 when the
// table has no data row.
int getEnemyIdRow(int lineup, int n, int rowCount);
// The card ids of the first `count` enemies of a line-up, in the order the
// occupied positions of the formation take them; empty (logged) when the
// table is missing or has no data row.
std::vector<int> getLevelEnemyCardIds(int lineup, int count);

}  // namespace GameDataHelper
