// The CSV reader and the check of a table against the catalogue, over any
// bytes: every cell is looked up by position and by title and read each way
// the game reads one.
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "src/core/CSVHelper.h"
#include "src/core/ConfigTableCheck.h"
#include "src/core/ConfigTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CSVHelper table;
  table.resolveText(fuzz::text(data, size));
  const int rows = std::min(table.getRowLength(), 24);
  const int columns = std::min(table.getColLength(), 24);
  for (int row = 0; row <= rows; ++row) {
    for (int column = -1; column <= columns; ++column) {
      const std::string title = table.getData(0, column);
      table.getData(row, column);
      table.getDataByIDandTitle(row, title);
      table.getIntDataByIDandTitle(row, title);
      table.getFloatDataByIDandTitle(row, title);
    }
  }
  // Tables with plain, numbered and cross-filled titles, the text as its own
  // source of the fill numbers.
  std::vector<ConfigTableFault> faults;
  for (const char* file : {"VIPConfig.csv", "SkillConfig.csv", "CardStarLevelUpCostConfig.csv", "QiYuanExp.csv"}) {
    checkConfigTable(*findConfigTable(file), table, &table, faults);
  }
  for (const ConfigTableFault& fault : faults) {
    fault.message();
    fault.logLine();
  }
  return 0;
}
