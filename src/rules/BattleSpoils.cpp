/*
 * Works out the silver and experience a level yields and rolls the dungeon's loot. A base amount
 * is chosen by level type, then spoils() adds the line-up's share and, for one sect per kind, a
 * share from its fifth skill. The dungeon functions turn such totals and random picks into entries
 * appended to the global g_dixiachengenemybonus; nothing here empties that list, so entries of
 * successive calls add up.
 */
#include <cstdlib>

#include "engine/base/Random.h"
#include "src/core/GameSchema.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"

using core::textf;

namespace {

int tableCell(const char* fileName, int row, const char* title) {
  CSVHelper table;
  table.openAndResolveFile(fileName);
  return table.getIntDataByIDandTitle(row, title);
}

// The factor is 64 bits wide, so the product cannot overflow an int before the clamp.
int linear(int64_t factor, int level, int64_t offset) { return rules::clampToInt(factor * level + offset); }

struct SpoilsRule {
  int base;
  int64_t lineupPercent;  // from g_teamdatamap
  int bonusSect;          // the sect whose fifth skill adds to this kind
  int percentPerLevel;    // percent per level of that skill
};

// Both shares are taken from the base, not from each other. For silver, sect 4 with its fifth
// skill at 10 gets 2 * 10 = 20 percent. When the spoils are not due the counts stay 0, yet the
// text still names the line-up's percent beside a sect share of 0.
StrZhanLiPinData spoils(const SpoilsRule& rule, bool due, int playerId) {
  const int skill5 = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "skill5level");
  const int sect = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "menpai");
  StrZhanLiPinData out;
  int64_t hero = 0, sectBonus = 0;
  float sectPercent = 0;
  if (due) {
    const int64_t base = rule.base;
    out.baseCount = rules::clampToInt(std::llabs(base));
    hero = rules::percentOf(base, rule.lineupPercent);
    if (sect == rule.bonusSect) {
      sectBonus = rules::percentOf(base, static_cast<int64_t>(rule.percentPerLevel) * skill5);
      sectPercent = static_cast<float>(rule.percentPerLevel * skill5);
    }
  }
  out.xiakeBonus = rules::clampToInt(std::llabs(hero));
  out.menpaiBonus = rules::clampToInt(std::llabs(sectBonus));
  out.bonusText = textf("侠客加成%i%%，门派加成%.0f%%", rules::clampToInt(rule.lineupPercent),
                         static_cast<double>(sectPercent));
  return out;
}

}  // namespace

// The level type picks a formula, a table or a preset global; an unknown type yields 0. Type 1 at
// level 10 gives 19 * 10 + 400 = 590.
int GameDataHelper::getLevelYinLiangBaseBonus(int level, int levelType) {
  switch (levelType) {
    case 1: return linear(19, level, 400);
    case 2: return linear(3, level, 100);
    case 3: return tableCell("RiChangFuBenJiangLi.csv", level, "Yinliang");
    case 4: return linear(50, level, 500);
    case 9: return linear(20, level, 1000);
    case 10: return g_zhanxygetyinliang;
    case 11: return tableCell("YiTongJiangHuMenPai.csv", level, "Yin");
    default: return 0;
  }
}

// Uses the same type numbers as the silver, but type 11 has no case here and so gives no
// experience.
int GameDataHelper::getLevelExpBaseBonus(int level, int levelType) {
  switch (levelType) {
    case 1: return linear(6, level, 100);
    case 2: return linear(1, level, 50);
    case 3: return tableCell("RiChangFuBenJiangLi.csv", level, "PlayerExp");
    case 4: return linear(20, level, 50);
    case 9: return tableCell("DiXiaChengExpBonus.csv", level, "Exp");
    case 10: return g_zhanxygetexp;
    default: return 0;
  }
}

// Nothing is looked up for a base that is not due, which spares reading a table file.
StrZhanLiPinData GameDataHelper::getYinLiangZhanLiPin(int level, int levelType, bool due, int playerId) {
  const int base = due ? getLevelYinLiangBaseBonus(level, levelType) : 0;
  return spoils({base, valueOf(g_teamdatamap, "caiyun"), 4, 2}, due, playerId);
}

StrZhanLiPinData GameDataHelper::getExpZhanLiPin(int level, int levelType, bool due, int playerId) {
  const int base = due ? getLevelExpBaseBonus(level, levelType) : 0;
  return spoils({base, valueOf(g_teamdatamap, "menpaijingyan"), 2, 1}, due, playerId);
}

namespace {

// The ids of the loot table's rows open to `city`: rows from the first on, up
// to the first one that unlocks later.
std::vector<int> unlockedIds(const char* fileName, const char* idColumn, int city) {
  CSVHelper table;
  table.openAndResolveFile(fileName);
  std::vector<int> ids;
  for (int row = 1; row < table.getRowLength(); ++row) {
    // Stopping here relies on the rows being sorted by UnLockID: with 1, 1, 2, 3 and city 2, the
    // first three are open.
    if (table.getIntDataByIDandTitle(row, "UnLockID") > city) break;
    ids.push_back(table.getIntDataByIDandTitle(row, idColumn));
  }
  return ids;
}

void appendEntry(int type, int id, int64_t count) {
  g_dixiachengenemybonus.push_back({{"type", type}, {"id", id}, {"count", rules::clampToInt(count)}});
}

void appendPick(int type, const char* fileName, const char* idColumn, int city) {
  const std::vector<int> ids = unlockedIds(fileName, idColumn, city);
  // With no row open there is nothing to pick, and the drop is silently left out.
  if (ids.empty()) return;
  appendEntry(type, ids[static_cast<size_t>(eng::random(0, static_cast<int>(ids.size()) - 1))], 1);
}

// Half the item drops are manuals, half artifacts.
void appendItem(int city) {
  if (eng::random(1, 10) >= 6)
    appendPick(kLootManual, "DiXiaChengMiJiBonus.csv", "JueID", city);
  else
    appendPick(kLootArtifact, "DiXiaChengZhuangBeiBonus.csv", "ShenID", city);
}

void appendHeroFragment(int city) { appendPick(kLootHeroFragment, "DiXiaChengCardBonus.csv", "CardID", city); }

}  // namespace

// Silver and experience are certain. The three rolls are independent, at 4, 9 and 9 in 100, so one
// level may bring all of the extras or none.
void GameDataHelper::getDiXiaChengLevelBonus(int city, int floor, int playerId) {
  const int index = rules::dungeonLevelIndex(city, floor);
  appendEntry(kLootSilver, 0, getYinLiangZhanLiPin(index, 9, true, playerId).total());
  appendEntry(kLootPlayerExp, 0, getExpZhanLiPin(index, 9, true, playerId).total());
  if (eng::random(1, 100) <= 4) appendEntry(kLootYuanbao, 0, 10);
  if (eng::random(1, 100) <= 9) appendItem(city);
  if (eng::random(1, 100) <= 9) appendHeroFragment(city);
}

// One roll chooses a single kind, each equally likely; an item or fragment still depends on a row
// being open to the city.
void GameDataHelper::getDiXiaChengBaoXiangBonus(int city, int /*floor*/, int /*playerId*/) {
  switch (eng::random(1, 3)) {
    case 1: appendEntry(kLootYuanbao, 0, 10); break;
    case 2: appendItem(city); break;
    default: appendHeroFragment(city); break;
  }
}

void GameDataHelper::getDiXiaChengQianDaiBonus(int city, int floor, int /*playerId*/) {
  // The same formula as silver of type 9, without the line-up and sect shares: index 10 gives
  // 1200.
  appendEntry(kLootSilver, 0, 20LL * rules::dungeonLevelIndex(city, floor) + 1000);
}
