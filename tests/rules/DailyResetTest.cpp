#include <fstream>
#include <sstream>

#include "RulesTestSupport.h"
#include "engine/platform/UserDefault.h"
#include "src/core/SettingsKeys.h"
#include "src/core/DataBaseHelper.h"
#include "src/rules/GameDataHelper.h"

namespace {

using rulestest::RulesTest;

// A player at VIP 2 (VIPConfig row 3) holding membership items 14 and 16,
// midway through a day.
class DailyResetTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    addPlayer(1, {{"tili", "239"}});
    addDailyRows(1);
    addStock(1, 11, 0, 2);
    addStock(1, 14, 0, 1);
    addStock(1, 16, 0, 1);
    exec("update TEeeE set todaycount=3, totalcount=1 where playerid=1");
    exec("update TGggG set finishnumber=5, bonusnumber=1 where playerid=1");
    exec("update TGggG set finishnumber=4, targetnumber=0 where playerid=1 and type=19");
    exec("update TGggG set finishnumber=0, targetnumber=1, bonusnumber=1 where playerid=1 and type=21");
    exec("update TGggG set finishnumber=7, targetnumber=9 where playerid=1 and type=12");
    for (int type : {1, 2, 3, 4, 5, 9, 10, 11}) addLevelRecord(1, 1, type, 3, 2, 100);
    addLevelRecord(2, 1, 4, 3, 2, 100);  // another player's tower floor
    addCard(1, 1, {{"qijudead", "1"}});
    auto* settings = eng::UserDefault::getInstance();
    settings->setIntegerForKey("YICHOUCISHUKEY", 3);
    settings->setIntegerForKey("SHICHOUCISHUKEY", 2);
  }
  long long activity(int type, const char* column) {
    return cell("TEeeE", column, "playerid=1 and type=" + std::to_string(type));
  }
  long long task(int type, const char* column) {
    return cell("TGggG", column, "playerid=1 and type=" + std::to_string(type));
  }
  std::string playerText(const char* column) { return DataBaseHelper::getCellDataByIDAndColName("TAaaA", 1, column); }
  long long levelTotal(int type) { return cell("TCccC", "totalcount", "playerid=1 and leveltype=" + std::to_string(type)); }
};

TEST_F(DailyResetTest, TurnsTheDayOver) {
  GameDataHelper::resetDataRecordToNewDay(1, "2026-12-26 08:00:00");

  // Counters emptied, allowances from VIP row 3 and the membership.
  EXPECT_EQ(rowCount("TEeeE", "playerid=1 and todaycount<>0"), 0);
  const std::pair<int, int> allowances[] = {{1, 5},  {2, 4},  {3, 5},  {4, 6},  {5, 8},  {6, 7},
                                            {7, 9},  {8, 8},  {9, 1},  {19, 1}, {23, 1}, {26, 1},
                                            {27, 20}, {28, 10}, {29, 11}, {30, 12}};
  for (auto [type, allowance] : allowances) EXPECT_EQ(activity(type, "totalcount"), allowance) << "type " << type;

  // Quests, activity points, sign-in, newbie gift; achievements untouched.
  for (int type = 1; type <= 10; ++type) {
    EXPECT_EQ(task(type, "targetnumber"), type + 1) << type;
    EXPECT_EQ(task(type, "finishnumber"), 0) << type;
    EXPECT_EQ(task(type, "bonusnumber"), 0) << type;
  }
  EXPECT_EQ(task(11, "targetnumber"), 400);
  EXPECT_EQ(task(11, "finishnumber"), 0);
  EXPECT_EQ(task(19, "finishnumber"), 5);
  EXPECT_EQ(task(19, "targetnumber"), 1);
  EXPECT_EQ(task(21, "finishnumber"), 1);
  EXPECT_EQ(task(21, "bonusnumber"), 1);  // a gift claimed once stays claimed
  EXPECT_EQ(task(12, "finishnumber"), 7);
  EXPECT_EQ(task(12, "targetnumber"), 9);

  // Level records: attempts zeroed, allowances per type, tower restarted for this player only.
  EXPECT_EQ(rowCount("TCccC", "playerid=1 and todaycount<>0"), 0);
  const std::pair<int, int> levelAllowances[] = {{2, 999}, {1, 99}, {3, 9}, {9, 10}, {10, 100}, {11, 100}};
  for (auto [type, allowance] : levelAllowances) EXPECT_EQ(levelTotal(type), allowance) << "level type " << type;
  EXPECT_EQ(cell("TCccC", "stargot", "playerid=1 and leveltype=2"), 3);
  EXPECT_EQ(rowCount("TCccC", "playerid=1 and leveltype in (4,5)"), 0);
  EXPECT_EQ(rowCount("TCccC", "playerid=2 and leveltype=4"), 1);
  EXPECT_EQ(cell("TBbbB", "qijudead", "cardid=1"), 0);

  // Player row and the draw counts in the settings.
  EXPECT_EQ(playerText("lastdenglutime"), "2026-12-26 08:00:00");
  EXPECT_EQ(playerText("lastdenglutimelocal"), "2026-12-26 08:00:00");
  EXPECT_EQ(cell("TAaaA", "tili", "id=1"), 240);
  eng::UserDefault::destroyInstance();  // read back what was flushed to the file
  EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("YICHOUCISHUKEY", -1), 0);
  EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("SHICHOUCISHUKEY", -1), 0);
}

TEST_F(DailyResetTest, StaminaOnlyToppedUp) {
  for (auto [before, after] : {std::pair{239, 240}, {240, 240}, {300, 300}}) {
    exec("update TAaaA set tili=" + std::to_string(before) + " where id=1");
    GameDataHelper::resetDataRecordToNewDay(1, "2026-12-26 08:00:00");
    EXPECT_EQ(cell("TAaaA", "tili", "id=1"), after) << before;
  }
}

TEST_F(DailyResetTest, AFailureAnywhereLeavesTheOldDayWhole) {
  // The last write of the reset fails, as a kill at that moment would stop it.
  exec("create trigger stopreset before update of tili on TAaaA begin select raise(abort, 'stopped'); end");
  GameDataHelper::resetDataRecordToNewDay(1, "2026-12-26 08:00:00");
  EXPECT_EQ(activity(2, "todaycount"), 3);
  EXPECT_EQ(task(19, "finishnumber"), 4);
  EXPECT_EQ(rowCount("TCccC", "playerid=1 and leveltype=4"), 1);
  EXPECT_EQ(playerText("lastdenglutimelocal"), "2017-01-01");
  EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("YICHOUCISHUKEY", -1), 3);

  // The next attempt applies the day once: one sign-in, not two.
  exec("drop trigger stopreset");
  GameDataHelper::resetDataRecordToNewDay(1, "2026-12-26 08:00:00");
  EXPECT_EQ(task(19, "finishnumber"), 5);
  EXPECT_EQ(activity(2, "todaycount"), 0);
  EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("YICHOUCISHUKEY", -1), 0);
}

// The draw counts sit in the settings, beside the database: a kill after the
// reset's commit and before their zeroing leaves the old day's counts in the
// file, and they must still read as none for the new day.
TEST_F(DailyResetTest, DrawCountsOfAnEarlierDayReadAsZeroEvenAfterAKillBeforeTheirReset) {
  const char* single = SettingsKeys::kSingleDrawsToday;
  const char* tenfold = SettingsKeys::kTenfoldDrawsToday;
  GameDataHelper::resetDataRecordToNewDay(1, "2026-12-25 08:00:00");
  for (int i = 0; i < 3; ++i) GameDataHelper::addTodayDrawCount(single, 1);
  GameDataHelper::addTodayDrawCount(tenfold, 1);
  EXPECT_EQ(GameDataHelper::getTodayDrawCount(single, 1), 3);
  EXPECT_EQ(GameDataHelper::getTodayDrawCount(tenfold, 1), 1);

  // The next day's reset commits, then the process dies: the settings file
  // is as it was before the reset.
  const std::string file = eng::UserDefault::getInstance()->getFilePath();
  std::stringstream before;
  before << std::ifstream(file, std::ios::binary).rdbuf();
  GameDataHelper::resetDataRecordToNewDay(1, "2026-12-26 08:00:00");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << before.str();
  eng::UserDefault::destroyInstance();
  EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey(single, -1), 3);  // the stale count is there
  EXPECT_EQ(GameDataHelper::getTodayDrawCount(single, 1), 0);
  EXPECT_EQ(GameDataHelper::getTodayDrawCount(tenfold, 1), 0);

  // A draw of the new day counts from zero, and both counts move to it.
  GameDataHelper::addTodayDrawCount(tenfold, 1);
  eng::UserDefault::destroyInstance();
  EXPECT_EQ(GameDataHelper::getTodayDrawCount(tenfold, 1), 1);
  EXPECT_EQ(GameDataHelper::getTodayDrawCount(single, 1), 0);

  // A reset that rolls back leaves the day, and its counts, as they were.
  exec("create trigger stopreset before update of tili on TAaaA begin select raise(abort, 'stopped'); end");
  GameDataHelper::resetDataRecordToNewDay(1, "2026-12-27 08:00:00");
  EXPECT_EQ(GameDataHelper::getTodayDrawCount(tenfold, 1), 1);
}

TEST_F(DailyResetTest, AllowancesAloneKeepTodaysCounts) {
  exec("delete from TDddD where itemid=11");  // no VIP row: VIP 0, row 1
  GameDataHelper::resetAllActivityToNewDay(1);
  EXPECT_EQ(activity(2, "totalcount"), 2);
  EXPECT_EQ(activity(2, "todaycount"), 3);
  EXPECT_EQ(levelTotal(4), 6);  // mirrored on the tower's records
  exec("insert into TDddD(playerid,itemid,level,count) values(1,11,0,10)");
  GameDataHelper::resetAllActivityToNewDay(1);
  EXPECT_EQ(activity(2, "totalcount"), 12);  // VIP 10 reads row 11
  EXPECT_EQ(levelTotal(3), 17);
}

TEST_F(DailyResetTest, MembershipAllowance) {
  struct Case {
    long long m14, m15, m16;
    int allowance;
  };
  const Case cases[] = {{1, 0, 1, 8}, {0, 1, 1, 4}, {0, 0, 1, 2}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    exec("delete from TDddD where itemid in (14,15,16)");
    addStock(1, 14, 0, c.m14);
    addStock(1, 15, 0, c.m15);
    addStock(1, 16, 0, c.m16);
    GameDataHelper::resetAllActivityAccordingtoYongJiuHuiYuan(1);
    EXPECT_EQ(activity(8, "totalcount"), c.allowance) << c.m14 << c.m15 << c.m16;
  }
}

}  // namespace
