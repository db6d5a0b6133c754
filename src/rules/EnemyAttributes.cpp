/*
 * Builds the attribute maps that enemies fight with: a power figure is found for the encounter,
 * split into act, def and hp, and completed with level and hit values. targetPower chooses the
 * source of that figure by level type, while daily beasts use a table of their own and story cards
 * get theirs from the caller. The code writes nothing to the database. Formation layouts are read
 * from a table in the same way.
 */
#include "engine/base/Random.h"
#include "src/core/GameSchema.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"

using namespace rules;

namespace {

// The per-mode tables are read for one call and dropped: they are small and
// each mode reads its own only while it is being played.
CSVHelper openTable(const char* fileName) {
  CSVHelper table;
  table.openAndResolveFile(fileName);
  return table;
}

int64_t cellPower(const CSVHelper& table, int row, const char* title) {
  return truncToInt64(table.getFloatDataByIDandTitle(row, title));
}

int64_t targetPower(int level, int levelType) {
  switch (levelType) {
    case 4:
      // Level 300 is the last one looked up in the table; from 301 on the power is computed and
      // the file is not opened.
      if (level > 300) return chessFloorPowerPastTable(level);
      return cellPower(openTable("QiJuZhanLiConfig.csv"), level, "Zhan");
    case 2:
      return cellPower(openTable("ZhuXianFuBenZhanLiConfig.csv"), level, "ZhanLi");
    case 1:
      return cellPower(openTable("JingYingFuBenZhanLiConfig.csv"), level, "ZhanLi");
    case 9: {
      const CSVHelper table = openTable("DiXiaChengFuBenZhanLiConfig.csv");
      // The global flag has to be set before the call. Without it the power is drawn between two
      // bounds, so repeated calls for the same floor can give different enemies.
      if (g_diaxiachengboss) return cellPower(table, level, "ZhanLiBoss");
      const int64_t low = cellPower(table, level, "ZhanLiMin");
      const int64_t high = cellPower(table, level, "ZhanLiMax");
      return eng::random(clampToInt(low), clampToInt(high));
    }
    case 10: {
      const CSVHelper table = openTable("ZhanXiangYangZhanLi.csv");
      if (level <= 200) return cellPower(table, level, "ZhanLi");
      // Past level 200 the last table row serves as the base: level 250 starts from the figure of
      // row 200.
      return cityDefencePower(cellPower(table, 200, "ZhanLi"), level);
    }
    case 11: {
      const CSVHelper table = openTable("YiTongJiangHuMenPai.csv");
      // No player id is passed down to here, so the revolt count is looked up for the stored
      // player.
      const int revolts = DataBaseHelper::getCellIntDataByConditionString(
          GameSchema::kYiTongJiangHu, "fankangtimes",
          sql::textf("playerid=%i and level=%i", sql::storedPlayerId(), level));
      return sectConquestPower(table.getFloatDataByIDandTitle(level, "MenZhan"), revolts);
    }
    default:
      return 0;
  }
}

void putSplit(EnemyDataMap& map, const Split& s) {
  // An unset split leaves the three keys out of the map instead of storing zeros.
  if (!s.set) return;
  map["act"] = s.act;
  map["def"] = s.def;
  map["hp"] = s.hp;
}

}  // namespace

EnemyDataMap GameDataHelper::getEnemyCardDataMap(int cardClass, int level, int levelType) {
  EnemyDataMap map;
  putSplit(map, splitByClass(cardClass, targetPower(level, levelType)));
  map["actlv"] = map["deflv"] = enemyLevelPenetration(level);
  map["hit"] = 10;
  map["hitdouble"] = 150;
  return map;
}

EnemyDataMap GameDataHelper::getRiChangEnemyCardDataMap(int level) {
  static constexpr const char* kColumns[] = {"XuanZhan", "BaiZhan", "ZhuZhan", "QingZhan"};
  const int beast = dailyBeastOf(level);
  // The beast number picks the column and must lie in 1 to 4: beast 1 reads XuanZhan, beast 4
  // reads QingZhan.
  const int64_t z = cellPower(openTable("RiChangFuBenZhanLi.csv"), dailyBeastRow(level), kColumns[beast - 1]);
  EnemyDataMap map;
  putSplit(map, splitDailyBeast(beast, z));
  map["actlv"] = map["deflv"] = level + 10;
  map["hit"] = 10;
  map["hitdouble"] = 150;
  return map;
}

EnemyDataMap GameDataHelper::getStoryCardAndEnemyDataMap(int cardId, int64_t zhanli) {
  EnemyDataMap map;
  putSplit(map, splitByClass(g_cardfactorcsvhelper->getIntDataByIDandTitle(cardId, "ZhiYe"), zhanli));
  map["actlv"] = 10;
  map["deflv"] = 10;
  map["hit"] = 10;
  map["hitdouble"] = 150;
  map["jineng1"] = g_cardfactorcsvhelper->getIntDataByIDandTitle(cardId, "SkillID1");
  map["jineng2"] = g_cardfactorcsvhelper->getIntDataByIDandTitle(cardId, "SkillID2");
  map["starlevel"] = 7;
  return map;
}

std::vector<int> GameDataHelper::getLevelGuaiWuConfigVector(int formation) {
  const CSVHelper table = openTable("LevelGuaiWuSeqConfig.csv");
  const std::string title = sql::textf("SeqNo%i", formation);
  std::vector<int> layout;
  // Each row is one position, so the vector has nine entries; formation 3 reads them from column
  // SeqNo3.
  for (int row = 1; row <= 9; ++row) layout.push_back(table.getIntDataByIDandTitle(row, title));
  return layout;
}
