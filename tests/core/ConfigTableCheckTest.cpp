/*
 * Checks that configuration tables are tested against their catalogue entries before the game
 * relies on them. Most tests build small tables from text, pass them with a hand-written entry to
 * checkConfigTable, and compare the faults it puts in a vector, down to the exact message. The
 * last two tests turn to the real catalogue: one looks at how its columns are declared, the other
 * loads the shipped files and expects no fault. That last test works on global tables and search
 * paths, so it resets both when done.
 */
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
  // The cases sit on the limits: 2147483647 is the largest integer cell, and one more is only a
  // real. 1e39 would fit a double but is refused, being past a float's range. Blanks on either
  // side are refused too, although CSVHelper's own integer lookup skips leading ones.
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
  // A title with %i stands for several columns. The numbers 2 and 3 turn Star%i into Star2 and
  // Star3, while the bare %i takes its numbers from the Colour cells of Colours.csv.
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
  // Record 1 is sound, its empty Name included, since a text cell may be empty. Record 2 has a bad
  // Count, a bad Rate and an empty 85; record 3 has another bad Count. Star3 and Gone have no
  // column at all.
  table.resolveText("ID,Count,Rate,Name,Star2,80,85\n1,5,0.5,,1,1,1\n2,x,abc,甲,1,1,\n3,y,1,乙,1,1,2\n");
  std::vector<ConfigTableFault> faults;
  checkConfigTable(entry, table, &colours, faults);
  // Five faults, in the order of the entry's columns: Count, Rate, Star3, 85, Gone. The y in
  // record 3 adds none, because Count was already named for record 2.
  ASSERT_EQ(faults.size(), 5u);
  EXPECT_EQ(faults[0].message(), "配置表“Example.csv”第2行的“Count”列不是数字，游戏无法继续，请重新安装游戏");
  // The log line quotes the offending cell, which the player's message leaves out.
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
  // A table without rows gives one fault for the whole file, not one for each column it lacks.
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
  // The closing true lets a table with titles alone pass, so the same titlesOnly that fails the
  // pool gives no fault here.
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
  // Titles without a row are reported in the same words as a missing file.
  EXPECT_EQ(faults[0].message(), "配置表“YuanBaoQiYuOneCards.csv”缺失或为空，游戏无法继续，请重新安装游戏");
}

// Each cell against its column's range and what its id names, bounds
// included; the first fault of a column is the one named.
TEST(ConfigTableCheck, NamesTheFirstCellOutOfItsRangeOrNamingARecordThatIsNotThere) {
  CSVHelper names;
  names.resolveText("ID,Name\n1,a\n2,b\n3,c\n");
  // The finder hands the checker the table that an id column points to, and null for any other
  // file name.
  const ConfigTableFinder others = [&](const std::string& file) { return file == "Names.csv" ? &names : nullptr; };
  struct Case {
    ConfigColumn column;
    const char* cells;  // the column's cells, records 1, 2, 3
    int row;            // the record named, 0 for none
    const char* message;
  };
  // A range with one number has only a lower bound, so 2147483647 passes; with two numbers both
  // ends are allowed, so 1 and 5 pass for colour while 0 and 6 fail.
  const ConfigColumn price{"Price", CellKind::Integer, {}, nullptr, nullptr, {0}};
  const ConfigColumn colour{"Price", CellKind::Integer, {}, nullptr, nullptr, {1, 5}};
  const ConfigColumn rate{"Price", CellKind::Real, {}, nullptr, nullptr, {0.5, 3}};
  // With a lower bound of 0, an id of 0 passes although Names.csv has no such record; 4 is in
  // range but fails because the records end at 3.
  const ConfigColumn named{"Price", CellKind::Integer, {}, nullptr, nullptr, {0}, IdKind::RowOfTable, "Names.csv"};
  // The range is tested before the id: 0 is reported as below 1, while 29 is in range and is
  // reported as no collectible hero.
  const ConfigColumn hero{"Price", CellKind::Integer, {}, nullptr, nullptr, {1}, IdKind::Hero, "Names.csv"};
  const std::vector<Case> cases = {
      {price, "0,7,2147483647", 0, ""},
      {price, "0,-1,-5", 2, "配置表“Example.csv”第2行的“Price”列为-1，应不小于0，游戏无法继续，请重新安装游戏"},
      {colour, "1,5,3", 0, ""},
      {colour, "5,0,6", 2, "配置表“Example.csv”第2行的“Price”列为0，应在1到5之间，游戏无法继续，请重新安装游戏"},
      {colour, "6,1,1", 1, "配置表“Example.csv”第1行的“Price”列为6，应在1到5之间，游戏无法继续，请重新安装游戏"},
      {rate, "0.5,3,2.25", 0, ""},
      {rate, "0.5,0.49,1", 2, "配置表“Example.csv”第2行的“Price”列为0.49，应在0.5到3之间，游戏无法继续，请重新安装游戏"},
      {named, "0,3,1", 0, ""},
      {named, "3,4,1", 2,
       "配置表“Example.csv”第2行的“Price”列为4，“Names.csv”中没有这一行，游戏无法继续，请重新安装游戏"},
      {hero, "1,2,3", 0, ""},
      {hero, "2,29,1", 2, "配置表“Example.csv”第2行的“Price”列为29，不是可收集的侠客，游戏无法继续，请重新安装游戏"},
      {hero, "3,0,1", 2, "配置表“Example.csv”第2行的“Price”列为0，应不小于1，游戏无法继续，请重新安装游戏"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.column.title) + " " + c.cells);
    std::string text = "ID,Price\n";
    std::string cells = c.cells;
    // Deals the cells out to records 1 to 3: "0,-1,-5" becomes the rows 1,0 then 2,-1 then 3,-5,
    // and the fault expected is the one in record 2.
    for (int id = 1; id <= 3; ++id) {
      const size_t comma = cells.find(',');
      text += std::to_string(id) + "," + cells.substr(0, comma) + "\n";
      // After the last cell there is no comma, and npos + 1 would wrap to 0 and keep the whole
      // string, so that case is set to empty by hand.
      cells = comma == std::string::npos ? "" : cells.substr(comma + 1);
    }
    CSVHelper table;
    table.resolveText(text);
    const ConfigTableEntry entry{"Example.csv", TableLifetime::PerUse, "row", {c.column}, false};
    std::vector<ConfigTableFault> faults;
    checkConfigTable(entry, table, nullptr, faults, others);
    if (c.row == 0) {
      // The streamed front() is evaluated only when the expectation fails, which means the vector
      // has an element.
      EXPECT_TRUE(faults.empty()) << faults.front().message();
      continue;
    }
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].row, c.row);
    EXPECT_EQ(faults[0].message(), c.message);
    // For range and id faults the log line is the player's message behind a prefix, unlike the log
    // line for a cell that is not a number.
    EXPECT_EQ(faults[0].logLine(), std::string("配置表错误: ") + c.message);
  }
}

// A table read by record id needs every record the game reads: titles alone
// are an empty table, a short one is named from its first missing record.
TEST(ConfigTableCheck, ATableReadByIdNeedsTheRecordsTheGameReads) {
  // The final 3 is the number of records required. Two records are reported as missing from record
  // 3 on, and a fourth record does no harm.
  const ConfigTableEntry entry{
      "Levels.csv", TableLifetime::PerUse, "level", {{"Need", CellKind::Integer, {}, nullptr, nullptr, {1}}}, false,
      false,        3};
  struct Case {
    const char* text;
    const char* message;  // "" when it passes
  } cases[] = {
      {"ID,Need\n", "配置表“Levels.csv”缺失或为空，游戏无法继续，请重新安装游戏"},
      {"ID,Need\n1,5\n2,6\n", "配置表“Levels.csv”缺少第3行起的数据，应有3行，游戏无法继续，请重新安装游戏"},
      {"ID,Need\n1,5\n2,6\n3,7\n", ""},
      {"ID,Need\n1,5\n2,6\n3,7\n4,8\n", ""},
  };
  for (const Case& c : cases) {
    CSVHelper table;
    table.resolveText(c.text);
    std::vector<ConfigTableFault> faults;
    checkConfigTable(entry, table, nullptr, faults);
    std::string found;
    // All messages are joined, so an unexpected extra fault breaks the comparison, and a passing
    // table compares equal to "".
    for (const ConfigTableFault& fault : faults) found += fault.message();
    EXPECT_EQ(found, c.message) << c.text;
  }
}

// Every number the game reads has its range written down, and every id
// names a table of the catalogue.
TEST(ConfigTableCheck, EveryNumericColumnStatesItsRange) {
  std::vector<const ConfigTableEntry*> entries;
  for (const ConfigTableEntry& entry : configTableCatalogue()) entries.push_back(&entry);
  // This entry is added by hand so that its columns are held to the same rule as the catalogue's.
  entries.push_back(&qiYuanSetEntry());
  for (const ConfigTableEntry* entry : entries) {
    for (const ConfigColumn& column : entry->columns) {
      if (column.kind == CellKind::Text) continue;
      // Any lower bound above -1e299 counts as a stated range; the upper bound is not looked at.
      EXPECT_GT(column.range.min, -1e299) << entry->fileName << " " << column.title;
      if (column.names != IdKind::None) {
        // ASSERT ends the test here, before a null name could reach findConfigTable.
        ASSERT_NE(column.namedTable, nullptr) << entry->fileName << " " << column.title;
        EXPECT_NE(findConfigTable(column.namedTable), nullptr) << column.namedTable;
      }
    }
  }
}

TEST(ConfigTableCheck, TheShippedTablesPass) {
  auto* files = eng::FileUtils::getInstance();
  files->setSearchPaths({std::string(WUXIA_ASSETS_DIR) + "/configdata"});
  // The long-lived tables are filled from the shipped folder before checkConfigTables runs, so the
  // search path has to be set first.
  loadLongLivedTables();
  std::string found;
  // Collecting every log line makes a failure list all the faults at once.
  for (const ConfigTableFault& fault : checkConfigTables()) found += fault.logLine() + "\n";
  EXPECT_EQ(found, "");
  resetLongLivedTables();
  files->resetForTests();
}

}  // namespace
