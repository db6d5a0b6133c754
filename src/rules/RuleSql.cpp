/*
 * Turns row text and line-up numbers into what statements and row reads need. The two line-up
 * switches must stay in step, since one names in SQL the column the other finds by position.
 */
#include "src/rules/RuleSql.h"

#include <cstdio>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/SettingsKeys.h"

namespace rules::sql {


int cellInt(const std::vector<std::string>& row, int column) {
  // Checked before the cast: the -1 lineupColumnIndex gives for an unknown line-up would otherwise
  // become a huge index.
  if (column < 0 || column >= static_cast<int>(row.size())) return 0;
  return std::atoi(row[static_cast<size_t>(column)].c_str());
}

int64_t cellInt64(const std::vector<std::string>& row, int column) {
  if (column < 0 || column >= static_cast<int>(row.size())) return 0;
  return std::atoll(row[static_cast<size_t>(column)].c_str());
}

const char* lineupColumnName(int zhenrong) {
  switch (zhenrong) {
    case 1: return "companyno1";
    case 2: return "companyno2";
    case 3: return "companyno3";
    case 4: return "companyqiju";
    default: return nullptr;
  }
}

int lineupColumnIndex(int zhenrong) {
  switch (zhenrong) {
    case 1: return kCardCompanyno1;
    case 2: return kCardCompanyno1 + 1;
    case 3: return kCardCompanyno1 + 2;
    // Not next to the others: line-ups 1 to 3 sit at 7, 8 and 9, this one at 20.
    case 4: return kCardCompanyqiju;
    default: return -1;
  }
}

int vipLevel(int playerId) {
  return DataBaseHelper::getCellIntDataByConditionString(
      GameSchema::kInventory, "count", textf("playerid=%i and itemid=11 and level=0", playerId));
}

int storedPlayerId() { return Settings::playerId(); }

}  // namespace rules::sql
