/*
 * Rolls what a meeting on the floor yields and stores it for the player. Enemies, bags and chests
 * share g_dixiachengenemybonus: it is cleared, a bonus function runs, and the entries are read
 * from it. Bags and chests are granted at once, while meetEnemy only rolls and leaves the granting
 * to a later call such as grantLoot. Those grants pass through grantEntries, which writes inside
 * one transaction and reports what was stored. The shop keeps apart from that list: drawing an
 * offer stores nothing, and buyShopGood pays and grants in its own transaction.
 */
#include "src/dungeon/EncounterRules.h"

#include <utility>

#include "engine/base/Random.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"

using core::textf;

namespace GameDataHelper {

namespace {

int playerLevel(int playerId) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "level");
}

int64_t yuanbao(int playerId) {
  return DataBaseHelper::getCellInt64DataByConditionString(
      GameSchema::kInventory, "count", textf("playerid=%i and itemid=%i", playerId, ResourceKind::Yuanbao));
}

// One entry's grant; experience reports the levels it gained.  Gives back
// the count stored (the yuanbao cap may keep part).
int grantEntry(const BonusEntry& e, int playerId, LootGrant& g) {
  const int id = valueOf(e, "id"), count = valueOf(e, "count");
  switch (valueOf(e, "type")) {
    // The one case that answers with the stored amount instead of the amount asked for, which is
    // how grantEntries notices the cap.
    case kLootYuanbao: return static_cast<int>(playerGetResource(ResourceKind::Yuanbao, 0, count, playerId));
    case kLootArtifact: playerGetShenQiMiji(id, ResourceKind::Artifact, count, 1, playerId); break;
    case kLootManual: playerGetShenQiMiji(id, ResourceKind::Manual, count, 1, playerId); break;
    case kLootHeroFragment: playerGetCardSuiPian(id, count, playerId); break;
    case kLootSilver: playerGetResource(ResourceKind::Silver, 0, count, playerId); break;
    case kLootPlayerExp: {
      // The level is read on both sides of the grant because one entry may gain several levels:
      // from 12 to 14 gives 2 x 40 = 80 stamina.
      const int before = playerLevel(playerId);
      playerGetExpIsLevelUp(count, playerId);
      const int after = playerLevel(playerId);
      if (after > before) playerGetTiLi((after - before) * kStaminaPerLevel, playerId);
      g.toLevel = after;
      break;
    }
    default: break;
  }
  return count;
}

// Grants the entries `keep` lets through as one unit and keeps what was
// stored of each for the floor to show: an entry the yuanbao cap kept whole
// is left out.  Nothing is kept when the unit is refused.
LootGrant grantEntries(const std::vector<BonusEntry>& entries, bool (*keep)(int type), int playerId) {
  LootGrant g;
  // Read before the first write. grantEntry moves only toLevel, so with several experience entries
  // the pair still spans the whole unit.
  g.fromLevel = g.toLevel = playerLevel(playerId);
  DataBaseHelper::ScopedTransaction tx;
  for (const BonusEntry& e : entries) {
    if (!keep(valueOf(e, "type"))) continue;
    const int stored = grantEntry(e, playerId, g);
    if (stored < valueOf(e, "count")) g.capped = true;  // only the yuanbao have a cap
    // With 10 yuanbao asked and 4 stored, the entry is shown as 4 and the unit is marked capped;
    // with 0 stored only the mark remains.
    if (stored <= 0) continue;
    // Changed on a copy, since the caller's list, often the shared global, must keep its rolled
    // counts.
    BonusEntry shown = e;
    shown["count"] = stored;
    g.loot.push_back(shown);
  }
  g.saved = tx.commit();
  // Both levels go back to the starting one, so levelledUp() is false for a refused unit and no
  // loot is shown.
  if (!g.saved) g = LootGrant{false, g.fromLevel, g.fromLevel, {}, false};
  return g;
}

// Grants the entries of the listed types from the encounter's fresh loot.
Opened grantOpened(bool (*keep)(int type), int playerId) {
  LootGrant g = grantEntries(g_dixiachengenemybonus, keep, playerId);
  return Opened{g.saved, std::move(g.loot), g.capped};
}

}  // namespace

std::vector<BonusEntry> meetEnemy(bool boss, int bossLineupId, int city, int floor, int playerId) {
  const int d = eng::random(1, kDungeonLineups);
  g_dixiachengdatalevel = boss ? bossLineupId : d;
  // Brings the draw into 1 to 10: 1 gives 1, 10 gives 10, 11 gives 1 again and 750 gives 10.
  g_dixiachengseq = (d - 1) % 10 + 1;
  g_diaxiachengboss = boss;
  // Cleared before the roll, so entries left by an earlier bag, chest or enemy cannot be granted
  // again.
  g_dixiachengenemybonus.clear();
  getDiXiaChengLevelBonus(city, floor, playerId);
  return g_dixiachengenemybonus;
}

LootGrant grantLoot(const std::vector<BonusEntry>& entries, int playerId) {
  return grantEntries(entries, [](int) { return true; }, playerId);
}

Opened openMoneyBag(int city, int floor, int playerId) {
  g_dixiachengenemybonus.clear();
  getDiXiaChengQianDaiBonus(city, floor, playerId);
  return grantOpened([](int type) { return type == kLootSilver; }, playerId);
}

Opened openChest(int city, int floor, int playerId) {
  g_dixiachengenemybonus.clear();
  getDiXiaChengBaoXiangBonus(city, floor, playerId);
  // A range test on the kinds' numeric values: a kind numbered between these two would be granted
  // from chests as well.
  return grantOpened([](int type) { return type >= kLootYuanbao && type <= kLootHeroFragment; }, playerId);
}

ShopOffer drawShopOffer(int city) {
  // Five of the ten draws choose the artifact table, so both kinds are equally likely.
  const bool artifact = eng::random(1, 10) <= 5;
  CSVHelper table;
  table.openAndResolveFile(artifact ? "DiXiaChengZhuangBeiBonus.csv" : "DiXiaChengMiJiBonus.csv");
  return shopOfferFrom(table, artifact, city);
}

ShopOffer shopOfferFrom(const CSVHelper& table, bool artifact, int city) {
  ShopOffer offer;
  offer.artifact = artifact;
  const char* idColumn = artifact ? "ShenID" : "JueID";
  std::vector<int> ids;
  for (int row = 1; row < table.getRowLength(); ++row) {
    // Stops at the first locked row instead of skipping it, so the table must be sorted by rising
    // UnLockID. City 3 reaches the rows up to 13.
    if (table.getIntDataByIDandTitle(row, "UnLockID") > city + 10) break;
    ids.push_back(table.getIntDataByIDandTitle(row, idColumn));
  }
  if (ids.empty()) return offer;
  offer.any = true;
  // Each unlocked row has the same chance, so an id listed on two rows comes up twice as often.
  // Its price is then taken from the first row with that id.
  offer.id = ids[static_cast<size_t>(eng::random(0, static_cast<int>(ids.size()) - 1))];
  for (int row = 1; row < table.getRowLength(); ++row)
    if (table.getIntDataByIDandTitle(row, idColumn) == offer.id) {
      offer.price = table.getIntDataByIDandTitle(row, "YuanBao");
      break;
    }
  if (artifact) {
    offer.description = getZhuangBeiDescription(offer.id, 1);
  } else {
    offer.description = {core::fillTableText(g_mijicsvhelper->getDataByIDandTitle(offer.id, "SkillDes0"),
                                             static_cast<double>(g_mijicsvhelper->getFloatDataByIDandTitle(offer.id, "ChuFaBu")))};
  }
  return offer;
}

BuyOutcome buyShopGood(const ShopOffer& offer, int playerId) {
  if (!offer.any) return BuyOutcome::NothingOffered;
  // A balance equal to the price is enough. The check comes before the transaction, so a refusal
  // writes nothing.
  if (yuanbao(playerId) < offer.price) return BuyOutcome::NotEnoughYuanbao;
  DataBaseHelper::ScopedTransaction tx;
  // Payment uses the grant function with a negative count; it shares the transaction with the good
  // so that neither can be stored alone.
  playerGetResource(ResourceKind::Yuanbao, 0, -offer.price, playerId);
  playerGetShenQiMiji(offer.id, offer.artifact ? ResourceKind::Artifact : ResourceKind::Manual, 1, 1, playerId);
  return tx.commit() ? BuyOutcome::Bought : BuyOutcome::NotSaved;
}

}  // namespace GameDataHelper
