/*
 * Pins the saved format against a real database: each table's columns in order with types and
 * defaults, then the exact rows a new player gets. The fixture creates the tables without a
 * player, so one test reads the schema of empty tables and the next adds the player itself. The
 * last test needs no database and looks only at the list of insert statements. Rows are compared
 * as text, cell by cell, so a moved column or a changed start value fails here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/core/GameSchema.h"

namespace {

using Row = std::vector<std::string>;

// The rules and screens read rows by column position ("select *"), so the
// column order, types and defaults of every table are part of the saved format.
class GameSchemaTest : public coretest::FreshProcessTest {
 protected:
  // An ASSERT that fails in the base SetUp leaves only that function, so its result is asked for
  // again before tables are made. A fatal failure here keeps the test body from running.
  void SetUp() override {
    FreshProcessTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(FirstRun::createTables());
  }
  // Ordered by id, so in a freshly filled table whose ids start at 1 the row at index i has id i +
  // 1.
  static QueryRows all(const std::string& table) { return DataBaseHelper::getTableDataInfo(table, "1=1 order by id"); }
};

TEST_F(GameSchemaTest, EveryTableHasItsColumnsInOrderWithTypesAndDefaults) {
  struct Table {
    const char* name;
    std::vector<const char*> columns;  // "name type[ =default]"
  };
  // Listed in creation order, because the loop below uses one index for this list, tableNames()
  // and createTableStatements().
  const std::vector<Table> tables = {
      {"TAaaA",
       {"id integer", "name text", "menpai integer", "level integer", "expsum integer", "skillpoint integer",
        "skillpointsum integer", "tili integer", "jingli integer", "viplevel integer", "zhenrong integer",
        "zhuansheng integer", "lastpastlevel integer", "lastaddtilitime text", "skill1level integer",
        "skill2level integer", "skill3level integer", "skill4level integer", "skill5level integer",
        "menpaiselected integer", "lastpassleveljingying integer", "lastdenglutime text", "qijubest integer",
        "jingmailevel integer", "tsgotcharpter integer", "dixiachengbest integer", "lastdenglutimelocal text",
        "xiangyangbest integer", "jiaoshuitimes integer", "yaoqiantimes integer", "sskey text", "playeruuid text",
        "ticket integer", "hasface integer"}},
      {"TBbbB",
       {"id integer", "playerid integer", "cardid integer", "level integer", "starlevel integer",
        "levelexpsum integer", "pinjie integer", "companyno1 integer", "companyno2 integer", "companyno3 integer",
        "zhanli integer", "suipian integer", "osts integer", "star1level integer", "star2level integer",
        "star3level integer", "star4level integer", "star5level integer", "star6level integer",
        "star7level integer", "companyqiju integer", "qijudead integer", "shenqiid integer", "mijiid integer",
        "qiyuan1 integer", "qiyuan2 integer", "qiyuan3 integer", "qiyuan4 integer", "qiyuan5 integer",
        "qiyuan6 integer", "qiyuan7 integer", "qiyuan8 integer"}},
      {"TCccC",
       {"id integer", "playerid integer", "level integer", "stargot integer", "leveltype integer",
        "todaycount integer", "totalcount integer"}},
      {"TDddD", {"id integer", "playerid integer", "itemid integer", "level integer", "count integer"}},
      {"TEeeE",
       {"id integer", "playerid integer", "type integer", "todaycount integer", "totalcount integer",
        "lastgettime text"}},
      {"TFffF",
       {"id integer", "playerid integer", "cardid integer", "type integer", "level integer", "pinjie integer"}},
      {"TGggG",
       {"id integer", "playerid integer", "type integer", "finishnumber integer", "targetnumber integer",
        "bonusnumber integer"}},
      {"TKkkK", {"id integer", "guidenumber integer"}},
      {"TShenQiMiJi",
       {"id integer", "playerid integer", "itemid integer", "type integer", "level integer", "hasexp integer",
        "sumexp integer", "color integer", "cardid integer =0"}},
      {"TYiTongJiangHu",
       {"id integer", "playerid integer", "level integer", "status integer", "starttime text",
        "fankangtimes integer"}},
      {"TQiYuan",
       {"id integer", "playerid integer", "qiyuanid integer", "level integer", "hasexp integer", "sumexp integer",
        "color integer", "cardid integer =0", "qiyuanpos integer =0"}},
      {"TQiYuanTemp",
       {"id integer", "playerid integer", "qiyuanid integer", "level integer", "hasexp integer", "sumexp integer",
        "color integer", "cardid integer"}},
  };
  // Fatal, since the loop would otherwise index past the end of a shorter name list.
  ASSERT_EQ(GameSchema::tableNames().size(), tables.size());
  for (size_t t = 0; t < tables.size(); ++t) {
    const Table& table = tables[t];
    SCOPED_TRACE(table.name);
    EXPECT_EQ(GameSchema::tableNames()[t], table.name);  // creation order
    // pragma_table_info: cid, name, type, notnull, dflt_value, pk
    const QueryRows info = DataBaseHelper::getTableDataInfo(std::string("pragma_table_info('") + table.name + "')",
                                                            "1=1 order by cid");
    std::vector<std::string> columns;
    for (const Row& c : info) {
      std::string type = c[2];
      // SQLite reports a type as the create statement spelled it, so case is evened out. The cast
      // matters because tolower is undefined for negative char values.
      for (char& ch : type) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      // A column named cardid of type INTEGER with default 0 becomes "cardid integer =0"; one
      // without a default must read as empty text and gets no suffix.
      columns.push_back(c[1] + " " + type + (c[4].empty() ? "" : " =" + c[4]));
      EXPECT_EQ(c[5], c[1] == "id" ? "1" : "0") << c[1];  // only the id is the key
    }
    EXPECT_EQ(columns, std::vector<std::string>(table.columns.begin(), table.columns.end()));
    // Every id but the player's is handed out by the database and never reused.
    const std::string sql =
        DataBaseHelper::getCellDataByConditionString("sqlite_master", "sql", std::string("name='") + table.name + "'");
    const std::string& statement = GameSchema::createTableStatements()[t];
    // rfind with position 0 matches only at the start. The prefix is checked on the statement
    // itself because SQLite drops "if not exists" from the text it keeps in sqlite_master.
    EXPECT_EQ(statement.rfind(std::string("create table if not exists ") + table.name + "(", 0), 0u) << statement;
    // Checks both directions: TAaaA must not have autoincrement and every other table must. The
    // search is case-sensitive, so the keyword has to stay in lower case.
    EXPECT_EQ(sql.find("autoincrement") != std::string::npos, std::string(table.name) != "TAaaA") << sql;
  }
}

TEST_F(GameSchemaTest, ANewPlayerStartsWithExactlyTheseRows) {
  // Without a rules callback the rows stay as inserted: zhanli is 0 and lastdenglutimelocal keeps
  // 2017-01-01, while lastdenglutime already holds the current time.
  ASSERT_EQ(FirstRun::createPlayer(nullptr), 1);

  const QueryRows player = all("TAaaA");
  ASSERT_EQ(player.size(), 1u);
  EXPECT_EQ(player[0], (Row{"1", "忍界少年", "1", "1", "0", "0", "0", "240", "100", "0", "1", "0", "0",
                            "2017-01-01", "0", "0", "0", "0", "0", "0", "0", kNow, "0", "0", "0", "0", "2017-01-01",
                            "0", "0", "0", "", "0", "0", "0"}));

  std::vector<int> cards;
  // Cards 29 to 49 get no row, which leaves 28 + 25 = 53 cards. Ids run on over the gap: card 50
  // sits at index 28 and has id 29.
  for (int c = 1; c <= 28; ++c) cards.push_back(c);
  for (int c = 50; c <= 74; ++c) cards.push_back(c);
  const QueryRows heroes = all("TBbbB");
  ASSERT_EQ(heroes.size(), cards.size());
  const QueryRows equipment = all("TFffF");
  ASSERT_EQ(equipment.size(), 4 * cards.size());
  for (size_t i = 0; i < cards.size(); ++i) {
    const std::string card = std::to_string(cards[i]);
    Row hero = {std::to_string(i + 1), "1", card, "1", "1"};
    // The five cells above are id, playerid, cardid, level and starlevel; the other columns of the
    // 32 all start at 0.
    hero.resize(32, "0");
    EXPECT_EQ(heroes[i], hero);
    for (size_t slot = 0; slot < 4; ++slot) {
      // Four pieces per card, numbered without gaps: card 50 (i = 28) begins at id 113, and the
      // last piece (i = 52, slot 3) has id 212.
      const size_t id = 4 * i + slot + 1;
      EXPECT_EQ(equipment[id - 1], (Row{std::to_string(id), "1", card, std::to_string(slot + 1), "0", "0"}));
    }
  }

  const QueryRows counters = all("TEeeE");
  ASSERT_EQ(counters.size(), 30u);
  for (int type = 1; type <= 30; ++type) {
    const std::string t = std::to_string(type);
    EXPECT_EQ(counters[type - 1], (Row{t, "1", t, "0", "0", kNow}));
  }
  const QueryRows tasks = all("TGggG");
  ASSERT_EQ(tasks.size(), 24u);
  for (int type = 1; type <= 24; ++type) {
    const std::string t = std::to_string(type);
    EXPECT_EQ(tasks[type - 1], (Row{t, "1", t, "0", "0", "0"}));
  }

  // Main line, elite, daily dungeons, dungeon cities, in that order.
  const QueryRows levels = all("TCccC");
  ASSERT_EQ(levels.size(), 1088u);
  // Not reset between kinds, while level starts again at 1 for each. The first row of leveltype 1
  // is therefore id 751 with level 1, and leveltype 9 begins at id 1029.
  size_t id = 0;
  for (const auto& [levelType, count] : std::vector<std::pair<int, int>>{{2, 750}, {1, 250}, {3, 28}, {9, 60}}) {
    for (int level = 1; level <= count; ++level, ++id) {
      EXPECT_EQ(levels[id], (Row{std::to_string(id + 1), "1", std::to_string(level), "0", std::to_string(levelType),
                                 "0", "0"}))
          << "level type " << levelType << " level " << level;
    }
  }
  for (const char* table : {"TDddD", "TKkkK", "TShenQiMiJi", "TYiTongJiangHu", "TQiYuan", "TQiYuanTemp"}) {
    EXPECT_TRUE(all(table).empty()) << table;
  }
}

TEST(GameSchemaStatements, TheNewPlayerIsOneListInTheOrderOfItsRows) {
  // Run-length sequence of the tables written: the player, then each hero
  // card followed at once by its four equipment rows, then the counters,
  // tasks and level records.
  const std::vector<std::string> statements = GameSchema::firstPlayerStatements(2, "2025-03-04 05:06:07", "it's");
  // The device identifier is text from outside: it stays inside its quotes.
  EXPECT_NE(statements.front().find(",'it''s','0',0,0)"), std::string::npos) << statements.front();
  std::vector<std::pair<std::string, int>> runs;
  for (const std::string& sql : statements) {
    // Skips the 12 characters of "insert into " and reads up to the bracket, so "insert into
    // TAaaA(" gives "TAaaA". The bracket must follow the name directly.
    const std::string table = sql.substr(12, sql.find('(') - 12);
    // Only neighbouring statements for the same table share a run, so equipment rows gathered
    // after all heroes would give a different sequence even with equal totals.
    if (runs.empty() || runs.back().first != table) runs.emplace_back(table, 0);
    ++runs.back().second;
  }
  std::vector<std::pair<std::string, int>> expected = {{"TAaaA", 1}};
  for (int card = 0; card < 53; ++card) {
    expected.emplace_back("TBbbB", 1);
    expected.emplace_back("TFffF", 4);
  }
  // With these the list holds 1 + 53 * 5 + 30 + 24 + 1088 = 1408 statements in 110 runs.
  expected.insert(expected.end(), {{"TEeeE", 30}, {"TGggG", 24}, {"TCccC", 1088}});
  EXPECT_EQ(runs, expected);
}

}  // namespace
