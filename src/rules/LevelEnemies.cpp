#include "src/rules/LevelEnemies.h"

#include "engine/base/Log.h"
#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"

namespace GameDataHelper {

int getEnemyFormationNumber(int levelType, int level, int dungeonSeq) {
  if (levelType == LevelType::Dungeon) return dungeonSeq;
  const int l = level % 10;
  return l == 0 ? 10 : l;
}

int getEnemyLineupNumber(int levelType, int level, int dungeonDataLevel) {
  return levelType == LevelType::Dungeon ? dungeonDataLevel : level;
}

int getEnemyStrengthLevel(int levelType, int level, int chapter) {
  return levelType == LevelType::Dungeon ? (chapter - 1) * 5 + level : level;
}

int getEnemyIdRow(int lineup, int n, int rowCount) {
  const int dataRows = rowCount - 1;
  if (dataRows < 1) return 0;
  // Ids past the end wrap round to the first data rows; a modulo keeps
  // this finite for any table size and any line-up, even a negative one.
  const long long id = static_cast<long long>(lineup - 1) * 6 + n;
  long long wrapped = (id - 1) % dataRows;
  if (wrapped < 0) wrapped += dataRows;
  return static_cast<int>(wrapped + 1);
}

std::vector<int> getLevelEnemyCardIds(int lineup, int count) {
  std::vector<int> ids;
  CSVHelper table;
  if (!table.openAndResolveFile("LevelEnemyIDConfig.csv") || getEnemyIdRow(lineup, 1, table.getRowLength()) == 0) {
    eng::log("LevelEnemyIDConfig.csv is missing or holds no enemy rows: the level has no enemies\n");
    return ids;
  }
  for (int n = 1; n <= count; ++n)
    ids.push_back(table.getIntDataByIDandTitle(getEnemyIdRow(lineup, n, table.getRowLength()), "ID"));
  return ids;
}

}  // namespace GameDataHelper
