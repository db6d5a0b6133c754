/*
 * Prices equipment enhancement, words artifact bonuses, tests level gates and refreshes the stored
 * power of the player's cards. Costs and bonus figures come from shared configuration tables,
 * while badges, gates and level bands are decided by functions in rules. The power refresh is the
 * one part that writes to the database.
 */
#include "src/core/CSVHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/DataBaseHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"

int GameDataHelper::getZhuangBeiQiangHuaCost(int slot, int level) {
  static constexpr const char* kColumns[] = {"Wu", "Mao", "Yi", "Xie"};
  // Keeps the index into kColumns in range; an unknown slot costs 0.
  if (slot < 1 || slot > 4) return 0;
  return g_zhuangbeiqianghuacostcsvhelper->getIntDataByIDandTitle(level, kColumns[slot - 1]);
}

// Both ends count: 3 to 5 adds the costs of levels 3, 4 and 5. A start above the end gives 0.
int64_t GameDataHelper::getZhuangBeiYiJianQiangHuaCost(int slot, int fromLevel, int toLevel) {
  int64_t sum = 0;
  for (int level = fromLevel; level <= toLevel; ++level) sum += getZhuangBeiQiangHuaCost(slot, level);
  return sum;
}

void GameDataHelper::getPinJieIconBaoShiConfig(int grade, int& colourIndex, int& gemIndex) {
  const rules::Badge b = rules::gradeBadge(grade);
  colourIndex = b.colour;
  gemIndex = b.gem;
}

std::vector<std::string> GameDataHelper::getZhuangBeiDescription(int artifactId, int level) {
  struct Line {
    const char* column;
    const char* text;
  };
  // Lines appear in this order. Each text must hold exactly one floating-point placeholder, since
  // a single double is passed to it.
  static constexpr Line kLines[] = {
      {"Act", "攻击+%.1f"},          {"Def", "防御+%.1f"},           {"Hp", "生命+%.1f"},
      {"ActBaiFen", "攻击+%.1f%%"},  {"DefBaiFen", "防御+%.1f%%"},   {"HpBaiFen", "生命+%.1f%%"},
      {"ActLv", "穿透+%.0f"},        {"DefLv", "免伤+%.0f"},         {"Hit", "暴击率+%.1f%%"},
      {"HitDouble", "暴击倍数+%.1f%%"}, {"CaiYun", "银两掉落+%.1f%%"}, {"Qiyuan", "元宝掉率+%.1f%%"},
      {"Jingyan", "门派经验+%.1f%%"}};
  std::vector<std::string> lines;
  for (const Line& line : kLines) {
    const float own = g_shenqicsvhelper->getFloatDataByIDandTitle(artifactId, line.column);
    // Skips bonuses the artifact does not have; written this way round, the test drops NaN too.
    if (!(own > 0)) continue;
    // The level table holds factors, not amounts to add: an own Act of 2.5 at a factor of 4 shows
    // as +10.0.
    const float value = own * g_shenqilevelcsvhelper->getFloatDataByIDandTitle(level, line.column);
    lines.push_back(rules::sql::textf(line.text, static_cast<double>(value)));
  }
  return lines;
}

bool GameDataHelper::getStatusAccordingToPlayerLevel(int requiredLevel, int playerId) {
  return rules::levelGateOpen(DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "level"),
                              DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "zhuansheng"),
                              requiredLevel);
}

std::vector<int> GameDataHelper::getShengJieBaoShiLevelScope(int gemLevel) { return rules::gemLevelBand(gemLevel); }

std::vector<int> GameDataHelper::getShengJieJuanZhouLevelScope(int scrollLevel) {
  return rules::scrollLevelBand(scrollLevel);
}

void GameDataHelper::updateAllCardsZhanLiValue(int playerId) {
  // 53 writes: one commit instead of one per card.
  DataBaseHelper::ScopedTransaction tx;
  for (int cardId = 1; cardId <= 74; ++cardId) {
    // Leaves 1 to 28 and 50 to 74, that is 28 + 25 = 53 cards.
    if (cardId >= 29 && cardId <= 49) continue;  // ids the roster leaves out
    const int64_t power = getCardZhanLi(cardId, playerId);
    DataBaseHelper::updateCellDataByCondistionString(
        GameSchema::kCards, "zhanli", rules::sql::textf("%lli", static_cast<long long>(power)),
        rules::sql::textf("playerid=%i and cardid=%i", playerId, cardId));
  }
  tx.commit();
}
