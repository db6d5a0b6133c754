#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "CoreTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/core/GameSchema.h"
#include "src/core/SettingsKeys.h"
#include "tests/support/ChildRun.h"

namespace {

using coretest::startProcessIn;

// Stands in for the rules' refresh after the rows: writes that must land
// together with the rows or not at all.
void rulesAfterRows(int playerId, const std::string& now) {
  const std::string p = std::to_string(playerId);
  DataBaseHelper::updateCellDataByCondistionString("TBbbB", "zhanli", "100", "playerid=" + p);
  DataBaseHelper::updateCellDataByCondistionString("TAaaA", "lastdenglutimelocal", "'" + now + "'", "id=" + p);
}

int count(const char* table, const std::string& condition = "1=1") {
  return DataBaseHelper::getRowCountByConditionString(table, condition);
}

// Everything a complete new player has, checked row kind by row kind.
void expectCompletePlayer(int p) {
  const std::string pc = "playerid=" + std::to_string(p);
  EXPECT_EQ(count("TAaaA"), 1);
  EXPECT_EQ(count("TBbbB", pc), 53);
  EXPECT_EQ(count("TBbbB", pc + " and osts=0 and level=1 and starlevel=1"), 53);
  EXPECT_EQ(count("TBbbB", "cardid>=29 and cardid<=49"), 0);
  EXPECT_EQ(count("TFffF", pc), 212);
  EXPECT_EQ(count("TFffF", pc + " and cardid=74 and type in (1,2,3,4)"), 4);
  EXPECT_EQ(count("TEeeE", pc), 30);
  EXPECT_EQ(count("TGggG", pc), 24);
  EXPECT_EQ(count("TCccC", pc), 1088);
  EXPECT_EQ(count("TCccC", pc + " and leveltype=2 and level between 1 and 750"), 750);
  EXPECT_EQ(count("TCccC", pc + " and leveltype=1"), 250);
  EXPECT_EQ(count("TCccC", pc + " and leveltype=3"), 28);
  EXPECT_EQ(count("TCccC", pc + " and leveltype=9"), 60);
  for (const char* table : {"TDddD", "TKkkK", "TShenQiMiJi", "TYiTongJiangHu", "TQiYuan", "TQiYuanTemp"}) {
    EXPECT_EQ(count(table), 0) << table;
  }
  EXPECT_EQ(count("TBbbB", pc + " and zhanli=100"), 53);  // the rules' refresh went in with the rows
  EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kPlayerId, 0), p);
}

class FirstRunTest : public coretest::FreshProcessTest {
 protected:
  eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }
};

TEST_F(FirstRunTest, NewInstallGetsTheTablesAndThePlayerAndOpensTheStory) {
  EXPECT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::Story);
  EXPECT_TRUE(settings()->getBoolForKey(SettingsKeys::kNewDatabaseInit, false));
  expectCompletePlayer(1);
  const QueryRows player = DataBaseHelper::getTableDataInfo("TAaaA", "id=1");
  ASSERT_EQ(player.size(), 1u);
  const std::vector<std::string> expected = {
      "1", "忍界少年", "1", "1", "0", "0", "0", "240", "100", "0", "1", "0", "0", "2017-01-01", "0", "0", "0",
      "0", "0", "0", "0", "2025-03-04 05:06:07", "0", "0", "0", "0", "2025-03-04 05:06:07", "0", "0", "0", "",
      "0", "0", "0"};
  EXPECT_EQ(player[0], expected);
  EXPECT_EQ(DataBaseHelper::getCellDataByConditionString("TEeeE", "lastgettime", "type=30"), "2025-03-04 05:06:07");

  // The second start opens the same database and writes nothing more.
  startProcessIn(dir.path());
  const std::string schemaBefore = DataBaseHelper::getTableDataInfo("sqlite_master", "1=1 order by name").size()
                                       ? DataBaseHelper::getCellDataByConditionString(
                                             "sqlite_master", "group_concat(sql, ';')", "type='table'")
                                       : "";
  EXPECT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::Story);
  expectCompletePlayer(1);
  EXPECT_TRUE(FirstRun::createTables());  // running the creation again changes nothing
  EXPECT_EQ(DataBaseHelper::getCellDataByConditionString("sqlite_master", "group_concat(sql, ';')", "type='table'"),
            schemaBefore);
  expectCompletePlayer(1);
}

// By name.
constexpr const char* kIndexes =
    "TBbbB_player_card,TBbbB_player_companyno1,TBbbB_player_companyno2,TBbbB_player_companyno3,"
    "TBbbB_player_companyqiju,TBbbB_player_power,TCccC_player_type_level,TFffF_player_card_slot,"
    "TQiYuan_player_kind_level";

std::string indexNames() {
  return DataBaseHelper::getCellDataByConditionString(
      "(select name from sqlite_master where type='index' and sql is not null order by name)",
      "group_concat(name, ',')", "1=1");
}

// SQLite's plan of a statement, its steps joined.
std::string planOf(const std::string& sql) {
  std::string plan;
  DataBaseHelper::executeStatement("explain query plan " + sql);
  for (const auto& row : g_sqlrerorddata) plan += (plan.empty() ? "" : "; ") + row.back();
  return plan;
}

// Every row of the tables an index touches, as text, to see that making
// the indexes changed none.
std::string storedRows() {
  std::string all;
  for (const char* table : {"TBbbB", "TFffF", "TCccC"})
    for (const auto& row : DataBaseHelper::getTableDataInfo(table, "1=1 order by id"))
      for (const std::string& cell : row) all += cell + ",";
  return all;
}

TEST_F(FirstRunTest, ASaveMadeBeforeTheIndexesGetsThemAndKeepsItsRows) {
  // Tables and a player written as an older game did, without the indexes.
  ASSERT_TRUE(DataBaseHelper::operateDataBaseByTransition(GameSchema::createTableStatements()));
  settings()->setBoolForKey(SettingsKeys::kNewDatabaseInit, true);
  ASSERT_NE(FirstRun::createPlayer(rulesAfterRows), 0);
  EXPECT_EQ(indexNames(), "");
  EXPECT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::Story);
  EXPECT_EQ(indexNames(), kIndexes);
  expectCompletePlayer(1);
  // A query by player and card uses the index.
  EXPECT_NE(planOf("select * from TBbbB where playerid=1 and cardid=3").find("TBbbB_player_card"), std::string::npos);
  EXPECT_NE(planOf("select count(*) from TCccC where playerid=1 and leveltype=4").find("TCccC_player_type_level"),
            std::string::npos);
  // A player's fortunes by kind and level come off the index, without a sort.
  const std::string plan = planOf("select id,qiyuanid,level from TQiYuan where playerid=1 order by qiyuanid,level,id");
  EXPECT_NE(plan.find("TQiYuan_player_kind_level"), std::string::npos) << plan;
  EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
  // A second start changes nothing.
  EXPECT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::Story);
  EXPECT_EQ(indexNames(), kIndexes);
}

TEST_F(FirstRunTest, ASaveWithTheEarlierIndexesGetsTheNewOnesAndKeepsItsRows) {
  ASSERT_TRUE(DataBaseHelper::operateDataBaseByTransition(GameSchema::createTableStatements()));
  ASSERT_TRUE(DataBaseHelper::operateDataBaseByTransition(
      {"create index if not exists TBbbB_player_card on TBbbB(playerid,cardid)",
       "create index if not exists TFffF_player_card on TFffF(playerid,cardid)",
       "create index if not exists TCccC_player_type_level on TCccC(playerid,leveltype,level)"}));
  settings()->setBoolForKey(SettingsKeys::kNewDatabaseInit, true);
  ASSERT_NE(FirstRun::createPlayer(rulesAfterRows), 0);
  DataBaseHelper::executeStatement("update TBbbB set companyno1=cardid, companyqiju=cardid where cardid<=3");
  const std::string rows = storedRows();
  EXPECT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::Story);
  EXPECT_EQ(indexNames(), kIndexes) << "the equipment's index on player and card gives way to the one with the slot";
  EXPECT_EQ(storedRows(), rows);
  struct Case {
    const char* sql;
    const char* index;
    bool sorted;  // the index gives the order asked for
  };
  const Case cases[] = {
      // The hero list's count on the index alone, and a run of its heroes in
      // the index's order.
      {"select count(*),sum(osts=1) from TBbbB where playerid=1", "COVERING INDEX TBbbB_player_power", true},
      {"select id,cardid,level,zhanli from TBbbB where playerid=1 and (osts=1) order by zhanli desc, cardid, id "
       "limit 16 offset 16",
       "INDEX TBbbB_player_power", true},
      // A line-up, from its few rows.
      {"select * from TBbbB where playerid=1 and companyno1>0 order by id asc", "TBbbB_player_companyno1", false},
      {"select * from TBbbB where playerid=1 and companyqiju>0 order by id asc", "TBbbB_player_companyqiju", false},
      {"select count(*) from TBbbB where playerid=1 and companyno2>0", "COVERING INDEX TBbbB_player_companyno2", true},
      {"select count(*) from TBbbB where playerid=1 and companyno3>0", "COVERING INDEX TBbbB_player_companyno3", true},
      // A slot's first piece of some cards.
      {"select min(id) from TFffF where playerid=1 and cardid=2 and type=3", "COVERING INDEX TFffF_player_card_slot",
       true},
      {"select * from TFffF where playerid=1 and cardid=2", "TFffF_player_card_slot", true},
  };
  for (const Case& c : cases) {
    const std::string plan = planOf(c.sql);
    EXPECT_NE(plan.find(c.index), std::string::npos) << c.sql << ": " << plan;
    if (c.sorted) EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << c.sql << ": " << plan;
  }
}

TEST_F(FirstRunTest, FirstSceneFollowsTheFlagsAndTheSectMark) {
  struct Case {
    const char* name;
    bool showedStory;
    int storedPlayer;  // 0: key absent
    int sectChosen;
    FirstScene expected;
  };
  const std::vector<Case> cases = {
      {"story not shown", false, 1, 1, FirstScene::Story},
      {"story shown, no sect yet", true, 1, 0, FirstScene::SectChoice},
      {"story shown, sect chosen", true, 1, 1, FirstScene::Home},
      {"sect mark other than 1", true, 1, 2, FirstScene::SectChoice},
      // The game never goes on without a player: a key that names no row
      // (or none at all) takes the player whose rows exist.
      {"stored id without a row", true, 7, 1, FirstScene::Home},
      {"key absent", true, 0, 1, FirstScene::Home},
      {"key absent, no sect yet", true, 0, 0, FirstScene::SectChoice},
  };
  ASSERT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::Story);
  for (const Case& c : cases) {
    settings()->setBoolForKey(SettingsKeys::kShowedStory, c.showedStory);
    if (c.storedPlayer == 0) {
      settings()->deleteValueForKey(SettingsKeys::kPlayerId);
    } else {
      settings()->setIntegerForKey(SettingsKeys::kPlayerId, c.storedPlayer);
    }
    DataBaseHelper::updateCellDataByIDAndColName("TAaaA", 1, "menpaiselected", std::to_string(c.sectChosen));
    EXPECT_EQ(FirstRun::prepare(rulesAfterRows), c.expected) << c.name;
    EXPECT_EQ(settings()->getIntegerForKey(SettingsKeys::kPlayerId, 0), 1) << c.name;
  }
  EXPECT_EQ(count("TAaaA"), 1);
}

TEST_F(FirstRunTest, NewInstallWhoseStoryWasAlreadyShownGoesToTheSectChoice) {
  settings()->setBoolForKey(SettingsKeys::kShowedStory, true);
  EXPECT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::SectChoice);
  expectCompletePlayer(1);
}

TEST_F(FirstRunTest, NothingIsCreatedWithoutAnOpenConnectionAndAnUnreadableSaveIsNamedSo) {
  struct Case {
    const char* name;
    std::string bytes;  // the file at start; "" leaves the folder unreachable
    const char* message;
  };
  const std::vector<Case> cases = {
      {"no file could be opened", "", FirstRun::kFailureMessage},
      {"a file that is no save", std::string(5000, '\x17'), FirstRun::kUnreadableMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    coretest::TempDir run;
    DataBaseHelper::closeDB();
    eng::FileUtils::getInstance()->setWritablePath(run.path());
    eng::UserDefault::destroyInstance();
    const std::string path = c.bytes.empty() ? run.file("gone/gamedata.db") : run.file("gamedata.db");
    if (!c.bytes.empty()) std::ofstream(path, std::ios::binary) << c.bytes;
    EXPECT_FALSE(DataBaseHelper::openDataBase(path, coretest::kTestKey));
    coretest::LogCapture log;
    FirstRun::Problem problem;
    EXPECT_EQ(FirstRun::prepare(rulesAfterRows, &problem), FirstScene::Failed);
    EXPECT_EQ(problem.message, c.message);
    EXPECT_FALSE(problem.retryable);  // trying again on a closed connection cannot help
    EXPECT_FALSE(log.contains("创建数据表失败")) << log.joined();
    EXPECT_FALSE(settings()->hasKey(SettingsKeys::kNewDatabaseInit));
    EXPECT_FALSE(settings()->hasKey(SettingsKeys::kPlayerId));
    if (!c.bytes.empty()) {
      EXPECT_EQ(coretest::readFileBytes(path), c.bytes);
    }
  }
}

TEST_F(FirstRunTest, AFailedPlayerUnitLeavesNoRowsAndTheNextStartCompletesIt) {
  int calls = 0;
  const auto brokenRules = [&](int, const std::string&) {
    ++calls;
    DataBaseHelper::updateCellDataByCondistionString("TBbbB", "nosuchcolumn", "1", "1=1");
  };
  FirstRun::Problem problem;
  EXPECT_EQ(FirstRun::prepare(brokenRules, &problem), FirstScene::Failed);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(problem.message, FirstRun::kFailureMessage);
  EXPECT_TRUE(problem.retryable);
  EXPECT_TRUE(settings()->getBoolForKey(SettingsKeys::kNewDatabaseInit, false));
  for (const auto& table : GameSchema::tableNames()) EXPECT_EQ(count(table.c_str()), 0) << table;

  startProcessIn(dir.path());
  EXPECT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::Story);
  expectCompletePlayer(1);
}

// Whether the tables exist is the database's to say: a save deleted, emptied
// or missing a table is made whole at start, whatever the settings remember.
TEST_F(FirstRunTest, ALostSaveOrAMissingTableIsCreatedAgainAtStart) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> damage;
    FirstScene expected;
  };
  const std::vector<Case> cases = {
      {"save file deleted", [](const std::string& path) { std::filesystem::remove(path); }, FirstScene::SectChoice},
      {"save file emptied", [](const std::string& path) { std::ofstream(path, std::ios::trunc); },
       FirstScene::SectChoice},
      {"one table dropped",
       [](const std::string&) { ASSERT_TRUE(DataBaseHelper::executeStatement("drop table TKkkK")); },
       FirstScene::Home},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    coretest::TempDir run;
    startProcessIn(run.path());
    ASSERT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::Story);
    settings()->setBoolForKey(SettingsKeys::kShowedStory, true);
    settings()->flush();
    DataBaseHelper::updateCellDataByIDAndColName("TAaaA", 1, "menpaiselected", "1");
    c.damage(run.file("gamedata.db"));
    startProcessIn(run.path());
    ASSERT_TRUE(settings()->getBoolForKey(SettingsKeys::kNewDatabaseInit, false));  // the settings say "created"
    EXPECT_EQ(FirstRun::prepare(rulesAfterRows), c.expected);
    EXPECT_TRUE(FirstRun::tablesExist());
    expectCompletePlayer(1);
    // And the start after that finds everything in place.
    startProcessIn(run.path());
    EXPECT_EQ(FirstRun::prepare(rulesAfterRows), c.expected);
    expectCompletePlayer(1);
  }
  startProcessIn(dir.path());
}

// Settings lost or damaged while the save is whole: the player goes on where
// the database says, and the sect stored there is never chosen again.
TEST_F(FirstRunTest, LostSettingsAreRestoredFromTheSave) {
  struct Case {
    const char* name;
    const char* settingsFile;  // nullptr: the file is deleted
    bool sectChosen;
    FirstScene expected;
  };
  const std::vector<Case> cases = {
      {"settings deleted, sect chosen", nullptr, true, FirstScene::Home},
      {"settings damaged, sect chosen", "<settings><entry key=\"PLAYERIDKEY\" type=\"int\">1</ent", true,
       FirstScene::Home},
      {"settings of binary noise, sect chosen", "\x01\x02\xff\xfe\x00", true, FirstScene::Home},
      {"settings deleted, no sect yet", nullptr, false, FirstScene::Story},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    coretest::TempDir run;
    startProcessIn(run.path());
    ASSERT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::Story);
    if (c.sectChosen) {
      DataBaseHelper::updateCellDataByIDAndColName("TAaaA", 1, "menpai", "3");
      DataBaseHelper::updateCellDataByIDAndColName("TAaaA", 1, "menpaiselected", "1");
    }
    const std::string settingsPath = settings()->getFilePath();
    if (c.settingsFile) {
      std::ofstream(settingsPath, std::ios::binary | std::ios::trunc) << c.settingsFile;
    } else {
      std::filesystem::remove(settingsPath);
    }
    startProcessIn(run.path());
    coretest::LogCapture log;
    EXPECT_EQ(FirstRun::prepare(rulesAfterRows), c.expected);
    EXPECT_TRUE(log.contains("设置缺失或损坏，已按存档恢复")) << log.joined();
    EXPECT_EQ(count("TAaaA"), 1);  // no second player
    EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", 1, "menpai"), c.sectChosen ? 3 : 1);
    // The restored marks were flushed: the next start reads them from the file.
    eng::UserDefault::destroyInstance();
    EXPECT_EQ(settings()->getIntegerForKey(SettingsKeys::kPlayerId, 0), 1);
    EXPECT_TRUE(settings()->getBoolForKey(SettingsKeys::kNewDatabaseInit, false));
    EXPECT_EQ(settings()->getBoolForKey(SettingsKeys::kShowedStory, false), c.sectChosen);
    startProcessIn(run.path());
    EXPECT_EQ(FirstRun::prepare(rulesAfterRows), c.expected);
  }
  startProcessIn(dir.path());
}

TEST_F(FirstRunTest, RowsCommittedButIdNotStoredAreFoundNotDuplicated) {
  ASSERT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::Story);
  settings()->deleteValueForKey(SettingsKeys::kPlayerId);
  settings()->flush();
  startProcessIn(dir.path());
  EXPECT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::Story);
  expectCompletePlayer(1);
}

// A first run that a real SIGKILL stops at any moment must leave a database
// that the next start completes into exactly one whole player.
class FirstRunKillTest : public FirstRunTest {
 protected:
  // Starts this test binary as a child that runs only the first run in `where`.
  static support::ChildRun spawnFirstRun(const std::string& where, const std::string& killPoint) {
    return support::spawnTestChild("FirstRunChild.RunsTheFirstRunOnly",
                                   {"WUXIA_FIRSTRUN_CHILD_DIR=" + where, "WUXIA_FIRSTRUN_KILL_AT=" + killPoint});
  }

  void expectNextStartCompletes(const std::string& where, const std::string& what) {
    SCOPED_TRACE(what);
    startProcessIn(where);
    EXPECT_EQ(FirstRun::prepare(rulesAfterRows), FirstScene::Story);
    expectCompletePlayer(1);
  }
};

TEST_F(FirstRunKillTest, AKillAtAnyMomentIsCompletedByTheNextStart) {
  // Killed by itself inside the player's unit, after every row is written.
  {
    coretest::TempDir run;
    support::ChildRun child = spawnFirstRun(run.path(), "player-unit");
    ASSERT_GT(child.pid, 0);
    const int status = support::waitForChild(child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    startProcessIn(run.path());
    EXPECT_EQ(count("TAaaA"), 0);  // nothing of the unit survived the kill
    expectNextStartCompletes(run.path(), "killed inside the player unit");
  }

  // Killed from outside at moments spread over a whole first run, measured
  // from the moment the child begins it.
  constexpr int kMoments = 16;
  std::unique_ptr<coretest::TempDir> run;
  const int killedMidway = support::killAtSpreadMoments(
      [&] {
        run = std::make_unique<coretest::TempDir>();
        return spawnFirstRun(run->path(), "");
      },
      kMoments, [&](const std::string& what) { expectNextStartCompletes(run->path(), what); });
  EXPECT_GT(killedMidway, kMoments / 2);
}

// Runs in the child process only.
TEST(FirstRunChild, RunsTheFirstRunOnly) {
  const char* where = std::getenv("WUXIA_FIRSTRUN_CHILD_DIR");
  if (!where) GTEST_SKIP() << "runs only as the child of the kill test";
  const std::string killAt = std::getenv("WUXIA_FIRSTRUN_KILL_AT") ? std::getenv("WUXIA_FIRSTRUN_KILL_AT") : "";
  startProcessIn(where);
  support::childStarting();
  FirstRun::prepare([&](int p, const std::string& now) {
    rulesAfterRows(p, now);
    if (killAt == "player-unit") raise(SIGKILL);
  });
  _exit(0);
}

}  // namespace
