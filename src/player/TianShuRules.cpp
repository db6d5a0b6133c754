/*
 * Derives the state of meridian training from one stored number, the player's meridian level, and
 * performs the paid step that raises it. getMeridianFigures() gathers level, title, dots, bonus,
 * price and owned pieces in one snapshot. trainMeridian() takes a fresh snapshot, checks it
 * against the stocks and then writes the payments and the new level in one transaction.
 */
#include "src/player/TianShuRules.h"

#include <algorithm>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"

using core::textf;

namespace GameDataHelper {

namespace {

constexpr const char* kPriceTable = "TianShuXiaoHao.csv";

int64_t stock(int playerId, int kind) {
  return DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kInventory, "count",
                                                           textf("playerid=%i and itemid=%i", playerId, kind));
}

// Eight levels make one title: level 20 gives title 2, and level 104 or more gives title 13.
int titleOf(int level) { return std::clamp(level / 8, 0, kTopTitle); }

}  // namespace

std::string getChengHaoIconFrame(int index) {
  // Neighbouring titles may share a picture, so the list needs one entry for each of the fourteen
  // titles; an index outside 0 to 13 takes the nearest end.
  static const int kFrame[kTopTitle + 1] = {1, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6, 7, 7};
  return textf("chenghao%i.png", kFrame[std::clamp(index, 0, kTopTitle)]);
}

MeridianFigures getMeridianFigures(int playerId) {
  MeridianFigures f;
  f.sect = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "menpai");
  f.level = std::max(0, DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "jingmailevel"));
  f.title = titleOf(f.level);
  f.nextTitle = std::min(f.title + 1, kTopTitle);
  // Level 20 has title 2 and 20 - 16 = 4 dots. At the last title there is no next one to lead to,
  // so all eight stay lit.
  f.dots = f.nextTitle == f.title ? 8 : f.level - 8 * f.title;
  int row = f.level + 1;
  if (g_tianshuxiaoguocsvhelper) {
    const int last = g_tianshuxiaoguocsvhelper->getRowLength() - 1;
    // Levels past the end of the bonus table keep showing its last usable row.
    if (row >= last) row = last;
    f.act = g_tianshuxiaoguocsvhelper->getIntDataByIDandTitle(row, "Act");
    f.def = g_tianshuxiaoguocsvhelper->getIntDataByIDandTitle(row, "Def");
    f.hp = g_tianshuxiaoguocsvhelper->getIntDataByIDandTitle(row, "Hp");
  }
  CSVHelper prices;
  prices.openAndResolveFile(kPriceTable);
  f.pieceCost = prices.getIntDataByIDandTitle(f.level + 1, "TianCost");
  f.silverCost = prices.getIntDataByIDandTitle(f.level + 1, "Yin");
  f.piecesOwned = stock(playerId, ResourceKind::BookPieces);
  return f;
}

Training trainMeridian(int playerId, bool guided) {
  const MeridianFigures f = getMeridianFigures(playerId);
  if (!guided && f.title > kTopTitle - 1) return Training::HighestTitle;
  if (f.piecesOwned < f.pieceCost) return Training::NotEnoughPieces;
  if (stock(playerId, ResourceKind::Silver) < f.silverCost) return Training::NotEnoughSilver;
  // Both payments and the level rise commit together, and Trained is returned only when that
  // commit succeeds.
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Silver, 0, -f.silverCost, playerId);
  playerGetResource(ResourceKind::BookPieces, 0, -f.pieceCost, playerId);
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "jingmailevel",
                                               textf("%i", f.level + 1));
  return tx.commit() ? Training::Trained : Training::NotSaved;
}

}  // namespace GameDataHelper
