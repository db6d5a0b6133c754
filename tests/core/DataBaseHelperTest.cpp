/*
 * Exercises the encrypted SQLite wrapper through its static calls: the file's layout on disk, cell
 * reads and writes, transactions, notices held until commit, quoting, damaged saves and refused
 * storage. The fixture gives a test a new folder with one open database and an empty TDddD table.
 * The wrapper's connection, transaction state, failure handler and the notification observers are
 * shared by the whole process, so a test that changes them has to put them back. Log texts are
 * matched against a LogCapture, which hears only what is written after it is made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "CoreTestSupport.h"
#include "engine/platform/NotificationCenter.h"
#include "sqlite3.h"
#include "src/core/DataBaseHelper.h"

namespace {

using coretest::kTestKey;

// TearDown closes the database before the members are destroyed, so the file is no longer open
// when dir removes its folder.
class DataBaseHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.file("gamedata.db");
    ASSERT_TRUE(DataBaseHelper::openDataBase(path, kTestKey));
    ASSERT_TRUE(DataBaseHelper::executeStatement(
        "create table if not exists TDddD(id integer primary key autoincrement,playerid integer,itemid integer,"
        "level integer,count integer,note text)"));
  }
  void TearDown() override { DataBaseHelper::closeDB(); }

  // The count is 0 on a failed or closed database as well as on an empty table, so a 0 here says
  // nothing about the cause.
  int rows() { return DataBaseHelper::getRowCountByConditionString("TDddD", "1=1"); }
  // Every row gets playerid 1 and a NULL note, and ids count up from 1 in the order of the calls.
  // The ASSERT leaves only this helper, so a refused insert marks the test failed but does not
  // stop it.
  void add(int item, int level, int count) {
    ASSERT_TRUE(DataBaseHelper::insertData("TDddD", "playerid,itemid,level,count",
                                           "1," + std::to_string(item) + "," + std::to_string(level) + "," +
                                               std::to_string(count)));
  }

  coretest::TempDir dir;
  std::string path;
};

// Opens the file with the bare library, optionally keyed with the game's cipher.
int rawRead(const std::string& path, const char* key) {
  sqlite3* db = nullptr;
  // Neither opening nor keying reads a page, so a missing or wrong key shows only in the result of
  // the select below.
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (key) {
    // The cipher has to be chosen before the key is given, because sqlite3_key sets up whichever
    // cipher is configured at that moment.
    DataBaseHelper::useGameCipher(db);
    sqlite3_key(db, key, static_cast<int>(strlen(key)));
  }
  const int rc = sqlite3_exec(db, "select count(*) from TDddD", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return rc;
}

// The current layout keeps header bytes 16..23 (page size, format versions and
// the fixed payload fractions 0x40 0x20 0x20) in the clear; the legacy layout
// that the game's file format uses encrypts the whole first page.
bool headerInLegacyLayout(const std::string& bytes) {
  // The explicit length 16 keeps the NUL that ends SQLite's plain header. A file shorter than 24
  // bytes is false, a plain file fails the header comparison, and a file in the current layout
  // fails the second one, since its bytes 21..23 still read 40 20 20.
  return bytes.size() >= 24 && bytes.substr(0, 16) != std::string("SQLite format 3\0", 16) &&
         bytes.substr(21, 3) != std::string("\x40\x20\x20", 3);
}

TEST_F(DataBaseHelperTest, FileIsEncryptedInTheLegacyLayoutAfterWrites) {
  for (int i = 1; i <= 50; ++i) add(i, 0, i);
  // Closed before the bytes are read, so that the comparison sees a finished file and not one in
  // use.
  DataBaseHelper::closeDB();
  EXPECT_TRUE(headerInLegacyLayout(coretest::readFileBytes(path)));

  // Later sessions' writes keep the layout.
  ASSERT_TRUE(DataBaseHelper::openDataBase(path, kTestKey));
  EXPECT_TRUE(DataBaseHelper::executeStatement("update TDddD set count=count+1"));
  EXPECT_TRUE(DataBaseHelper::executeStatement("vacuum"));  // rewrites every page
  DataBaseHelper::closeDB();
  const std::string bytes = coretest::readFileBytes(path);
  EXPECT_TRUE(headerInLegacyLayout(bytes));
  EXPECT_EQ(bytes.find("TDddD"), std::string::npos);  // no schema text in the clear

  EXPECT_EQ(rawRead(path, nullptr), SQLITE_NOTADB);  // plain SQLite cannot read it
  EXPECT_EQ(rawRead(path, kTestKey), SQLITE_OK);     // the cipher with the key can

  ASSERT_TRUE(DataBaseHelper::openDataBase(path, kTestKey));
  EXPECT_EQ(rows(), 50);
}

TEST_F(DataBaseHelperTest, WrongKeyReadsNothingIsReportedAndNeverLeaksAKey) {
  add(1, 0, 5);
  DataBaseHelper::closeDB();
  // Taken after the close, as the reference for proving that the failed open and the refused
  // insert leave every byte alone.
  const std::string before = coretest::readFileBytes(path);
  coretest::LogCapture log;
  EXPECT_FALSE(DataBaseHelper::openDataBase(path, "zzzzzzz99999999"));
  EXPECT_FALSE(DataBaseHelper::isOpen());
  EXPECT_TRUE(log.contains("数据库密钥校验失败")) << log.joined();
  // The table does hold one row; 0 is the default given because no database is open after the
  // refusal.
  EXPECT_EQ(rows(), 0);
  EXPECT_TRUE(DataBaseHelper::getTableDataInfo("TDddD", "1=1").empty());
  EXPECT_FALSE(DataBaseHelper::insertData("TDddD", "playerid", "1"));
  EXPECT_EQ(coretest::readFileBytes(path), before);  // nothing written with the wrong key

  ASSERT_TRUE(DataBaseHelper::openDataBase(path, kTestKey));
  EXPECT_EQ(rows(), 1);
  // The capture has spanned both the refused and the accepted open, so neither key may appear on
  // either path.
  EXPECT_FALSE(log.contains(kTestKey));
  EXPECT_FALSE(log.contains("zzzzzzz99999999"));
}

// Does without the fixture, so no SetUp has opened a database before these two refusals.
TEST(DataBaseHelperOpen, RefusesAnEmptyKeyAndAnUnopenablePath) {
  coretest::TempDir dir;
  coretest::LogCapture log;
  EXPECT_FALSE(DataBaseHelper::openDataBase(dir.file("plain.db"), ""));
  EXPECT_FALSE(std::filesystem::exists(dir.file("plain.db")));  // never an unencrypted file
  // SQLite creates a missing file but not missing folders, so this path fails at the open itself
  // and not at the key check.
  EXPECT_FALSE(DataBaseHelper::openDataBase(dir.file("no/such/dir/x.db"), kTestKey));
  EXPECT_TRUE(log.contains("打开数据库失败"));
  EXPECT_FALSE(DataBaseHelper::isOpen());
}

// The four inserts get ids 1 to 4 in this order, and the reads by id below depend on it.
TEST_F(DataBaseHelperTest, ReadsAndWritesCells) {
  add(22, 3, 7);
  add(22, 1, 9);
  add(3, 2, 1);
  ASSERT_TRUE(DataBaseHelper::executeStatement("insert into TDddD(playerid,itemid,count) values(2,5,5000000000)"));

  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TDddD", 1, "count"), 7);
  EXPECT_EQ(DataBaseHelper::getCellDataByIDAndColName("TDddD", 2, "level"), "1");
  EXPECT_EQ(DataBaseHelper::getCellDataByIDAndColName("TDddD", 1, "note"), "");  // NULL reads as ""
  EXPECT_EQ(DataBaseHelper::getCellInt64DataByIDAndColName("TDddD", 4, "count"), 5000000000LL);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TDddD", 4, "count"), 2147483647);  // saturates
  // Rows 1 and 2 both have itemid 22. The condition text may carry its own order by, and sorting
  // by level puts row 2 (level 1) first, so the answer is 9 and not 7.
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TDddD", "count", "itemid=22 order by level asc"), 9);
  EXPECT_EQ(DataBaseHelper::getCellInt64DataByConditionString("TDddD", "count", "playerid=2"), 5000000000LL);
  EXPECT_EQ(DataBaseHelper::getDataIDByConditionString("TDddD", "itemid=3"), 3);
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TDddD", "playerid=1 and itemid=22"), 2);

  // Player 1 has rows 1 to 3. Sorted by itemid and then level they come as 3, 2, 1, and the limit
  // keeps 3 and 2. Each row lists the columns in table order: id, playerid, itemid, level, count,
  // note.
  const QueryRows top = DataBaseHelper::getTableTopNDataInfo(
      "TDddD", "playerid=1 and itemid>0 order by itemid asc, level asc", 2);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0], (std::vector<std::string>{"3", "1", "3", "2", "1", ""}));
  EXPECT_EQ(top[1][3], "1");

  // The value is an SQL expression, not plain text: count+3 is worked out by SQLite as 7+3=10. A
  // text therefore has to bring its own quotes, as the next call does.
  EXPECT_TRUE(DataBaseHelper::updateCellDataByIDAndColName("TDddD", 1, "count", "count+3"));
  EXPECT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TDddD", "note", "'甲乙'", "itemid=22"));
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TDddD", 1, "count"), 10);
  EXPECT_EQ(DataBaseHelper::getCellDataByIDAndColName("TDddD", 2, "note"), "甲乙");
  EXPECT_TRUE(DataBaseHelper::deleteDataByConditionString("TDddD", "itemid=22"));
  EXPECT_EQ(rows(), 2);
}

// A statement run again by the same text is kept prepared: it still reads
// what was written since, follows a change of the table, and a failed or a
// several-statement text behaves each time as it did the first.
TEST_F(DataBaseHelperTest, AStatementRunAgainReadsWhatChangedSince) {
  EXPECT_EQ(rows(), 0);
  add(1, 1, 1);
  EXPECT_EQ(rows(), 1);
  // Two inserts per text and two runs add four rows to the one present, giving 5. A run that
  // stopped after the first statement would give 3.
  const std::string two = "insert into TDddD(playerid,itemid) values(1,2); insert into TDddD(playerid,itemid) values(1,3);";
  for (int run = 0; run < 2; ++run) EXPECT_TRUE(DataBaseHelper::executeStatement(two));
  EXPECT_EQ(rows(), 5);
  // Id 1 is taken, so the primary key refuses both runs. The second must report the failure again,
  // not a result left from the first.
  for (int run = 0; run < 2; ++run)
    EXPECT_FALSE(DataBaseHelper::executeStatement("insert into TDddD(id,playerid) values(1,1)")) << "run " << run;
  EXPECT_EQ(rows(), 5);

  // The same select is run before and after the column is added. A statement still prepared for
  // six columns would miss the seventh, which existing rows read as its default, 4.
  ASSERT_EQ(DataBaseHelper::getTableDataInfo("TDddD", "id=1").at(0).size(), 6u);
  ASSERT_TRUE(DataBaseHelper::executeStatement("alter table TDddD add column extra integer default 4"));
  const QueryRows widened = DataBaseHelper::getTableDataInfo("TDddD", "id=1");
  ASSERT_EQ(widened.at(0).size(), 7u);
  EXPECT_EQ(widened[0][6], "4");

  // A prepared statement belongs to its connection, so after the reopening the same count text
  // must work on the new one.
  DataBaseHelper::closeDB();
  ASSERT_TRUE(DataBaseHelper::openDataBase(path, kTestKey));
  EXPECT_EQ(rows(), 5);
}

TEST_F(DataBaseHelperTest, NumberColumnsReadAsNumbersInTheQuerysOrder) {
  add(22, 3, 7);
  // Leaves level out, so it is stored as NULL. The next insert puts 'abc' in the integer column
  // level; SQLite cannot convert it and keeps it as text.
  ASSERT_TRUE(DataBaseHelper::executeStatement("insert into TDddD(playerid,itemid,count,note) values(1,5,5000000000,'x')"));
  ASSERT_TRUE(DataBaseHelper::executeStatement("insert into TDddD(playerid,itemid,level,count) values(1,9,'abc',-4)"));
  // A NULL (level of the second row) and a text that is no number read as 0,
  // a number past an int whole.
  const std::vector<std::vector<int64_t>> rows =
      DataBaseHelper::getTableColumnsNumbers("TDddD", "itemid,level,count", "playerid=1 order by count desc");
  // Rows follow count downwards, 5000000000, 7, -4, and not the ids; each inner list follows the
  // order of the column names asked for.
  EXPECT_EQ(rows, (std::vector<std::vector<int64_t>>{{5, 0, 5000000000LL}, {22, 3, 7}, {9, 0, -4}}));
  EXPECT_TRUE(DataBaseHelper::getTableColumnsNumbers("TDddD", "itemid", "playerid=2").empty());
  // The same cells in one line, row after row.
  EXPECT_EQ(DataBaseHelper::getTableColumnsNumbersFlat("TDddD", "itemid,level,count", "playerid=1 order by count desc"),
            (std::vector<int64_t>{5, 0, 5000000000LL, 22, 3, 7, 9, 0, -4}));
  EXPECT_TRUE(DataBaseHelper::getTableColumnsNumbersFlat("TDddD", "itemid", "playerid=2").empty());

  coretest::LogCapture log;
  EXPECT_TRUE(DataBaseHelper::getTableColumnsNumbers("TDddD", "nosuch", "1=1").empty());
  EXPECT_TRUE(log.contains("查询记录失败，错误码:1 ，错误原因:no such column: nosuch")) << log.joined();
  // A select that fails part-way gives none of its rows, never a part.
  // (The last row of the scan overflows abs.)
  EXPECT_TRUE(DataBaseHelper::getTableColumnsNumbersFlat(
                  "TDddD", "itemid", "abs(case when count<0 then -9223372036854775807 - 1 else 1 end) > 0")
                  .empty());
  // One line for the unknown column and one for the failed scan. The first two rows pass with
  // abs(1) > 0; the third has count -4 and asks for abs of the lowest 64-bit integer, which has no
  // positive counterpart.
  EXPECT_EQ(log.lines().size(), 2u) << log.joined();
  // The plain reads that follow are not disturbed by it.
  EXPECT_EQ(DataBaseHelper::getTableColumnsInfo("TDddD", "itemid", "count=7"), (QueryRows{{"22"}}));
}

TEST_F(DataBaseHelperTest, NoMatchAndFailuresGiveDefaultsAndLogLines) {
  coretest::LogCapture log;
  EXPECT_TRUE(DataBaseHelper::getTableDataInfo("TDddD", "itemid=99").empty());
  EXPECT_EQ(DataBaseHelper::getCellDataByIDAndColName("TDddD", 99, "count"), "");
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TDddD", "count", "itemid=99"), 0);
  EXPECT_EQ(DataBaseHelper::getDataIDByConditionString("TDddD", "itemid=99"), 0);
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TDddD", "itemid=99"), 0);
  // Finding nothing is an ordinary answer: the caller gets "" or 0 or no rows, and no line is
  // logged. Only real failures, below, are reported.
  EXPECT_TRUE(log.lines().empty()) << log.joined();

  // Each failure is one line with SQLite's code and reason; a bare word is a
  // column name, so an unquoted text value fails.
  struct Case {
    const char* name;
    std::function<bool()> run;  // false when the operation reports failure
    const char* line;
  };
  // Reads return no status, so their lambdas turn the default into one: a count of 0 or an empty
  // result becomes false, like a refused write.
  const std::vector<Case> cases = {
      {"update with a bare word", [] { return DataBaseHelper::updateCellDataByCondistionString("TDddD", "note", "甲乙", "1=1"); },
       "查询记录失败，错误码:1 ，错误原因:no such column: 甲乙"},
      {"update by id", [] { return DataBaseHelper::updateCellDataByIDAndColName("TDddD", 1, "nosuch", "1"); },
       "查询记录失败，错误码:1 ，错误原因:no such column: nosuch"},
      {"insert", [] { return DataBaseHelper::insertData("TNoTable", "a", "1"); },
       "插入记录失败，错误码:1 ，错误原因:no such table: TNoTable"},
      {"delete", [] { return DataBaseHelper::deleteDataByConditionString("TNoTable", "1=1"); },
       "删除记录失败，错误码:1 ，错误原因:no such table: TNoTable"},
      {"count", [] { return DataBaseHelper::getRowCountByConditionString("TNoTable", "1=1") != 0; },
       "查询记录失败，错误码:1 ，错误原因:no such table: TNoTable"},
      {"select", [] { return !DataBaseHelper::getTableDataInfo("TDddD", "nosuch=1").empty(); },
       "查询记录失败，错误码:1 ，错误原因:no such column: nosuch"},
      {"grouped statement", [] { return DataBaseHelper::operateDataBaseByTransition({"delete from TNoTable"}); },
       "操作记录失败，错误码:1 ，错误原因:no such table: TNoTable"},
  };
  for (const Case& c : cases) {
    // A capture for each case keeps a line of an earlier case from satisfying the check. Its
    // destructor clears the log sink, so the outer log must not be relied on from here on.
    coretest::LogCapture one;
    EXPECT_FALSE(c.run()) << c.name;
    EXPECT_TRUE(one.contains(c.line)) << c.name << "\n" << one.joined();
    EXPECT_FALSE(g_sqlerrMsg.empty()) << c.name;
    EXPECT_NE(g_sqlresult, 0) << c.name;
  }
}

TEST_F(DataBaseHelperTest, EveryCellReadIsADebugLineOnlyWhenDebugIsOn) {
  add(1, 2, 3);
  // The debug switch is global; the old value is put back at the end so that later tests log as
  // before.
  const bool was = eng::debugLoggingEnabled();
  coretest::LogCapture log;
  eng::setDebugLogging(false);
  DataBaseHelper::getTableDataInfo("TDddD", "1=1");
  EXPECT_FALSE(log.contains("itemid: 1")) << log.joined();
  eng::setDebugLogging(true);
  DataBaseHelper::getTableDataInfo("TDddD", "1=1");
  EXPECT_TRUE(log.contains("itemid: 1")) << log.joined();
  eng::setDebugLogging(was);
}

TEST_F(DataBaseHelperTest, TransitionIsAllOrNothing) {
  coretest::LogCapture log;
  EXPECT_FALSE(DataBaseHelper::operateDataBaseByTransition({
      "insert into TDddD(playerid,itemid,level,count) values(1,1,0,1)",
      "insert into TDddD(playerid,nosuchcolumn) values(1,1)",
      "insert into TDddD(playerid,itemid,level,count) values(1,2,0,1)",
  }));
  // The first insert had already succeeded when the second failed on its unknown column, so a
  // count of 0 shows that it was rolled back, and that the third was not kept either.
  EXPECT_EQ(rows(), 0);
  EXPECT_TRUE(log.contains("操作记录失败"));
  EXPECT_EQ(DataBaseHelper::transactionDepth(), 0);

  EXPECT_TRUE(DataBaseHelper::operateDataBaseByTransition({
      "insert into TDddD(playerid,itemid,level,count) values(1,1,0,1)",
      "insert into TDddD(playerid,itemid,level,count) values(1,2,0,1)",
  }));
  EXPECT_EQ(rows(), 2);
  // Single statements after a transaction commit on their own again.
  add(3, 0, 1);
  // Reopening counts what reached the file: two grouped rows and one single row. An insert left in
  // an open transaction would be missing.
  DataBaseHelper::closeDB();
  ASSERT_TRUE(DataBaseHelper::openDataBase(path, kTestKey));
  EXPECT_EQ(rows(), 3);
}

// The units nest in one database transaction. Only the outermost commit stores anything, and an
// inner unit that fails or leaves without commit dooms the whole.
TEST_F(DataBaseHelperTest, ScopedTransactionKeepsAllOrNone) {
  struct Case {
    const char* name;
    bool failInner;      // a statement of the inner unit fails
    bool commitInner;    // the inner unit reaches its commit
    bool commitOuter;    // the outer unit reaches its commit
    int expectedRows;
  };
  // Each case tries three inserts, item 1 in the outer unit, item 2 in the inner and item 3 after
  // it, so the count can only be 3 or 0; any other number would mean a part was kept.
  const std::vector<Case> cases = {
      {"both commit", false, true, true, 3},
      {"outer leaves without commit", false, true, false, 0},
      {"inner leaves without commit", false, false, true, 0},
      {"inner statement fails", true, true, true, 0},
  };
  for (const Case& c : cases) {
    // Also tests the case before: this delete would be refused if a doomed transaction had been
    // left behind.
    ASSERT_TRUE(DataBaseHelper::executeStatement("delete from TDddD"));
    bool outerKept = false;
    {
      DataBaseHelper::ScopedTransaction outer;
      ASSERT_TRUE(outer.ok()) << c.name;
      add(1, 0, 1);
      {
        DataBaseHelper::ScopedTransaction inner;
        add(2, 0, 1);
        // The failed insert dooms the unit by itself, so the inner.commit() that follows cannot
        // rescue it.
        if (c.failInner) DataBaseHelper::insertData("TDddD", "nosuchcolumn", "1");
        if (c.commitInner) inner.commit();
      }
      // After a doomed inner unit the rest of the action is refused, so it
      // cannot slip in as a separate autocommitted write.
      DataBaseHelper::insertData("TDddD", "playerid,itemid,level,count", "1,3,0,1");
      if (c.commitOuter) outerKept = outer.commit();
    }
    // Checked after both scopes have closed, since an uncommitted unit is undone by its
    // destructor.
    EXPECT_EQ(rows(), c.expectedRows) << c.name;
    EXPECT_EQ(outerKept, c.expectedRows != 0) << c.name;
    EXPECT_EQ(DataBaseHelper::transactionDepth(), 0) << c.name;
    // The mark must be gone once the outermost unit has ended, or later writes would go on being
    // refused.
    EXPECT_FALSE(DataBaseHelper::transactionDoomed()) << c.name;
  }
}

TEST_F(DataBaseHelperTest, TransitionInsideAScopeJoinsIt) {
  {
    DataBaseHelper::ScopedTransaction action;
    // True means only that the statements ran. Inside an open scope the group does not commit by
    // itself, and its row disappears with the scope.
    EXPECT_TRUE(DataBaseHelper::operateDataBaseByTransition({"insert into TDddD(playerid) values(1)"}));
    add(2, 0, 1);
    // no commit: the grouped statements go with the rest
  }
  EXPECT_EQ(rows(), 0);
  {
    DataBaseHelper::ScopedTransaction action;
    add(2, 0, 1);
    // A failing group dooms the scope it joined, so the earlier add, which had succeeded, is lost
    // too, and commit reports false.
    EXPECT_FALSE(DataBaseHelper::operateDataBaseByTransition({"insert into TNoTable values(1)"}));
    EXPECT_FALSE(action.ok());
    EXPECT_FALSE(action.commit());
  }
  EXPECT_EQ(rows(), 0);
}

TEST_F(DataBaseHelperTest, NoticesOfAnActionArePostedOnlyOnceItsWritesAreKept) {
  std::vector<std::string> heard;
  auto* centre = eng::NotificationCenter::getInstance();
  // Registered under this, so one removeAllObservers(this) takes it away. That must happen before
  // the test ends, because the lambda refers to the local heard.
  centre->addObserver(this, [&](const eng::Value* v) { heard.push_back(v ? v->asString() : "<none>"); }, "MSGNOTPROBE");
  DataBaseHelper::postAfterCommit("MSGNOTPROBE");  // outside a transaction: at once
  EXPECT_EQ(heard, std::vector<std::string>{"<none>"});
  heard.clear();
  {
    DataBaseHelper::ScopedTransaction outer;
    {
      DataBaseHelper::ScopedTransaction inner;
      add(1, 0, 5);
      DataBaseHelper::postAfterCommit("MSGNOTPROBE", eng::Value("inner"));
      // An inner commit stores nothing yet, so its notice goes on waiting for the outer one.
      inner.commit();
    }
    DataBaseHelper::postAfterCommit("MSGNOTPROBE", eng::Value("outer"));
    EXPECT_TRUE(heard.empty()) << "nothing is heard before the action is stored";
    ASSERT_TRUE(outer.commit());
  }
  // Notices are delivered in the order they were asked for, across nested units.
  EXPECT_EQ(heard, (std::vector<std::string>{"inner", "outer"}));
  heard.clear();
  {
    DataBaseHelper::ScopedTransaction failed;
    add(1, 0, 5);
    DataBaseHelper::postAfterCommit("MSGNOTPROBE", eng::Value("lost"));
  }  // rolled back
  // Posted with no transaction open, so it is heard at once. Had "lost" merely stayed in the
  // queue, it could turn up here beside it.
  DataBaseHelper::postAfterCommit("MSGNOTPROBE", eng::Value("later"));
  EXPECT_EQ(heard, std::vector<std::string>{"later"}) << "a rolled-back action's notices are never heard";
  centre->removeAllObservers(this);
}

TEST_F(DataBaseHelperTest, HostileTextsRoundTripThroughQuoting) {
  using namespace std::string_literals;
  // The s suffix keeps texts with a NUL whole: "a\0b"s has three characters, while the bare
  // literal would become just "a".
  const std::vector<std::string> texts = {
      "it's",
      "''",
      "'); delete from TDddD; --",
      "a\0b"s,
      "\0"s,
      "line one\nline two\r\n",
      "100%",
      "%s%n%d%%",
      "\\'\"",
      "甲乙 丙",
      "\xff\xfe not UTF-8",
      "",
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string& text = texts[i];
    SCOPED_TRACE(testing::PrintToString(text));
    // itemid counts from 0 and id from 1, so text i lives in the row with id i+1.
    ASSERT_TRUE(DataBaseHelper::insertData("TDddD", "playerid,itemid,note",
                                           "1," + std::to_string(i) + "," + DataBaseHelper::quoted(text)));
    EXPECT_EQ(DataBaseHelper::getCellDataByConditionString("TDddD", "note", "itemid=" + std::to_string(i)), text);
    // The same text finds its row again as a condition.
    EXPECT_EQ(DataBaseHelper::getDataIDByConditionString("TDddD", "note=" + DataBaseHelper::quoted(text)),
              static_cast<int>(i) + 1);
    // The doubled text gives the update something new to write. It also leaves earlier rows
    // holding other texts, so a search by note meets only the row of its own round.
    ASSERT_TRUE(DataBaseHelper::updateCellDataByIDAndColName("TDddD", static_cast<int>(i) + 1, "note",
                                                             DataBaseHelper::quoted(text + text)));
    const QueryRows row = DataBaseHelper::getTableDataInfo("TDddD", "id=" + std::to_string(i + 1));
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0][5], text + text);
  }
  // The third text carries a delete; if it broke out of its quotes, the rows stored so far would
  // be gone and the count short.
  EXPECT_EQ(rows(), static_cast<int>(texts.size()));  // nothing dropped, nothing injected
}

// A save whose tables span many pages, closed; returns its page size.
int writeDevelopedSave(const std::string& path) {
  // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void. The file
  // must already hold the TDddD table, which the fixture's SetUp creates.
  EXPECT_TRUE(DataBaseHelper::openDataBase(path, coretest::kTestKey));
  std::vector<std::string> inserts;
  for (int i = 0; i < 3000; ++i) {
    // Every value follows from i, so a reader can work out what a row should hold: i=2 gives id 3,
    // itemid 2 and "note 15838".
    inserts.push_back("insert into TDddD(playerid,itemid,level,count,note) values(1," + std::to_string(i) +
                      ",2,3,'note " + std::to_string(i * 7919) + "')");
  }
  EXPECT_TRUE(DataBaseHelper::operateDataBaseByTransition(inserts));
  // The index has pages of its own, so damage can fall there as well as in the table.
  EXPECT_TRUE(DataBaseHelper::executeStatement("create index byitem on TDddD(itemid)"));
  const int pageSize = DataBaseHelper::getCellIntDataByConditionString("pragma_page_size", "page_size", "1=1");
  DataBaseHelper::closeDB();
  return pageSize;
}

// Replaces the whole file, and the stream is closed on return, so the bytes are complete before
// the next open. The database must be closed at that time.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

TEST_F(DataBaseHelperTest, ASaveThatIsThereButUnreadableIsRefusedAndLeftAsItIs) {
  const int page = writeDevelopedSave(path);
  ASSERT_GT(page, 0);
  const std::string good = coretest::readFileBytes(path);
  // More than 20 pages, so that the offset of five pages used below lies well inside the file.
  ASSERT_GT(good.size(), static_cast<size_t>(page) * 20);

  std::string foreign;
  {
    const std::string plain = dir.file("plain.db");
    sqlite3* db = nullptr;
    sqlite3_open(plain.c_str(), &db);
    sqlite3_exec(db, "create table t(a); insert into t values(1);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    foreign = coretest::readFileBytes(plain);
  }
  // Changes up to 16 bytes from at, stopping at the end of the file. XOR with a nonzero value
  // alters each byte it touches, so the damage is never a no-op.
  const auto damaged = [&](size_t at) {
    std::string bytes = good;
    for (size_t i = at; i < at + 16 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    return bytes;
  };
  // A fixed seed gives the same noise on every run.
  std::mt19937 random(7);
  std::string noise(static_cast<size_t>(page) * 4, '\0');
  for (char& c : noise) c = static_cast<char>(random());

  struct Case {
    const char* name;
    std::string bytes;
    const char* key;
    const char* cause;  // part of the logged cause
  };
  // The causes show how far the open gets: the first three are no database under the given key,
  // the shortened file is recognised but malformed, and damage inside a page is found by the
  // quick_check.
  const std::vector<Case> cases = {
      {"another key", good, "zzzzzzz99999999", "not a database"},
      {"a foreign SQLite file", foreign, kTestKey, "not a database"},
      {"random bytes", noise, kTestKey, "not a database"},
      {"truncated to half", good.substr(0, good.size() / 2), kTestKey, "malformed"},
      {"a damaged table page", damaged(static_cast<size_t>(page) * 5), kTestKey, "quick_check"},
      {"a damaged last page", damaged(good.size() - static_cast<size_t>(page)), kTestKey, "quick_check"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(path, c.bytes);
    coretest::LogCapture log;
    EXPECT_FALSE(DataBaseHelper::openDataBase(path, c.key));
    EXPECT_FALSE(DataBaseHelper::isOpen());
    EXPECT_EQ(DataBaseHelper::lastOpenFailure(), DataBaseHelper::OpenFailure::Unreadable);
    EXPECT_NE(DataBaseHelper::lastOpenFailureCause().find(c.cause), std::string::npos)
        << DataBaseHelper::lastOpenFailureCause();
    EXPECT_TRUE(log.contains("存档无法读取，文件保持原样: " + path + "，原因: ")) << log.joined();
    EXPECT_FALSE(log.contains(kTestKey));
    // With no connection left after the refusal, even the game's usual table creation cannot put
    // new content into the old save.
    EXPECT_FALSE(DataBaseHelper::executeStatement("create table if not exists TDddD(id)"));
    EXPECT_EQ(coretest::readFileBytes(path), c.bytes);  // never written over
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
  }

  // The good file still opens and reads whole.
  writeBytes(path, good);
  ASSERT_TRUE(DataBaseHelper::openDataBase(path, kTestKey));
  // The last case left Unreadable here, so a successful open has to reset it.
  EXPECT_EQ(DataBaseHelper::lastOpenFailure(), DataBaseHelper::OpenFailure::None);
  EXPECT_EQ(rows(), 3000);
}

// Copies damaged at spots spread over the file: each is refused at open, or
// the damage fell where no row lives and every row reads back as written.
// None opens and gives a changed value.
TEST_F(DataBaseHelperTest, ADamagedCopyIsRefusedOrReadsBackWhole) {
  writeDevelopedSave(path);
  const std::string good = coretest::readFileBytes(path);
  std::mt19937 random(11);
  int refused = 0;
  for (int copy = 0; copy < 60; ++copy) {
    std::string bytes = good;
    // Any byte of the file may be hit, the first page included; the fixed seed keeps the sixty
    // spots the same on each run.
    const size_t at = random() % good.size();
    for (size_t i = at; i < at + 16 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    writeBytes(path, bytes);
    // A refused open leaves no database open, so the next round may overwrite the file; the
    // accepted path has to close it explicitly.
    if (!DataBaseHelper::openDataBase(path, kTestKey)) {
      ++refused;
      continue;
    }
    // Sorted by id, so position r must hold itemid r and the note made from r*7919.
    const QueryRows all = DataBaseHelper::getTableDataInfo("TDddD", "1=1 order by id");
    ASSERT_EQ(all.size(), 3000u) << "damage at " << at;
    for (size_t r = 0; r < all.size(); ++r) {
      ASSERT_EQ(all[r][2], std::to_string(r)) << "damage at " << at;
      ASSERT_EQ(all[r][5], "note " + std::to_string(static_cast<int>(r) * 7919)) << "damage at " << at;
    }
    DataBaseHelper::closeDB();
  }
  // Keeps the test from passing when most damage goes unnoticed: more than 40 of the 60 copies
  // must be refused, not just read back whole.
  EXPECT_GT(refused, 40);
}

TEST_F(DataBaseHelperTest, AbsentOrEmptySavesOpenAfreshAndAnUnreachableFolderCannotOpen) {
  DataBaseHelper::closeDB();
  // The first round has no file at all, the second one of zero bytes. Both count as a new save and
  // not as an unreadable one.
  for (const bool empty : {false, true}) {
    std::filesystem::remove(path);
    if (empty) writeBytes(path, "");
    EXPECT_TRUE(DataBaseHelper::openDataBase(path, kTestKey)) << empty;
    EXPECT_EQ(DataBaseHelper::lastOpenFailure(), DataBaseHelper::OpenFailure::None);
    DataBaseHelper::closeDB();
  }
  coretest::LogCapture log;
  EXPECT_FALSE(DataBaseHelper::openDataBase(dir.file("no/such/dir/gamedata.db"), kTestKey));
  // Nothing was there to read, so this is told apart from Unreadable and the log must not speak of
  // a save that cannot be read.
  EXPECT_EQ(DataBaseHelper::lastOpenFailure(), DataBaseHelper::OpenFailure::CannotOpen);
  EXPECT_FALSE(log.contains("存档无法读取"));
}

// Writes the storage refuses (a full disk, a file that cannot be written)
// roll back whole and are reported once for each refused unit, however many
// of its statements failed.
TEST_F(DataBaseHelperTest, StorageFailuresRollBackAndAreReportedOncePerRefusedUnit) {
  std::vector<std::string> reported;
  // The handler is global and refers to the local reported, so it has to be cleared before the
  // test returns.
  DataBaseHelper::setStorageFailureHandler([&](const std::string& cause) { reported.push_back(cause); });
  // Runs one unit of up to rowsToAdd inserts, stopping at the first refusal, and returns whether
  // it was stored. The failure handler may be called only after the unit has ended.
  const auto action = [&](int rowsToAdd) {
    const size_t told = reported.size();
    DataBaseHelper::ScopedTransaction unit;
    for (int i = 0; i < rowsToAdd && unit.ok(); ++i) {
      DataBaseHelper::insertData("TDddD", "playerid,itemid,note", "1,1," + DataBaseHelper::quoted(std::string(200, 'x')));
    }
    // Nothing is told while the unit is open.
    EXPECT_EQ(reported.size(), told);
    return unit.commit();
  };
  struct Case {
    const char* name;
    std::string refuse;
    std::string allow;
    const char* cause;
  };
  // No page beyond those the file has now: every insert that needs one fails.
  const int pages = DataBaseHelper::getCellIntDataByConditionString("pragma_page_count", "page_count", "1=1");
  const std::vector<Case> cases = {
      {"full disk", "pragma max_page_count=" + std::to_string(pages), "pragma max_page_count=100000", "full"},
      {"not writable", "pragma query_only=1", "pragma query_only=0", "readonly"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reported.clear();
    ASSERT_TRUE(DataBaseHelper::executeStatement("delete from TDddD"));
    const int before = rows();
    const std::string& refuse = c.refuse;
    ASSERT_TRUE(DataBaseHelper::executeStatement(refuse));
    coretest::LogCapture log;
    EXPECT_FALSE(action(400));
    EXPECT_EQ(rows(), before);  // nothing of the unit stayed
    // One refused unit gives one report. From here the total is followed through the case: 2 after
    // the single insert, 3 after another unit, still 3 after a write that succeeds, 4 after the
    // last refusal.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find(c.cause), std::string::npos) << reported[0];
    EXPECT_TRUE(log.contains("存档写入失败，本次改动没有保存")) << log.joined();
    // A single statement failing again, and another unit: each told as it fails.
    EXPECT_FALSE(DataBaseHelper::insertData("TDddD", "playerid,note", "1," + DataBaseHelper::quoted(std::string(9000, 'y'))));
    // Outside a transaction a statement is a unit of its own. Its 9000 characters need far more
    // room than a short row, which might still fit in a page the file already has.
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_FALSE(action(400));
    EXPECT_EQ(reported.size(), 3u);
    // Reads go on from what is stored.
    EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TDddD", "1=1"), before);

    // A write that goes through is no refusal; the next refusal is told.
    ASSERT_TRUE(DataBaseHelper::executeStatement(c.allow));
    EXPECT_TRUE(action(1));
    EXPECT_EQ(reported.size(), 3u);
    ASSERT_TRUE(DataBaseHelper::executeStatement(refuse));
    EXPECT_FALSE(action(400));
    EXPECT_EQ(reported.size(), 4u);
    // The limit stays with the connection, so it has to be lifted before the next case starts with
    // its delete.
    ASSERT_TRUE(DataBaseHelper::executeStatement(c.allow));
  }
  DataBaseHelper::setStorageFailureHandler(nullptr);
}

TEST_F(DataBaseHelperTest, AnActionAskingTwiceForANoticePostsItOnceAndADoomedOneNever) {
  std::vector<std::string> heard;
  auto* centre = eng::NotificationCenter::getInstance();
  centre->addObserver(this, [&](const eng::Value* v) { heard.push_back(v ? v->asString() : "<none>"); }, "MSGNOTPROBE");
  for (bool fail : {false, true}) {
    heard.clear();
    {
      DataBaseHelper::ScopedTransaction action;
      add(1, 0, 1);
      // Three requests with the same name and no value are merged into one notice. The request
      // after them carries a value, so it counts as a different one and is heard as well.
      for (int grant = 0; grant < 3; ++grant) DataBaseHelper::postAfterCommit("MSGNOTPROBE");
      DataBaseHelper::postAfterCommit("MSGNOTPROBE", eng::Value("2"));
      // Dooms the unit after the notices were queued, so commit fails and both are dropped.
      if (fail) DataBaseHelper::insertData("TDddD", "nosuchcolumn", "1");
      action.commit();
    }
    EXPECT_EQ(heard, (fail ? std::vector<std::string>{} : std::vector<std::string>{"<none>", "2"})) << fail;
  }
  centre->removeAllObservers(this);
}

TEST(DataBaseHelperClosed, EveryOperationFailsQuietlyWithDefaults) {
  // Closes whatever an earlier test may have left open, since the connection is shared by the
  // process.
  DataBaseHelper::closeDB();
  EXPECT_TRUE(DataBaseHelper::getTableDataInfo("TAaaA", "1=1").empty());
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", 1, "level"), 0);
  EXPECT_FALSE(DataBaseHelper::insertData("TAaaA", "id", "1"));
  // Even a select that touches no table reports false, because the group cannot begin a
  // transaction.
  EXPECT_FALSE(DataBaseHelper::operateDataBaseByTransition({"select 1"}));
  // A scope may be created with no database open: it starts out not ok, and its commit is refused.
  DataBaseHelper::ScopedTransaction tx;
  EXPECT_FALSE(tx.ok());
  EXPECT_FALSE(tx.commit());
}

}  // namespace
