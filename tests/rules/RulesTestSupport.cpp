/*
 * Gives each rules test a private world and the helpers to fill it. SetUp creates a temporary
 * directory, opens a keyed database there, creates the tables, loads the long-lived ones and
 * resets process-wide globals; TearDown undoes this and deletes the directory. The row helpers
 * build a column map of defaults, let the caller's columns override it, and pass it to insertRow.
 * Column values go into the SQL as written, so text must carry its own quotes.
 */
#include "RulesTestSupport.h"

#include <unistd.h>

#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/RuleSql.h"
#include "tests/support/DatabaseKey.h"

namespace rulestest {

namespace {

constexpr const char* kKey = support::kDatabaseKey;

// Called once for names and once for values. Both walks follow the map's sorted key order, which
// is what keeps each value under its column. Values must be non-empty SQL literals, because the
// comma is decided by whether anything has been written yet.
std::string joinKeys(const std::map<std::string, std::string>& m, bool keys) {
  std::string out;
  for (const auto& [k, v] : m) {
    if (!out.empty()) out += ",";
    out += keys ? k : v;
  }
  return out;
}

}  // namespace

void RulesTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wuxia-rules-XXXXXX").string();
  // mkdtemp overwrites the X characters in place, so it needs the string's own writable buffer;
  // pattern holds the real directory name only afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  _dir = pattern + "/";
  auto* files = eng::FileUtils::getInstance();
  files->setWritablePath(_dir);
  files->setSearchPaths({WUXIA_FIXTURES_DIR});
  // Drops any settings instance left by an earlier test, so that its state cannot carry over into
  // the new directory.
  eng::UserDefault::destroyInstance();
  ASSERT_TRUE(DataBaseHelper::openDataBase(_dir + "gamedata.db", kKey));
  ASSERT_TRUE(DataBaseHelper::operateDataBaseByTransition(GameSchema::createTableStatements()));
  loadLongLivedTables();
  // These globals outlive a fixture object, so without the resets one test's leftovers would reach
  // the next in the same process.
  g_teamdatamap.clear();
  g_dixiachengenemybonus.clear();
  g_diaxiachengboss = false;
  g_zhanxygetyinliang = g_zhanxygetexp = g_zhanxygetyuanbao = 0;
}

void RulesTest::TearDown() {
  // Observers registered by observe hold a pointer to this fixture, so they must be gone before it
  // is destroyed.
  eng::NotificationCenter::getInstance()->removeAllObservers(this);
  DataBaseHelper::closeDB();
  eng::UserDefault::destroyInstance();
  resetLongLivedTables();
  std::error_code ec;
  // The database is closed before its directory is removed. The error_code overload keeps a failed
  // deletion from throwing out of the teardown.
  std::filesystem::remove_all(_dir, ec);
}

void RulesTest::addPlayer(int id, const Columns& columns) {
  Columns row = {{"id", std::to_string(id)}, {"name", "'少年'"}, {"menpai", "1"}, {"level", "1"},
                 {"expsum", "0"}, {"skillpoint", "0"}, {"skillpointsum", "0"}, {"tili", "240"},
                 {"zhenrong", "1"}, {"zhuansheng", "0"}, {"skill1level", "0"}, {"skill2level", "0"},
                 {"skill3level", "0"}, {"skill4level", "0"}, {"skill5level", "0"}, {"jingmailevel", "0"},
                 {"lastdenglutime", "'2017-01-01'"}, {"lastdenglutimelocal", "'2017-01-01'"}};
  // Overrides come after the defaults, so a caller's value wins; a column without a default is
  // simply added.
  for (const auto& [k, v] : columns) row[k] = v;
  insertRow("TAaaA", row);
}

void RulesTest::addCard(int playerId, int cardId, const Columns& columns) {
  Columns row = {{"playerid", std::to_string(playerId)}, {"cardid", std::to_string(cardId)}, {"level", "1"},
                 {"starlevel", "1"}};
  static const char* zeros[] = {"levelexpsum", "pinjie", "companyno1", "companyno2", "companyno3", "zhanli",
                                "suipian", "osts", "star1level", "star2level", "star3level", "star4level",
                                "star5level", "star6level", "star7level", "companyqiju", "qijudead", "shenqiid",
                                "mijiid", "qiyuan1", "qiyuan2", "qiyuan3", "qiyuan4", "qiyuan5", "qiyuan6",
                                "qiyuan7", "qiyuan8"};
  for (const char* z : zeros) row[z] = "0";
  for (const auto& [k, v] : columns) row[k] = v;
  insertRow("TBbbB", row);
  for (int slot = 1; slot <= 4; ++slot) setEquipment(playerId, cardId, slot, 0, 0);
}

void RulesTest::setEquipment(int playerId, int cardId, int slot, int level, int grade) {
  const std::string cond = core::textf("playerid=%i and cardid=%i and type=%i", playerId, cardId, slot);
  // Updates the slot's row if there is one and inserts it otherwise, so a slot keeps a single row.
  // A test can thus call this after addCard, which has already created slots 1 to 4 at zero.
  if (rowCount("TFffF", cond) == 0) {
    insertRow("TFffF", {{"playerid", std::to_string(playerId)}, {"cardid", std::to_string(cardId)},
                        {"type", std::to_string(slot)}, {"level", std::to_string(level)},
                        {"pinjie", std::to_string(grade)}});
  } else {
    exec(core::textf("update TFffF set level=%i, pinjie=%i where %s", level, grade, cond.c_str()));
  }
}

void RulesTest::addDailyRows(int playerId) {
  for (int type = 1; type <= 30; ++type)
    exec(core::textf("insert into TEeeE(playerid,type,todaycount,totalcount,lastgettime) "
                            "values(%i,%i,0,0,'2017-01-01')", playerId, type));
  for (int type = 1; type <= 24; ++type)
    exec(core::textf("insert into TGggG(playerid,type,finishnumber,targetnumber,bonusnumber) "
                            "values(%i,%i,0,0,0)", playerId, type));
}

void RulesTest::addLevelRecord(int playerId, int level, int levelType, int stars, int today, int total) {
  // Stars come before level type in the column list but after it in the parameters, so the
  // arguments are deliberately in a different order here.
  exec(core::textf("insert into TCccC(playerid,level,stargot,leveltype,todaycount,totalcount) "
                          "values(%i,%i,%i,%i,%i,%i)", playerId, level, stars, levelType, today, total));
}

void RulesTest::addStock(int playerId, int itemId, int level, long long count) {
  exec(core::textf("insert into TDddD(playerid,itemid,level,count) values(%i,%i,%i,%lli)", playerId, itemId,
                          level, count));
}

int RulesTest::insertRow(const std::string& table, const Columns& columns) {
  // A non-fatal check, since gtest's ASSERT macros cannot be used in a function that returns a
  // value. The id is then read back as the highest in the table.
  EXPECT_TRUE(DataBaseHelper::insertData(table, joinKeys(columns, true), joinKeys(columns, false))) << table;
  return DataBaseHelper::getDataIDByConditionString(table, "1=1 order by id desc");
}

// A failed ASSERT leaves only this helper: the test is marked failed, but its body carries on.
void RulesTest::exec(const std::string& sql) { ASSERT_TRUE(DataBaseHelper::executeStatement(sql)) << sql; }

long long RulesTest::cell(const std::string& table, const std::string& column, const std::string& condition) {
  return DataBaseHelper::getCellInt64DataByConditionString(table, column, condition);
}

int RulesTest::rowCount(const std::string& table, const std::string& condition) {
  return DataBaseHelper::getRowCountByConditionString(table, condition);
}

void RulesTest::setTable(CSVHelper* table, const std::string& text) {
  table->clear();
  table->resolveText(text);
}

void RulesTest::observe(const std::string& name) {
  // The fixture's address is the key TearDown removes by. The name is captured by value because
  // the callback outlives this call, and a null payload is recorded as a marker so the post still
  // counts.
  eng::NotificationCenter::getInstance()->addObserver(
      static_cast<const void*>(this),
      [this, name](const eng::Value* v) { _posts[name].push_back(v ? v->asString() : std::string("<null>")); }, name);
}

std::vector<std::string> RulesTest::posted(const std::string& name) const {
  // A name never observed and one observed but never posted both give an empty list. Using find
  // keeps the lookup const.
  auto it = _posts.find(name);
  return it == _posts.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace rulestest
