/*
 * Hands out player experience and hero fragments through the general grant functions, adding the
 * stamina of a level rise and folding repeated ids into counts; the level bar is read from the
 * stored player row.
 */
#include "src/battleflow/ResultGrants.h"

#include <algorithm>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/TopBarFigures.h"

namespace GameDataHelper {

namespace {
constexpr int kStaminaPerLevel = 40;

int playerLevel(int playerId) { return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "level"); }
}  // namespace

LevelGain grantPlayerExpWithStamina(int64_t exp, int playerId) {
  LevelGain g;
  // Read before the grant, which may change the stored level; afterwards the old value would be
  // gone.
  g.oldLevel = playerLevel(playerId);
  g.rose = playerGetExpIsLevelUp(exp, playerId);
  g.newLevel = g.rose ? playerLevel(playerId) : g.oldLevel;
  // Several levels can be gained at once: a rise from 12 to 14 gives 40 * 2 = 80 stamina.
  if (g.rose) playerGetTiLi(kStaminaPerLevel * (g.newLevel - g.oldLevel), playerId);
  return g;
}

LevelBar getPlayerLevelBar(int playerId) {
  LevelBar bar;
  bar.level = playerLevel(playerId);
  const ExperienceBar e = getPlayerExperienceBar(
      bar.level, DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "zhuansheng"),
      DataBaseHelper::getCellInt64DataByIDAndColName(GameSchema::kPlayer, playerId, "expsum"));
  bar.current = e.current;
  bar.needed = e.next;
  return bar;
}

std::vector<IdCount> countIds(const std::vector<int>& ids) {
  std::vector<IdCount> out;
  for (int id : ids) {
    // The linear search keeps the order first met: 7, 3, 7 gives 7 twice, then 3 once.
    auto it = std::find_if(out.begin(), out.end(), [id](const IdCount& c) { return c.id == id; });
    if (it == out.end())
      out.push_back({id, 1});
    else
      ++it->count;
  }
  return out;
}

void grantHeroFragments(const std::vector<int>& cardIds, int playerId) {
  for (const IdCount& c : countIds(cardIds)) playerGetCardSuiPian(c.id, c.count, playerId);
}

}  // namespace GameDataHelper
