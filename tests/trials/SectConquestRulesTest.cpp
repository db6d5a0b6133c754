// Sect conquest on a new player's database with a stopped clock: the loot
// wait and its texts, the opening page, the order of attack, the loot and the
// revolts.
#include "src/trials/SectConquestRules.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "TrialsTestSupport.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "src/core/CSVHelper.h"
#include "tests/support/ChildRun.h"
#include "tests/support/SaveKills.h"
#include "src/core/GameKinds.h"

namespace {

using namespace trialtest;

using namespace GameDataHelper;
using trialtest::ScriptedRolls;

// Takes sect conquest through its cycle: an occupied sect waits, its loot is collected, and it
// then revolts or starts a new wait. The state is one row per sect in TYiTongJiangHu, holding
// status, start time and number of revolts. Tests write rows of a chosen age, call a rule, and
// read back the row and what the player holds. The stopped clock and scripted rolls make waits and
// loot exact. The last test repeats a collection in a child process that is killed, to show that
// the save takes all of it or none.
class SectConquestRulesTest : public trialtest::TrialsTest {};

TEST_F(SectConquestRulesTest, TheWaitTextCountsHoursAndMinutesAndAtLeastOneMinute) {
  const struct {
    // Leftover seconds are dropped: 3700 is one hour and 100 seconds, shown as 1 hour 1 minute,
    // and 119 shows 1 minute. Below 60 the minutes would read 0 and are raised to 1. At 0 or less
    // the text invites the player to collect.
    int remaining;
    const char* text;
  } cases[] = {{3700, "1小时1分钟后可收战利品"}, {7200, "2小时0分钟后可收战利品"}, {3599, "59分钟后可收战利品"},
               {120, "2分钟后可收战利品"},     {119, "1分钟后可收战利品"},     {30, "1分钟后可收战利品"},
               {1, "1分钟后可收战利品"},       {0, "点击收获战利品"},          {-400, "点击收获战利品"}};
  for (const auto& c : cases) EXPECT_EQ(sectLootWaitText(c.remaining), c.text) << c.remaining;
}

TEST_F(SectConquestRulesTest, TheWaitHalvesAfterTheLastRevoltOfTheFirstFortyButNeverBelowAnHour) {
  const struct {
    // Halving needs the flag, a sect up to 40 and 18 revolts. It rounds down, so 5 hours become 2
    // and 3 become 1; with 17 revolts, or for sect 41, the full wait stays.
    int sect, upTime, revolts;
    bool halved;
    int hours;
  } cases[] = {
      {40, 3, 18, true, 1},  {40, 5, 18, true, 2}, {40, 5, 17, true, 5}, {41, 6, 18, true, 6},
      {40, 5, 18, false, 5},  // the opening page's test uses the full wait
      {40, 1, 18, true, 1},   // half of one hour would make the loot due at once, always
      {3, 0, 0, true, 1},     // a damaged table's wait of 0 as well
  };
  for (const auto& c : cases)
    EXPECT_EQ(sectLootWaitHours(c.sect, c.upTime, c.revolts, c.halved), c.hours)
        << c.sect << " " << c.upTime << " " << c.revolts;
}

TEST_F(SectConquestRulesTest, TheShippedSectsAreFiftyAndWaitAtLeastTwoHours) {
  CSVHelper sects;
  ASSERT_TRUE(sects.openAndResolveFile("YiTongJiangHuMenPai.csv"));
  // The row count includes one row that is not a sect, hence the minus one. Sect ids then run from
  // 1 to kSectCount without a gap.
  ASSERT_EQ(sects.getRowLength() - 1, kSectCount);
  for (int n = 1; n <= kSectCount; ++n) {
    EXPECT_GE(sects.getIntDataByIDandTitle(n, "UpTime"), 2) << "sect " << n << ": halved, it still waits an hour";
    EXPECT_FALSE(sects.getDataByIDandTitle(n, "MenName").empty()) << n;
  }
}

TEST_F(SectConquestRulesTest, FortuneCopiesFollowTheRollBands) {
  // Both ends of each band are tried: 1 to 45 gives none, 46 to 75 one copy, 76 to 90 two and 91
  // to 100 three.
  const int rolls[][2] = {{1, 0}, {45, 0}, {46, 1}, {75, 1}, {76, 2}, {90, 2}, {91, 3}, {100, 3}};
  for (const auto& r : rolls) EXPECT_EQ(sectFortuneCopies(r[0]), r[1]) << r[0];
}

TEST_F(SectConquestRulesTest, TheMapOpensOnTheNextSectsPageClampedToFive) {
  // A page holds ten sects and the next one to attack picks it: with 9 taken that is sect 10 on
  // page 1, with 10 taken sect 11 on page 2. With all 50 taken it would be page 6, held at 5.
  const int cases[][2] = {{0, 1}, {9, 1}, {10, 2}, {19, 2}, {49, 5}, {50, 5}};
  for (const auto& c : cases) {
    exec("delete from TYiTongJiangHu");
    sectsTaken(c[0]);
    EXPECT_EQ(sectOpeningPage(playerId), c[1]) << c[0] << " taken";
  }
}

TEST_F(SectConquestRulesTest, ATakenSectWhoseFullWaitIsOverDecidesTheOpeningPage) {
  // All 45 waits are a minute old, so none is over and sect 46, the next to attack, gives page 5.
  // Sect 40 is in revolt and does not pull the map to its own page.
  for (int n = 1; n <= 45; ++n) sect(n, n == 40 ? 2 : 1, 60);
  EXPECT_EQ(sectOpeningPage(playerId), 5);
  exec("update TYiTongJiangHu set starttime='2026-03-01 07:00:00' where level in (27, 33)");  // 5 hours ago
  EXPECT_EQ(sectOpeningPage(playerId), 3) << "both full waits are over; the lower sect's page wins";
  exec("delete from TYiTongJiangHu where level=40");
  sect(40, 1, 3 * 3600, 18);  // the halved wait (2 hours) is over, the full 5 hours are not
  // Sects 27 and 33 go back to a one-minute-old wait, leaving sect 40 as the only one that could
  // change the page. Its row was replaced, so 45 sects are still taken.
  exec("update TYiTongJiangHu set starttime='2026-03-01 11:59:00' where level in (27, 33)");
  EXPECT_EQ(sectOpeningPage(playerId), 5);
  const std::vector<SectView> page4 = getSectPage(4, playerId);
  ASSERT_EQ(page4.size(), 10u);
  EXPECT_EQ(page4[9].sect, 40);
  EXPECT_TRUE(page4[9].lootDue()) << "the icon shows the halved wait as over";
  EXPECT_EQ(page4[9].label(), "40.天机阁");
}

TEST_F(SectConquestRulesTest, ThePageShowsEachSectsStateAndWait) {
  sect(11, 1, 100);
  sect(12, 2, 100, 3);
  const std::vector<SectView> page = getSectPage(2, playerId);
  ASSERT_EQ(page.size(), 10u);
  EXPECT_EQ(page[0].sect, 11);
  EXPECT_EQ(page[0].status, SectStatus::Occupied);
  // Sect 11 waits three hours, so 100 seconds in, 10800 - 100 = 10700 remain.
  EXPECT_EQ(page[0].remaining, 3 * 3600 - 100);
  EXPECT_EQ(page[1].status, SectStatus::Revolting);
  EXPECT_EQ(page[1].revolts, 3);
  EXPECT_FALSE(page[1].lootDue());
  EXPECT_EQ(page[2].status, SectStatus::None);
  EXPECT_EQ(getSectPage(9, playerId).front().sect, 41) << "a page past the last shows the last";
}

TEST_F(SectConquestRulesTest, SectsAreAttackedInOrderAndATakenSectYieldsInstead) {
  // A previous sect in revolt still counts as taken and opens the next one. A sect that is itself
  // in revolt leads back to battle, and only an occupied one offers its loot.
  const struct {
    int previousStatus;  // of sect 11; -1 for no row
    int status;          // of sect 12; -1 for no row
    SectTap tap;
  } cases[] = {{-1, -1, SectTap::AttackPreviousFirst}, {2, -1, SectTap::PreBattle}, {1, -1, SectTap::PreBattle},
               {1, 2, SectTap::PreBattle},             {1, 1, SectTap::CollectLoot}};
  for (const auto& c : cases) {
    exec("delete from TYiTongJiangHu");
    if (c.previousStatus >= 0) sect(11, c.previousStatus, 0);
    if (c.status >= 0) sect(12, c.status, 0);
    EXPECT_EQ(tapSect(12, playerId), c.tap) << c.previousStatus << " " << c.status;
  }
  exec("delete from TYiTongJiangHu");
  EXPECT_EQ(tapSect(1, playerId), SectTap::PreBattle) << "sect 1 is always open";
}

TEST_F(SectConquestRulesTest, LootBeforeTheWaitIsOverChangesNothing) {
  // One second short of the sect's two hours, the closest that must still be refused.
  sect(5, 1, 2 * 3600 - 1);
  const std::string start = sectStart(5);
  const LootResult r = collectSectLoot(5, playerId);
  EXPECT_EQ(r.outcome, LootOutcome::TooEarly);
  EXPECT_EQ(sectStart(5), start);
  EXPECT_EQ(held(ResourceKind::FortunePoints), 0);
  // Sect 6 has no row at all, which is reported differently from a wait that is not over.
  EXPECT_EQ(collectSectLoot(6, playerId).outcome, LootOutcome::NotOccupied);
}

TEST_F(SectConquestRulesTest, LootPaysTheSectsColumnsAndAFortuneAndTheSectRevolts) {
  player().set("menpai", "1");
  // With 17 revolts the full five hours still apply, and exactly five hours count as over. The
  // revolt that follows is the 18th, the last for this sect.
  sect(40, 1, 5 * 3600, 17);
  ScriptedRolls rolls({80, 3});  // two copies, the third fortune of page 4's set
  const LootResult r = collectSectLoot(40, playerId);
  ASSERT_EQ(r.outcome, LootOutcome::Collected);
  const std::vector<TrialReward> want = {{ResourceKind::FortunePoints, 0, 498}, {ResourceKind::Silver, 0, 80612},
                                         {ResourceKind::ExpPill, 3, 3},         {ResourceKind::Yuanbao, 0, 40},
                                         {ResourceKind::GradePill, 0, 7},       {ResourceKind::UniversalFragment, 0, 3},
                                         {ResourceKind::Fortune, r.rewards.back().level, 2}};
  EXPECT_EQ(r.rewards, want);
  EXPECT_GT(r.rewards.back().level, 0);
  EXPECT_EQ(held(ResourceKind::FortunePoints), 498);
  EXPECT_EQ(held(ResourceKind::ExpPill, 3), 3);
  EXPECT_EQ(fortunes(), 2);
  EXPECT_TRUE(r.revolts);
  EXPECT_EQ(sectInt(40, "status"), SectStatus::Revolting);
  EXPECT_EQ(sectStart(40), "2026-03-01 12:00:00");
  EXPECT_EQ(sectInt(40, "fankangtimes"), 17) << "the revolt counts when it starts";
  // Collecting turns the status to revolting and restarts the time but leaves the count at 17;
  // starting the revolt raises it to 18. That last revolt has a banner of its own, while later
  // ones of sects above 40 are numbered.
  const RevoltStart s = startSectRevolt(40, playerId);
  EXPECT_EQ(s.revolt, 18);
  EXPECT_EQ(s.banner, "最后的反抗，成王败寇");
  EXPECT_EQ(sectInt(40, "fankangtimes"), 18);
}

TEST_F(SectConquestRulesTest, LootAtTheCapShowsTheYuanbaoStoredOrNoneWhenItKeptThemAll) {
  // The sect pays 40 yuanbao. With room for 15 the reward line shows 15, and at the cap there is
  // no line at all.
  struct Case {
    int before;
    int shown;  // 0: no yuanbao line
  } cases[] = {{ResourceKind::kYuanbaoCap - 15, 15}, {ResourceKind::kYuanbaoCap, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    // Granting the difference brings the player to the wanted amount whatever the case before
    // left. The first case ends at the cap, so the second grants 0.
    player().grant(ResourceKind::Yuanbao, c.before - held(ResourceKind::Yuanbao));
    exec("delete from TYiTongJiangHu");
    sect(40, 1, 5 * 3600, 17);
    ScriptedRolls rolls({10, 1});  // no fortune
    const LootResult r = collectSectLoot(40, playerId);
    ASSERT_EQ(r.outcome, LootOutcome::Collected);
    EXPECT_TRUE(r.capped);
    // A missing yuanbao line is a valid result here, so the end of the list is read as 0.
    const auto yuanbao = std::find_if(r.rewards.begin(), r.rewards.end(),
                                      [](const TrialReward& t) { return t.kind == ResourceKind::Yuanbao; });
    EXPECT_EQ(yuanbao == r.rewards.end() ? 0 : yuanbao->count, c.shown);
    EXPECT_EQ(held(ResourceKind::Yuanbao), ResourceKind::kYuanbaoCap);
  }
}

TEST_F(SectConquestRulesTest, AfterItsLastRevoltASectOfTheFirstFortyOnlyRestartsItsHalvedWait) {
  // With 18 revolts the five-hour wait is halved to two, so three hours are enough.
  sect(40, 1, 3 * 3600, 18);
  ScriptedRolls rolls({10, 1});  // no fortune
  const LootResult r = collectSectLoot(40, playerId);
  ASSERT_EQ(r.outcome, LootOutcome::Collected);
  EXPECT_FALSE(r.revolts);
  EXPECT_EQ(r.rewards.back().kind, ResourceKind::UniversalFragment);
  EXPECT_EQ(sectInt(40, "status"), SectStatus::Occupied);
  EXPECT_EQ(sectStart(40), "2026-03-01 12:00:00");
  // The new wait runs from the collection and is the halved one: at 7199 seconds it is too early,
  // and one second later it is over. The refused attempt in between does not restart it.
  advanceClock(2 * 3600 - 1);
  EXPECT_EQ(collectSectLoot(40, playerId).outcome, LootOutcome::TooEarly);
  advanceClock(1);
  EXPECT_EQ(collectSectLoot(40, playerId).outcome, LootOutcome::Collected);
}

TEST_F(SectConquestRulesTest, SectsAboveFortyRevoltWithoutEnd) {
  sect(41, 1, 6 * 3600, 18);
  ScriptedRolls rolls({10, 1});
  EXPECT_TRUE(collectSectLoot(41, playerId).revolts);
  const RevoltStart s = startSectRevolt(41, playerId);
  EXPECT_EQ(s.revolt, 19);
  EXPECT_EQ(s.banner, "门派第19次反抗");
}

TEST_F(SectConquestRulesTest, AMissingOrBlankFortuneSetGivesNoFortune) {
  for (const char* fixture : {"titleonlyset", "zeroidset"}) {
    exec("delete from TYiTongJiangHu");
    // The fixture's folder goes to the front of the search paths, so its files are found before
    // the shipped ones of the same name.
    eng::FileUtils::getInstance()->addSearchPath(std::string(WUXIA_FIXTURES_DIR) + "/" + fixture, true);
    sect(3, 1, 2 * 3600);
    ScriptedRolls rolls({100, 1});  // three copies, were there a fortune
    const LootResult r = collectSectLoot(3, playerId);
    ASSERT_EQ(r.outcome, LootOutcome::Collected) << fixture;
    EXPECT_NE(r.rewards.back().kind, ResourceKind::Fortune) << fixture;
    EXPECT_EQ(fortunes(), 0) << fixture;
    // The front entry is the fixture's. Removing it keeps the first fixture from still being
    // searched while the second is tried.
    auto paths = eng::FileUtils::getInstance()->getSearchPaths();
    paths.erase(paths.begin());
    eng::FileUtils::getInstance()->setSearchPaths(paths);
  }
}

}  // namespace

namespace {

TEST_F(SectConquestRulesTest, AKillAtAnyMomentKeepsTheWholeCollectionOrNone) {
  sect(41, 1, 7 * 3600);
  // The child is found by its test name, so this text and the name of the test below have to
  // change together.
  support::expectKillsLeaveWholeOrNothing(host->writableDir() + "/gamedata.db", "SectLootChild.CollectsOnce");
}

// The child of the kill test: a collection that grants every kind of loot,
// three fortunes, and turns the sect to revolting, at a stopped clock.
TEST(SectLootChild, CollectsOnce) {
  if (!support::openChildSave()) GTEST_SKIP() << "runs only as the child of the kill test";
  // The clock counts in microseconds; the int64_t keeps the product from overflowing an int.
  TimeHelper::setClock([] { return int64_t{1772366400} * 1000000; });
  // Every roll returns its upper bound, so the fortune roll falls in the top band and gives three
  // copies.
  eng::Random::scriptRange([](int, int b) { return b; });
  support::childStarting();
  if (support::killInsideTheUnit()) {
    // The collection runs inside this outer transaction and the process dies before it ends, so
    // none of the loot may remain in the save. SIGKILL cannot be caught and runs no destructors.
    DataBaseHelper::ScopedTransaction outer;
    GameDataHelper::collectSectLoot(41, 1);
    raise(SIGKILL);
  }
  GameDataHelper::collectSectLoot(41, 1);
  // _exit ends the process at once, without exit handlers or static destructors, so nothing else
  // runs after the collection.
  _exit(0);
}

}  // namespace
