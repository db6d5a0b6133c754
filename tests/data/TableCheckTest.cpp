/*
 * Feeds small in-memory tables to the checks, so no shipped file is needed. The main test is
 * table-driven: each case gives a text, a check to run and the start of the description expected
 * from the first problem. A table without faults then shows that the checks also stay silent, and
 * the last tests cover a missing file and the UTF-8 decoder.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TableCheck.h"

namespace {

using datacheck::Checker;
using datacheck::Column;
using datacheck::Kind;
using datacheck::Table;

// The expected string stops before the wording that may vary, but it must reach far enough to fix
// the row and column.
struct FaultCase {
  const char* fault;
  std::string text;
  std::function<void(Checker&, const Table&)> run;
  std::string expected;  // the start of the description: file, row, column
};

// Each fault planted in a small table is reported with the file, the row and
// the column that hold it, so a broken shipped table can be found at once.
TEST(TableCheck, NamesFileRowAndColumnOfEachFault) {
  const auto shape = [](Checker& c, const Table& t) { c.shape(t); };
  const auto columnCheck = [](const Column& column) {
    // The column is captured by value because the reference is bound to a temporary in the case
    // list, which is gone by the time the check runs.
    return [column](Checker& c, const Table& t) { c.column(t, column); };
  };
  // The description in row 1 with one number of the given conversion.
  const auto formatCheck = [](char conversion) {
    return [conversion](Checker& c, const Table& t) { c.format(t, 1, "Des", conversion); };
  };
  // A blank line is reported by its line in the file, so the blank third line gives row 3; the
  // other faults use the record id, so "2,6,7" gives row 2. Shape looks for blank lines before it
  // compares ids, which keeps the blank line first even when it shifts later records.
  const std::vector<FaultCase> cases = {
      {"byte-order mark", "\xEF\xBB\xBFIndex,Act\n1,5\n", shape, "T.csv: starts with a byte-order mark"},
      {"blank CRLF line", "Index,Act\r\n1,5\r\n\r\n2,6\r\n", shape, "T.csv row 3: blank line"},
      {"blank LF line", "Index,Act\n1,5\n\n2,6\n", shape, "T.csv row 3: blank line"},
      {"ids out of order", "Index,Act\n1,5\n3,6\n", shape, "T.csv row 2 column \"Index\": id out of order"},
      {"row with a stray field", "Index,Act\n1,5\n2,6,7\n", shape, "T.csv row 2: row has 3 fields"},
      {"short row", "Index,Act,Def\n1,5,6\n2,6\n", shape, "T.csv row 2: row has 2 fields"},
      {"title absent", "Index,Atk\n1,5\n", columnCheck({"Act", Kind::Int, 0, 9}),
       "T.csv column \"Act\": title is absent"},
      {"text where a number is read", "Index,Act\n1,5\n2,五\n", columnCheck({"Act", Kind::Int, 0, 9}),
       "T.csv row 2 column \"Act\": \"五\" is not"},
      {"fraction where a whole number is read", "Index,Act\n1,5.5\n", columnCheck({"Act", Kind::Int, 0, 9}),
       "T.csv row 1 column \"Act\": \"5.5\" is not"},
      {"empty numeric cell", "Index,Act,Def\n1,,3\n", columnCheck({"Act", Kind::Float, 0, 9}),
       "T.csv row 1 column \"Act\": \"\" is not"},
      {"out of range", "Index,Act\n1,5\n2,12\n", columnCheck({"Act", Kind::Int, 0, 9}),
       "T.csv row 2 column \"Act\": 12 is out of range"},
      {"beyond 32 bits", "Index,Act\n1,9999999999\n", columnCheck({"Act", Kind::Int, 0, 1e12}),
       "T.csv row 1 column \"Act\": 9999999999 does not fit"},
      {"empty text", "Index,Name\n1,\"\"\n", columnCheck({"Name", Kind::Text}),
       "T.csv row 1 column \"Name\": text is empty"},
      {"curve that stalls", "Index,Z\n1,10\n2,20\n3,20\n", [](Checker& c, const Table& t) { c.rises(t, "Z", true); },
       "T.csv row 3 column \"Z\": 20 does not rise"},
      {"curve that falls", "Index,Z\n1,10\n2,9\n", [](Checker& c, const Table& t) { c.rises(t, "Z", false); },
       "T.csv row 2 column \"Z\": 9 falls below 10"},
      {"unresolved reference", "Index,CardID\n1,17\n2,40\n",
       [](Checker& c, const Table& t) {
         // Accepts the 17 of row 1 and refuses the 40 of row 2, so the row in the report must come
         // from the failing value.
         c.refers(
             t, "CardID", [](int v) { return v <= 28; }, "not a hero");
       },
       "T.csv row 2 column \"CardID\": 40 does not resolve"},
      {"too few records", "Index,Z\n1,10\n", [](Checker& c, const Table& t) { c.records(t, 6, 6); },
       "T.csv: holds 1 records, expected 6"},
      {"description without its number", "Index,Des\n1,造成大量伤害\n", formatCheck('d'),
       "T.csv row 1 column \"Des\": must hold exactly one"},
      {"description with a real where a whole number is filled", "Index,Des\n1,造成%.1f点伤害\n", formatCheck('d'),
       "T.csv row 1 column \"Des\": must hold exactly one"},
      {"description with two numbers", "Index,Des\n1,%d点伤害与%d点治疗\n", formatCheck('d'),
       "T.csv row 1 column \"Des\": must hold exactly one"},
      {"description with a stray percent", "Index,Des\n1,百分之%.1f几率 10% 伤害\n", formatCheck('f'),
       "T.csv row 1 column \"Des\": must hold exactly one"},
  };
  for (const auto& fc : cases) {
    // A new Checker for each case, since problems pile up and only the first is examined.
    Checker check;
    auto table = datacheck::tableFromText("T.csv", fc.text);
    fc.run(check, *table);
    // Guards the [0] below. A failure here leaves the whole test, so the cases after it are not
    // run.
    ASSERT_FALSE(check.problems().empty()) << fc.fault << ": not reported";
    // rfind with position 0 returns 0 only when the description begins with the expected text.
    EXPECT_EQ(datacheck::describe(check.problems()[0]).rfind(fc.expected, 0), 0u)
        << fc.fault << ": reported as \"" << datacheck::describe(check.problems()[0]) << "\"";
  }
}

// The second description holds "%.1f" and "100%%", so it passes only if the doubled percent is not
// counted as a conversion.
TEST(TableCheck, PassesACleanTable) {
  auto table = datacheck::tableFromText(
      "T.csv", "Index,Act,Name,Des\n1,5,青锋,造成%d点伤害\n2,7,流云,有百分之%.1f的几率，伤害100%%\n");
  Checker check;
  check.shape(*table);
  check.records(*table, 2, 2);
  check.column(*table, {"Act", Kind::Int, 0, 9});
  check.column(*table, {"Name", Kind::Text});
  check.rises(*table, "Act", true);
  check.format(*table, 1, "Des", 'd');
  check.format(*table, 2, "Des", 'f');
  EXPECT_TRUE(check.problems().empty()) << datacheck::describeAll(check.problems());
}

// A default Table has found set to false. Exactly one problem is expected, because shape must stop
// before it looks at the empty bytes.
TEST(TableCheck, ReportsAMissingFile) {
  datacheck::Table missing;
  missing.file = "Nowhere.csv";
  Checker check;
  check.shape(missing);
  ASSERT_EQ(check.problems().size(), 1u);
  EXPECT_EQ(datacheck::describe(check.problems()[0]), "Nowhere.csv: file is missing from the shipped tables");
}

TEST(TableCheck, DecodesUtf8AndRejectsBrokenBytes) {
  std::vector<char32_t> points;
  // Covers sequences of one, three and four bytes in one text.
  ASSERT_TRUE(datacheck::decodeUtf8("a侠\xF0\x9F\x98\x80", points));
  EXPECT_EQ(points, (std::vector<char32_t>{U'a', U'侠', 0x1F600}));
  // The first text announces three bytes but ends after two; the second starts with a byte that
  // can't lead any sequence.
  EXPECT_FALSE(datacheck::decodeUtf8("\xE4\xBE", points));
  EXPECT_FALSE(datacheck::decodeUtf8("\xFF", points));
}

}  // namespace
