/*
 * Books what a player gains or spends: stacked resources, tili, single items, heroes and their
 * fragments. A stacked resource has one inventory row per player, kind and level, and its total is
 * bounded before it is written, while each single item gets a row of its own. A change of VIP
 * experience carries on into the VIP level and the activity reset within the same transaction. The
 * top bar's update goes through postAfterCommit, so it is tied to the write it reports.
 */
#include <cstdint>

#include "engine/platform/NotificationCenter.h"
#include "src/core/GameSchema.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/Notifications.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"
#include "src/rules/TiLiRegeneration.h"

using core::textf;

namespace {

constexpr int kYuanbao = 1, kSilver = 2, kVipLevel = 11, kVipExp = 12;
constexpr int64_t kYuanbaoCap = 100000;

void postTopInfo() { DataBaseHelper::postAfterCommit(Notify::kUpdateTopInfo); }

// A stock never goes below 0, yuanbao never above the cap, and nothing past
// the 32-bit range the stock is read back with (a 64-bit sum cannot wrap).
int64_t clampStock(int kind, int64_t total) {
  if (kind == kYuanbao && total > kYuanbaoCap) total = kYuanbaoCap;
  if (total < 0) total = 0;
  return rules::clampToInt(total);
}

// Raises the VIP level as far as the VIP experience total reaches (never
// lowers it, never past 10).
void applyVipRule(int playerId, int64_t total) {
  const std::string cond = textf("playerid=%i and itemid=%i and level=0", playerId, kVipLevel);
  int id = DataBaseHelper::getDataIDByConditionString(GameSchema::kInventory, cond);
  // The level row is created at 0 on first use and looked up again, because the update below needs
  // its id.
  if (id == 0) {
    DataBaseHelper::insertData(GameSchema::kInventory, "playerid,itemid,level,count", textf("%i,%i,0,0", playerId, kVipLevel));
    id = DataBaseHelper::getDataIDByConditionString(GameSchema::kInventory, cond);
  }
  int vip = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kInventory, id, "count");
  // Row 1 stands for VIP 0, so row vip + 2 holds the threshold of the next level: from VIP 3 the
  // loop reads row 5, that of VIP 4. Climbing one level at a time lets a single large grant pass
  // several thresholds.
  while (vip <= 9) {
    if (total < g_vipcsvhelper->getIntDataByIDandTitle(vip + 2, "VIPExp")) break;
    ++vip;
  }
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kInventory, id, "count", textf("%i", vip));
}

}  // namespace

// Returns the change left after the bounds, not the one asked for. With 99,990 yuanbao held, a
// grant of 50 makes 100,000 and returns 10; a spend of 30 from 20 silver makes 0 and returns -20.
// An unaffordable spend is therefore cut short, not refused, and a caller that wants to refuse it
// compares the stock first.
int64_t GameDataHelper::playerGetResource(int kind, int level, int count, int playerId) {
  if (count == 0) return 0;
  if (kind >= 5 && kind <= 10 && level == 0) return 0;  // gems and scrolls always have a level

  DataBaseHelper::ScopedTransaction tx;
  const int id = DataBaseHelper::getDataIDByConditionString(
      GameSchema::kInventory, textf("playerid=%i and itemid=%i and level=%i", playerId, kind, level));
  int64_t total, before = 0;
  if (id == 0) {
    // A first row obeys the same bounds as an update: a first spend stores
    // 0, not a debt, and a first yuanbao grant stops at the cap.
    total = clampStock(kind, count);
    DataBaseHelper::insertData(GameSchema::kInventory, "playerid,itemid,level,count",
                               textf("%i,%i,%i,%lli", playerId, kind, level, static_cast<long long>(total)));
  } else {
    before = DataBaseHelper::getCellInt64DataByIDAndColName(GameSchema::kInventory, id, "count");
    total = clampStock(kind, before + count);
    DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kInventory, id, "count", textf("%lli", static_cast<long long>(total)));
  }
  if (kind == kVipExp) {
    // The thresholds are compared with the experience gathered in all, so the rule gets the new
    // total and not the size of this grant.
    applyVipRule(playerId, total);
    resetAllActivityToNewDay(playerId);
  }
  // Queued in the unit, so a grant the database refuses redraws no bar.
  if (kind == kYuanbao || kind == kSilver) postTopInfo();
  tx.commit();
  return total - before;
}

GameDataHelper::StoredGrant GameDataHelper::grantCounted(int kind, int level, int count, int playerId) {
  const int stored = static_cast<int>(playerGetResource(kind, level, count, playerId));
  // The second value says that the yuanbao grant was cut: 50 asked for with 99,990 held gives 10
  // and true. Other kinds report false whatever was stored.
  return {stored, kind == kYuanbao && stored < count};
}

void GameDataHelper::playerGetTiLi(int count, int playerId) {
  DataBaseHelper::ScopedTransaction tx;
  // The points regrown so far are stored first, so the change starts from what the bar showed.
  int64_t tili = static_cast<int64_t>(applyTiLiRegeneration(playerId)) + count;
  // A negative count spends, and a spend larger than the stock ends at 0.
  if (tili < 0) tili = 0;
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "tili", textf("%i", rules::clampToInt(tili)));
  postTopInfo();
  tx.commit();
}

void GameDataHelper::playerGetShenQiMiji(int itemId, int type, int count, int level, int playerId) {
  const CSVHelper& table = type == 21 ? *g_shenqicsvhelper : *g_mijicsvhelper;
  int worth;
  // A level 1 item is worth its own ZhangExp. A higher level takes that level's SUMEXP times the
  // item's Cost, cut to a whole number: 1250 times 1.25 is 1562.5 and is stored as 1562.
  if (level == 1) {
    worth = table.getIntDataByIDandTitle(itemId, "ZhangExp");
  } else {
    CSVHelper cost;
    cost.openAndResolveFile("ShenQiMiJiLevelUpCost.csv");
    worth = rules::truncToInt(static_cast<float>(cost.getIntDataByIDandTitle(level, "SUMEXP")) *
                              table.getFloatDataByIDandTitle(itemId, "Cost"));
  }
  const int colour = table.getIntDataByIDandTitle(itemId, "Color");
  const std::string values = textf("%i,%i,%i,%i,0,%i,%i,0", playerId, itemId, type, level, worth, colour);
  DataBaseHelper::ScopedTransaction tx;
  // The rows are identical, one per item, and a count of 0 or less writes none.
  for (int i = 0; i < count; ++i)
    DataBaseHelper::insertData(GameSchema::kShenQiMiJi, "playerid,itemid,type,level,hasexp,sumexp,color,cardid", values);
  tx.commit();
}

void GameDataHelper::playerGetQiYuan(int qiyuanId, int count, int level, int playerId) {
  const int colour = g_qiyuanbasecsvhelper->getIntDataByIDandTitle(qiyuanId, "QiColor");
  CSVHelper exp;
  exp.openAndResolveFile("QiYuanExp.csv");
  // The colour picks the column and the level the row: colour 3 at level 2 reads Color3 in row 2.
  const int worth = exp.getIntDataByIDandTitle(level, textf("Color%i", colour));
  const std::string values = textf("%i,%i,%i,0,%i,%i,0,0", playerId, qiyuanId, level, worth, colour);
  DataBaseHelper::ScopedTransaction tx;
  for (int i = 0; i < count; ++i)
    DataBaseHelper::insertData(GameSchema::kQiYuan, "playerid,qiyuanid,level,hasexp,sumexp,color,cardid,qiyuanpos", values);
  tx.commit();
}

// True means the hero was already owned and the grant turned into fragments. False covers both a
// hero gained now and a card without a row for this player, so it does not tell these two apart.
bool GameDataHelper::playerGetCard(int cardId, int starLevel, int playerId) {
  const std::string cond = textf("playerid=%i and cardid=%i", playerId, cardId);
  const int id = DataBaseHelper::getDataIDByConditionString(GameSchema::kCards, cond);
  if (id == 0) return false;
  DataBaseHelper::ScopedTransaction tx;
  // osts and starlevel are written before the power is asked for, so the zhanli stored afterwards
  // is worked out when the row already holds both.
  if (DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kCards, id, "osts") != 1) {
    DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kCards, id, "osts", "1");
    DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kCards, id, "starlevel", textf("%i", starLevel));
    const int64_t power = getCardZhanLi(cardId, playerId);
    DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, "zhanli", textf("%lli", static_cast<long long>(power)),
                                                     cond);
    tx.commit();
    return false;
  }
  const int grade = g_cardfactorcsvhelper->getIntDataByIDandTitle(cardId, "CardColorID");
  // The star level of the duplicate picks the row and the card's grade the column: two stars at
  // grade 3 read row 2, column "3".
  const int fragments = g_cardstarlevelupcostcsvhelper->getIntDataByIDandTitle(starLevel, textf("%i", grade));
  const int64_t held = DataBaseHelper::getCellInt64DataByIDAndColName(GameSchema::kCards, id, "suipian");
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kCards, id, "suipian",
                                               textf("%i", rules::clampToInt(held + fragments)));
  tx.commit();
  return true;
}

void GameDataHelper::playerGetCardSuiPian(int cardId, int count, int playerId) {
  // The bounds are inclusive: 10000 is booked, while 10001 changes nothing and is not reported to
  // the caller.
  if (count > 10000 || count < -10000) return;  // no single grant or spend is that large
  const std::string cond = textf("playerid=%i and cardid=%i", playerId, cardId);
  const int64_t held = DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kCards, "suipian", cond);
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, "suipian", textf("%i", rules::clampToInt(held + count)),
                                                   cond);
}
