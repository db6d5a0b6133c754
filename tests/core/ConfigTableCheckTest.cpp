#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "src/core/CSVHelper.h"
#include "src/core/ConfigTableCheck.h"
#include "src/core/ConfigTables.h"

namespace {

TEST(ConfigTableCheck, CellsReadAsNumbersMustBeNumbers) {
  struct Case {
    const char* text;
    bool integer;
    bool real;
  };
  const std::vector<Case> cases = {
      {"0", true, true},          {"-12", true, true},      {"+7", true, true},
      {"2147483647", true, true}, {"2147483648", false, true}, {"-2147483648", true, true},
      {"12.5", false, true},      {"-0.25", false, true},   {"1e3", false, true},
      {"", false, false},         {" 5", false, false},     {"5 ", false, false},
      {"5x", false, false},       {"abc", false, false},    {"-", false, false},
      {"nan", false, false},      {"inf", false, false},    {"1e39", false, false},
      {"1e999", false, false},    {"99999999999", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isIntegerCell(c.text), c.integer) << '"' << c.text << '"';
    EXPECT_EQ(isRealCell(c.text), c.real) << '"' << c.text << '"';
  }
}

TEST(ConfigTableCheck, NamesTheFileTheColumnAndTheFirstBadCellOfEachColumn) {
  const ConfigTableEntry entry{"Example.csv",
                               TableLifetime::PerUse,
                               "row",
                               {{"Count", CellKind::Integer},
                                {"Rate", CellKind::Real},
                                {"Name", CellKind::Text},
                                {"Star%i", CellKind::Integer, {2, 3}},
                                {"%i", CellKind::Integer, {}, "Colours.csv", "Colour"},
                                {"Gone", CellKind::Text}},
                               false};
  CSVHelper colours;
  colours.resolveText("ID,Colour\n1,80\n2,85\n3,80\n4,x\n");
  CSVHelper table;
  table.resolveText("ID,Count,Rate,Name,Star2,80,85\n1,5,0.5,,1,1,1\n2,x,abc,甲,1,1,\n3,y,1,乙,1,1,2\n");
  std::vector<ConfigTableFault> faults;
  checkConfigTable(entry, table, &colours, faults);
  ASSERT_EQ(faults.size(), 5u);
  EXPECT_EQ(faults[0].message(), "配置表“Example.csv”第2行的“Count”列不是数字，游戏无法继续，请重新安装游戏");
  EXPECT_EQ(faults[0].logLine(), "配置表错误: Example.csv 第2行 \"Count\" 列的 \"x\" 不是数字");
  EXPECT_EQ(faults[1].column, "Rate");
  EXPECT_EQ(faults[1].row, 2);
  EXPECT_EQ(faults[2].message(), "配置表“Example.csv”缺少“Star3”列，游戏无法继续，请重新安装游戏");
  EXPECT_EQ(faults[3].column, "85");  // the colours 80 and 85 name columns; "x" names none
  EXPECT_EQ(faults[3].row, 2);
  EXPECT_EQ(faults[4].message(), "配置表“Example.csv”缺少“Gone”列，游戏无法继续，请重新安装游戏");

  CSVHelper empty;
  faults.clear();
  checkConfigTable(entry, empty, &colours, faults);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].message(), "配置表“Example.csv”缺失或为空，游戏无法继续，请重新安装游戏");
}

TEST(ConfigTableCheck, APoolNeedsARowToDrawFrom) {
  CSVHelper titlesOnly;
  titlesOnly.resolveText("Index,CardID\n");
  CSVHelper oneRow;
  oneRow.resolveText("Index,CardID\n1,5\n");
  const ConfigTableEntry* pool = findConfigTable("YuanBaoQiYuOneCards.csv");
  ASSERT_NE(pool, nullptr);
  const ConfigTableEntry scanned{"Scanned.csv", TableLifetime::PerUse, "row", {{"CardID", CellKind::Integer}}, true};
  struct Case {
    const ConfigTableEntry* entry;
    const CSVHelper* table;
    size_t faults;
  } cases[] = {{pool, &titlesOnly, 1}, {pool, &oneRow, 0}, {&scanned, &titlesOnly, 0}};
  for (const Case& c : cases) {
    std::vector<ConfigTableFault> faults;
    checkConfigTable(*c.entry, *c.table, nullptr, faults);
    EXPECT_EQ(faults.size(), c.faults) << c.entry->fileName << " with " << c.table->getRowLength() << " rows";
  }
  std::vector<ConfigTableFault> faults;
  checkConfigTable(*pool, titlesOnly, nullptr, faults);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].message(), "配置表“YuanBaoQiYuOneCards.csv”缺失或为空，游戏无法继续，请重新安装游戏");
}

TEST(ConfigTableCheck, TheShippedTablesPass) {
  auto* files = eng::FileUtils::getInstance();
  files->setSearchPaths({std::string(WUXIA_ASSETS_DIR) + "/configdata"});
  loadLongLivedTables();
  std::string found;
  for (const ConfigTableFault& fault : checkConfigTables()) found += fault.logLine() + "\n";
  EXPECT_EQ(found, "");
  resetLongLivedTables();
  files->resetForTests();
}

}  // namespace
