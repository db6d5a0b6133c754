#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "src/core/CSVHelper.h"

namespace {

using Fields = std::vector<std::string>;

struct SplitCase {
  const char* name;
  std::string line;
  Fields fields;
  bool logged = false;  // the one malformed quoting that is reported
};

// The shipped tables were checked against this exact reading, quirks and all.
TEST(CSVHelperFieldSplit, ReadsLinesTheWayTheTablesWereAuthored) {
  const std::vector<SplitCase> cases = {
      {"plain", "a,b,c", {"a", "b", "c"}},
      {"trailing separator adds an empty field", "a,b,", {"a", "b", ""}},
      {"two separators give an empty field", "a,,b", {"a", "", "b"}},
      {"quoted comma between plain fields", "x,\"1,2\",y", {"x", "1,2", "y"}},
      {"quote closing at line end is followed by one empty field", "a,\"b,c\"", {"a", "b,c", ""}},
      {"doubled quote ends the field at the first quote", "\"a\"\"b\",c", {"a", "b\"", "c"}},
      {"unclosed quote loses the last character", "\"abc,d", {"abc,", ""}},
      {"opening quote as the last character", "a,\"", {"a", "", ""}, true},
      {"empty line has no fields", "", {}},
  };
  for (const auto& c : cases) {
    coretest::LogCapture log;
    EXPECT_EQ(CSVHelper::fieldSplit(c.line, ','), c.fields) << c.name;
    const std::string report =
        "resoleve the line error: no pair quote, line:" + c.line + ", field:, start index:" +
        std::to_string(c.line.size() - 1);
    EXPECT_EQ(log.contains(report), c.logged) << c.name << "\n" << log.joined();
    if (!c.logged) {
      EXPECT_TRUE(log.lines().empty()) << c.name << "\n" << log.joined();
    }
  }
}

TEST(CSVHelperRowSplit, EmptyLinesAndTheLastLine) {
  EXPECT_EQ(CSVHelper::rowSplit("\n\na\n\n\nb\nc", '\n'), (Fields{"a", "b", "c"}));
  EXPECT_EQ(CSVHelper::rowSplit("a\n", '\n'), (Fields{"a"}));
  EXPECT_TRUE(CSVHelper::rowSplit("", '\n').empty());
}

TEST(CSVHelper, LooksCellsUpByIdAndTitle) {
  CSVHelper t;
  ASSERT_TRUE(t.resolveText("ID,Act,Name,Rate\n1,12.7,甲,0.25\n2,-3x,乙\n3, 40,,1e2\n"));
  EXPECT_EQ(t.getRowLength(), 4);
  EXPECT_EQ(t.getColLength(), 4);
  EXPECT_EQ(t.getDataByIDandTitle(1, "Name"), "甲");
  EXPECT_EQ(t.getIntDataByIDandTitle(1, "Act"), 12);        // atoi stops at the point
  EXPECT_EQ(t.getIntDataByIDandTitle(2, "Act"), -3);        // and at other characters
  EXPECT_EQ(t.getIntDataByIDandTitle(3, "Act"), 40);        // after leading blanks
  EXPECT_FLOAT_EQ(t.getFloatDataByIDandTitle(1, "Rate"), 0.25f);
  EXPECT_FLOAT_EQ(t.getFloatDataByIDandTitle(3, "Rate"), 100.0f);
  EXPECT_EQ(t.getDataByIDandTitle(2, "Rate"), "");          // short row
  EXPECT_EQ(t.getIntDataByIDandTitle(3, "Name"), 0);        // empty cell
  EXPECT_EQ(t.findColNoByTitler("Rate"), 3);
  EXPECT_EQ(t.findColNoByTitler("rate"), -1);               // titles are case-sensitive
  EXPECT_EQ(t.getData(0, 1), "Act");
  EXPECT_EQ(t.getData(2, 3), "");
  EXPECT_EQ(t.getData(4, 0), "");
  EXPECT_EQ(t.getData(0, 4), "");
}

TEST(CSVHelper, OutOfRangeLookupsAreEmpty) {
  CSVHelper t;
  t.resolveText("ID,Act\n1,5\n2,6\n");
  struct Case {
    int id;
    const char* title;
  };
  for (const Case& c : std::vector<Case>{{0, "Act"}, {3, "Act"}, {-1, "Act"}, {1, "Missing"}, {0, "ID"}}) {
    EXPECT_EQ(t.getDataByIDandTitle(c.id, c.title), "") << c.id << " " << c.title;
    EXPECT_EQ(t.getIntDataByIDandTitle(c.id, c.title), 0);
    EXPECT_EQ(t.getFloatDataByIDandTitle(c.id, c.title), 0.0f);
  }
  // A huge number in a cell saturates rather than overflowing.
  CSVHelper big;
  big.resolveText("ID,N\n1,99999999999999999999\n2,-99999999999999999999\n");
  EXPECT_EQ(big.getIntDataByIDandTitle(1, "N"), 2147483647);
  EXPECT_EQ(big.getIntDataByIDandTitle(2, "N"), -2147483647 - 1);
  // So does a real past a float's range; what is not a finite number reads as
  // an empty cell.
  big.resolveText("3,1e300\n4,-1e300\n5,nan\n6,-inf\n");
  EXPECT_EQ(big.getFloatDataByIDandTitle(3, "N"), FLT_MAX);
  EXPECT_EQ(big.getFloatDataByIDandTitle(4, "N"), -FLT_MAX);
  EXPECT_EQ(big.getFloatDataByIDandTitle(5, "N"), 0.0f);
  EXPECT_EQ(big.getFloatDataByIDandTitle(6, "N"), 0.0f);
}

TEST(CSVHelper, LineEndingsByteOrderMarkAndNumericTitles) {
  CSVHelper crlf;
  crlf.resolveText("ID,A\r\n1,x\r\n\r\n3,z\r\n");
  // A blank CRLF line is a row without fields and takes a row number.
  EXPECT_EQ(crlf.getRowLength(), 4);
  EXPECT_EQ(crlf.getDataByIDandTitle(1, "A"), "x");
  EXPECT_EQ(crlf.getDataByIDandTitle(2, "A"), "");
  EXPECT_EQ(crlf.getDataByIDandTitle(3, "A"), "z");

  CSVHelper lf;
  lf.resolveText("ID,A\n1,x\n\n2,z");  // a bare blank line is skipped; no final line feed
  EXPECT_EQ(lf.getRowLength(), 3);
  EXPECT_EQ(lf.getDataByIDandTitle(2, "A"), "z");

  CSVHelper bom;
  bom.resolveText("\xEF\xBB\xBFID,1,2\n1,7,9\n");
  EXPECT_EQ(bom.findColNoByTitler("ID"), -1);  // the mark stays part of the first title
  EXPECT_EQ(bom.getIntDataByIDandTitle(1, "2"), 9);  // a colour id formatted as a title
}

TEST(CSVHelper, ReadsFilesThroughTheSearchPathAndReportsEmptiness) {
  auto* files = eng::FileUtils::getInstance();
  files->resetForTests();
  files->addSearchPath(WUXIA_FIXTURES_DIR);
  CSVHelper t;
  EXPECT_TRUE(t.openAndResolveFile("SmallTable.csv"));
  EXPECT_EQ(t.getDataByIDandTitle(2, "Name"), "第二");
  EXPECT_EQ(t.getIntDataByIDandTitle(2, "Count"), 20);

  CSVHelper missing;
  EXPECT_FALSE(missing.openAndResolveFile("NoSuchTable.csv"));
  EXPECT_EQ(missing.getRowLength(), 0);
  EXPECT_EQ(missing.getDataByIDandTitle(1, "Name"), "");

  // A second file appends after the first, title row included.
  EXPECT_TRUE(t.openAndResolveFile("SmallTable.csv"));
  EXPECT_EQ(t.getRowLength(), 8);
  EXPECT_EQ(t.getDataByIDandTitle(4, "Name"), "Name");
  files->resetForTests();
}

// While files are kept, a file is parsed once: a later read takes the rows of
// the first (even if the file changed since), appends them as a read does
// without changing what other readers of the file hold, and a missing file
// stays missing; once they go, reads see the file again.
TEST(CSVHelper, KeptFilesAreParsedOnceAndOnlyWhileKept) {
  auto* files = eng::FileUtils::getInstance();
  files->resetForTests();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wuxia-kept-files";
  std::filesystem::create_directories(dir);
  files->addSearchPath(dir.string());
  const auto write = [&](const char* text) { std::ofstream(dir / "Kept.csv", std::ios::trunc) << text; };
  write("Id,Name\n1,first\n");
  {
    const CSVHelper::KeptFiles kept;
    CSVHelper a;
    ASSERT_TRUE(a.openAndResolveFile("Kept.csv"));
    write("Id,Name\n1,second\n");
    CSVHelper b;
    ASSERT_TRUE(b.openAndResolveFile("Kept.csv"));
    EXPECT_EQ(b.getDataByIDandTitle(1, "Name"), "first");
    ASSERT_TRUE(b.openAndResolveFile("Kept.csv"));
    EXPECT_EQ(b.getRowLength(), 4);
    EXPECT_EQ(b.getColLength(), 2);
    a.resolveText("3,appended\n");
    EXPECT_EQ(a.getRowLength(), 3);
    EXPECT_EQ(b.getRowLength(), 4);
    CSVHelper c;
    ASSERT_TRUE(c.openAndResolveFile("Kept.csv"));
    EXPECT_EQ(c.getRowLength(), 2) << "a reader's appends stay its own";
    CSVHelper copy = c;
    copy.clear();
    EXPECT_EQ(c.getRowLength(), 2);
    CSVHelper missing;
    EXPECT_FALSE(missing.openAndResolveFile("NoSuchTable.csv"));
    EXPECT_FALSE(missing.openAndResolveFile("NoSuchTable.csv"));
    EXPECT_EQ(missing.getRowLength(), 0);
  }
  CSVHelper after;
  ASSERT_TRUE(after.openAndResolveFile("Kept.csv"));
  EXPECT_EQ(after.getDataByIDandTitle(1, "Name"), "second");
  std::filesystem::remove_all(dir);
  files->resetForTests();
}

TEST(LongLivedTables, ListsTheTwentyFourInLoadingOrderAndResets) {
  const auto& tables = longLivedTables();
  ASSERT_EQ(tables.size(), 24u);
  EXPECT_STREQ(tables.front().fileName, "CardFactorConfig.csv");
  EXPECT_EQ(tables.front().reader, &g_cardfactorcsvhelper);
  EXPECT_STREQ(tables.back().fileName, "QiYuanXiaoGuo.csv");
  EXPECT_EQ(tables.back().reader, &g_qiyuanxiaoguocsvhelper);

  CSVHelper* own = g_vipcsvhelper;
  CSVHelper replacement;
  g_vipcsvhelper = &replacement;
  g_cardfactorcsvhelper->resolveText("ID,A\n1,2\n");
  resetLongLivedTables();
  EXPECT_EQ(g_vipcsvhelper, own);
  EXPECT_EQ(g_cardfactorcsvhelper->getRowLength(), 0);
}

}  // namespace
