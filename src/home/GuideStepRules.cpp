/*
 * Carries out the database work behind the guide's steps: line-up changes, one-time gifts,
 * materials, and the copy of line-up 1 to the chess line-up. prepareGuideStep reads a step's flags
 * and calls the helpers for them, while the gift, the copy and the strip lookup are separate
 * entries. Writes are grouped in scoped transactions that need an explicit commit. Position 0 in
 * companyno1 means that the card is not in line-up 1.
 */
#include "src/home/GuideStepRules.h"

#include <algorithm>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"
#include "src/rules/RuleSql.h"

using core::textf;

namespace {

constexpr int kGradePillsWanted = 20;
constexpr int kGemsWanted = 5;

void setLineupOnePosition(int cardId, int position, int playerId) {
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, "companyno1", textf("%i", position),
                                                   textf("playerid=%i and cardid=%i", playerId, cardId));
}

int inventoryCount(const std::string& condition) {
  return DataBaseHelper::getCellIntDataByConditionString(GameSchema::kInventory, "count", condition);
}

}  // namespace

void GameDataHelper::prepareGuideStep(const guide::GuideStep& step, int playerId) {
  // A step without work returns before a transaction is opened. A new flag in GuideStep has to be
  // added to this test too, or a step with that flag alone would do nothing.
  if (step.benchHeroes.empty() && !step.lineupFix && !step.grantPill && !step.topUpMaterials && !step.clearSweep)
    return;
  // fixHeroInLineupOne and topUpGradeMaterials open their own transaction inside this one, so the
  // code relies on ScopedTransaction being able to nest.
  DataBaseHelper::ScopedTransaction tx;
  if (!step.benchHeroes.empty()) {
    for (int card : step.benchHeroes) setLineupOnePosition(card, 0, playerId);
    g_currentzhenrong = 1;
  }
  if (step.lineupFix) fixHeroInLineupOne(step.hero, playerId);
  if (step.grantPill) playerGetResource(ResourceKind::ExpPill, 1, 1, playerId);
  if (step.topUpMaterials) topUpGradeMaterials(playerId);
  if (step.clearSweep) g_levelsaodang = false;
  tx.commit();
}

bool GameDataHelper::grantGuideHeroesOnce(int marker, const std::vector<std::pair<int, int>>& cards, int playerId) {
  if (isGuideFinished(marker)) return false;
  // The cards and the marker go into one transaction, so that the gift and the record of it are
  // saved together. False means either already given or not saved.
  DataBaseHelper::ScopedTransaction tx;
  for (const auto& [card, stars] : cards) playerGetCard(card, stars, playerId);
  markGuideFinished(marker);
  return tx.commit();
}

void GameDataHelper::fixHeroInLineupOne(int cardId, int playerId) {
  // Set before the early return, so line-up 1 is in use even when the hero already stands in it.
  g_currentzhenrong = 1;
  const int placed = DataBaseHelper::getCellIntDataByConditionString(
      GameSchema::kCards, "companyno1", textf("playerid=%i and cardid=%i", playerId, cardId));
  if (placed != 0) return;
  DataBaseHelper::ScopedTransaction tx;
  int position = getCanShangZhenZhenWei(1, playerId);
  // With no free position the card at 1 is taken out first; otherwise two cards would share that
  // position.
  if (position == 0) {
    DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, "companyno1", "0",
                                                     textf("playerid=%i and companyno1=1", playerId));
    position = 1;
  }
  setLineupOnePosition(cardId, position, playerId);
  tx.commit();
}

void GameDataHelper::topUpGradeMaterials(int playerId) {
  DataBaseHelper::ScopedTransaction tx;
  const int pills = inventoryCount(textf("playerid=%i and itemid=%i", playerId, ResourceKind::GradePill));
  // Adds just the difference: 14 pills held gives 6 more, and 20 or more gives none.
  if (pills < kGradePillsWanted) playerGetResource(ResourceKind::GradePill, 0, kGradePillsWanted - pills, playerId);
  for (int gem : {ResourceKind::AttackGem, ResourceKind::DefenceGem, ResourceKind::LifeGem}) {
    const int held = inventoryCount(textf("playerid=%i and itemid=%i and level=%i", playerId, gem, 1));
    if (held < kGemsWanted) playerGetResource(gem, 1, kGemsWanted - held, playerId);
  }
  tx.commit();
}

void GameDataHelper::copyLineupToChess(int playerId) {
  // One card with a chess position is enough to leave the player's own chess line-up untouched.
  if (!DataBaseHelper::getTableDataInfo(GameSchema::kCards, textf("playerid=%i and companyqiju>0", playerId)).empty())
    return;
  const QueryRows lineupOne =
      DataBaseHelper::getTableDataInfo(GameSchema::kCards, textf("playerid=%i and companyno1>0", playerId));
  DataBaseHelper::ScopedTransaction tx;
  for (const auto& row : lineupOne) {
    DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kCards, rules::sql::cellInt(row, 0), "companyqiju",
                                                 textf("%i", rules::sql::cellInt(row, rules::sql::kCardCompanyno1)));
  }
  tx.commit();
}

int GameDataHelper::heroStripSlot(int cardId, int zhenrong, int playerId) {
  int slot = 0;
  // Empty positions are skipped, since the strip closes up: with ids 5, 0, 17 hero 17 is in slot
  // 2. A hero not found gets the last filled slot, and an empty line-up gives 1.
  for (int id : getZhenRongCardIds(zhenrong, playerId)) {
    if (id <= 0) continue;
    ++slot;
    if (id == cardId) break;
  }
  return std::max(slot, 1);
}
