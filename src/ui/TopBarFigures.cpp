/*
 * Gathers the numbers the top bars display from the player's row, the inventory table, the level
 * table and the rule helpers. The home figures are the compact ones plus further lookups, and both
 * go through the same experience arithmetic, which is kept apart from the level table's read so
 * that it works on plain numbers. The achievement update stands alone: its caller passes in the
 * power already read.
 */
#include "src/ui/TopBarFigures.h"

#include <algorithm>
#include <cmath>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/RedDots.h"
#include "src/rules/TiLiRegeneration.h"

using core::textf;

namespace {

int inventoryCount(int kind, int playerId) {
  return DataBaseHelper::getCellIntDataByConditionString(GameSchema::kInventory, "count",
                                                         textf("playerid=%i and itemid=%i", playerId, kind));
}

}  // namespace

GameDataHelper::ExperienceBar GameDataHelper::experienceBarOf(int level, int rebirths, int64_t expsum,
                                                              int nextExpOfLevel, int sumExpOfLevelBelow) {
  // With level 5, 2 rebirths, a need of 1000, 4000 below and a total of 6750, the factor is 1.5:
  // next is 1500, current is 6750 - 6000 = 750 and the fill is 0.5.
  const double factor = 1 + 0.25 * rebirths;
  ExperienceBar bar;
  bar.next = rules::truncToInt64(nextExpOfLevel * factor);
  // At level 1 the total is itself the progress and the sum below is ignored, so what
  // getPlayerExperienceBar reads for level 0 has no effect.
  bar.current = level <= 1 ? expsum : rules::truncToInt64(static_cast<double>(expsum) - sumExpOfLevelBelow * factor);
  // A total below the level's start (a damaged or hand-set row) shows an
  // empty bar, not a debt.
  if (bar.current < 0) bar.current = 0;
  bar.atCap = level >= rules::playerLevelCap(rebirths);
  // At the top row the need reads 0: the bar is full rather than a division by zero.
  const double fraction = bar.next > 0 ? static_cast<double>(bar.current) / static_cast<double>(bar.next) : 1.0;
  // Clamps the drawn width alone: 1800 of 1500 fills the bar to 1, while current keeps 1800 for
  // the text.
  bar.fill = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
  return bar;
}

GameDataHelper::ExperienceBar GameDataHelper::getPlayerExperienceBar(int level, int rebirths, int64_t expsum) {
  const CSVHelper& table = *g_playerlevelupexpcsvhelper;
  return experienceBarOf(level, rebirths, expsum, table.getIntDataByIDandTitle(level, "NextExp"),
                         table.getIntDataByIDandTitle(level - 1, "SumExp"));
}

GameDataHelper::TopBarFigures GameDataHelper::getTopBarFigures(int playerId) {
  TopBarFigures f;
  const QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kPlayer, textf("id=%i", playerId));
  const std::vector<std::string> none;
  // With no row for the player, front() on the empty result would be undefined, so an empty row
  // stands in. It is a named local because the reference needs it alive to the end.
  const std::vector<std::string>& row = rows.empty() ? none : rows.front();
  f.level = rules::sql::cellInt(row, rules::sql::kPlayerLevel);
  f.rebirths = rules::sql::cellInt(row, rules::sql::kPlayerZhuansheng);
  f.experience = getPlayerExperienceBar(f.level, f.rebirths, rules::sql::cellInt64(row, rules::sql::kPlayerExpsum));
  f.stamina = currentTiLi(playerId);
  f.silver = inventoryCount(ResourceKind::Silver, playerId);
  f.yuanbao = inventoryCount(ResourceKind::Yuanbao, playerId);
  return f;
}

GameDataHelper::HomeTopBarFigures GameDataHelper::getHomeTopBarFigures(int playerId) {
  HomeTopBarFigures f;
  // The cast assigns the base part alone; the home bar's own fields are filled below.
  static_cast<TopBarFigures&>(f) = getTopBarFigures(playerId);
  f.sect = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "menpai");
  f.title = getChengHaoString(playerId);
  f.vipLevel = inventoryCount(ResourceKind::VipLevel, playerId);
  f.teamPower = getTeamZhanLi(g_currentzhenrong, playerId);
  f.headDot = playerheadShouldHasHongDian(playerId);
  return f;
}

void GameDataHelper::updateZhanLiChengJiu(int64_t teamPower, int playerId) {
  constexpr int kPowerAchievement = 14;
  const int64_t shown = DataBaseHelper::getCellInt64DataByConditionString(
      GameSchema::kTasks, "finishnumber", textf("playerid=%i and type=%i", playerId, kPowerAchievement));
  // The stored number counts units of 10000: at 4, a power of 57000 passes 40000 and hands on 5;
  // at 5, a power of exactly 50000 does nothing.
  if (shown * 10000 < teamPower)
    addOneTimeForChengJiuRenWu(kPowerAchievement, rules::clampToInt(teamPower / 10000), playerId);
}

std::string GameDataHelper::experienceBarText(const ExperienceBar& bar) {
  return getWanFormatedNumberString(bar.current) + "/" + getWanFormatedNumberString(bar.next);
}
