// Hero draws on a new player's database: the prize table, the rolls over the
// engine's generators, the free draw's wait, and a draw as one unit.
#include "src/draws/DrawRules.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "DrawTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/SettingsKeys.h"
#include "src/core/TimeHelper.h"
#include "sqlite3.h"
#include "tests/support/ChildRun.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using drawtest::ScriptedRolls;

// The fixture gives each test a player's database, on which draws are started and then judged by
// what they stored. Dice rolls and hero rows are mostly scripted, so a result follows from the
// pair of lists handed to ScriptedRolls: the first picks the prize band, the second the row of the
// hero pool. The early tests check the pure rules, from a roll to a prize and from a pool to
// results. The later ones go through startDraw and compare stock, quest counters, daily counters
// and card columns. The last ones repeat a seeded ten-fold draw in child processes killed at each
// write.
class DrawRulesTest : public support::GameTest {
 protected:
  int yuanbao() { return held().stock(ResourceKind::Yuanbao); }
  int silver() { return held().stock(ResourceKind::Silver); }
  // A key that was never set reads as 0, so a count of 0 also stands for no draw made yet.
  int settingsCount(const char* key) { return eng::UserDefault::getInstance()->getIntegerForKey(key, 0); }
  // The device clock stands at `local`, in China's zone.
  void clockAt(const std::string& local) {
    // In this POSIX form the sign is reversed: CST-8 lies eight hours ahead of UTC. The zone is
    // set before the clock so that the local text and the midnight sums refer to the same zone.
    TimeHelper::setTimeZone("CST-8");
    GameTest::clockAt(local);
  }
};

// Rolls run from 1 to 100, and the cases sit on both edges of the bands, where an off-by-one would
// show. The single and ten-fold columns differ only from 95 on: a single draw stays at five
// level-2 goods of kind 3, while a ten-fold draw gives five of level 3.
TEST_F(DrawRulesTest, EveryBandOfTheTableGivesItsPrize) {
  struct Case {
    int roll;
    DrawPrize free, single, tenFold;
  };
  const DrawPrize h1{1}, h2{2}, h3{3};
  // The values are stars, kind, level and count. Stars of 0 mark goods, so {0, 4, 0, 20} is twenty
  // of kind 4 at level 0, while a hero needs only its star number.
  const DrawPrize pills20{0, 4, 0, 20}, pills50{0, 4, 0, 50}, s5000{0, 2, 0, 5000}, s8000{0, 2, 0, 8000};
  const DrawPrize e1x2{0, 3, 1, 2}, e2x2{0, 3, 2, 2}, e1x5{0, 3, 1, 5}, e2x5{0, 3, 2, 5}, e3x5{0, 3, 3, 5};
  const DrawPrize yb50{0, 1, 0, 50};
  const Case cases[] = {
      {1, h1, h1, h1},          {17, h1, h1, h1},         {18, h2, h1, h1},         {19, h2, h1, h1},
      {20, pills20, h2, h2},    {26, pills20, h2, h2},    {27, pills20, h3, h3},    {29, pills20, h3, h3},
      {30, s5000, pills50, pills50}, {39, s5000, pills50, pills50}, {40, s5000, s8000, s8000},
      {59, s5000, s8000, s8000}, {60, e1x2, s8000, s8000}, {69, e1x2, s8000, s8000}, {70, e1x2, e1x5, e1x5},
      {79, e1x2, e1x5, e1x5},   {80, e2x2, e1x5, e1x5},   {84, e2x2, e1x5, e1x5},   {85, e2x2, e2x5, e2x5},
      {89, e2x2, e2x5, e2x5},   {90, yb50, e2x5, e2x5},   {94, yb50, e2x5, e2x5},   {95, yb50, e2x5, e3x5},
      {100, yb50, e2x5, e3x5},
  };
  const auto same = [](const DrawPrize& a, const DrawPrize& b) {
    return a.stars == b.stars && a.kind == b.kind && a.level == b.level && a.count == b.count;
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(same(drawPrizeForRoll(DrawKind::Free, c.roll), c.free)) << "free " << c.roll;
    EXPECT_TRUE(same(drawPrizeForRoll(DrawKind::Single, c.roll), c.single)) << "single " << c.roll;
    EXPECT_TRUE(same(drawPrizeForRoll(DrawKind::TenFold, c.roll), c.tenFold)) << "ten-fold " << c.roll;
  }
}

// The guarantee looks at the first nine results only. If none of them has three stars, the tenth
// becomes a three-star hero whatever its own roll says; otherwise the tenth roll stands.
TEST_F(DrawRulesTest, TheTenthResultIsAThreeStarHeroUnlessOneCameBefore) {
  struct Case {
    const char* name;
    std::vector<int> rolls;
    int tenthStars;  // 0: goods, as the table gives
    int tenthKind, tenthLevel;
  };
  // With 20 and 26 the first nine are two-star heroes, which do not satisfy the guarantee, so the
  // final roll of 1 gives three stars instead of one. With 27 in ninth place the guarantee is
  // already met, and the final 40 remains silver, kind 2.
  const std::vector<Case> cases = {
      {"nine one-star heroes", {1, 1, 1, 1, 1, 1, 1, 1, 1, 50}, 3, 0, 0},
      {"nine goods", {50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, 3, 0, 0},
      {"a three-star hero first", {28, 50, 50, 50, 50, 50, 50, 50, 50, 95}, 0, 3, 3},
      {"a three-star hero ninth", {50, 50, 50, 50, 50, 50, 50, 50, 27, 40}, 0, 2, 0},
      {"two-star heroes only", {20, 26, 20, 26, 20, 26, 20, 26, 20, 1}, 3, 0, 0},
  };
  const std::vector<int> pool = {11, 12, 13};
  for (const Case& c : cases) {
    // The scripted row answer is 2, and 2 % 3 picks the third card of the pool, 13. That is the
    // card expected whenever the guarantee steps in.
    ScriptedRolls rolls(c.rolls, {2});
    const std::vector<DrawResult> r = rollDrawResults(DrawKind::TenFold, pool);
    ASSERT_EQ(r.size(), 10u) << c.name;
    EXPECT_EQ(rolls.asked.size(), 10u) << c.name << ": the tenth roll is made, then set aside";
    // The replaced tenth roll must still be asked for, with the same range as the others, so the
    // guarantee does not change how many numbers a draw takes from the generator.
    for (const auto& range : rolls.asked) EXPECT_EQ(range, std::make_pair(1, 100)) << c.name;
    EXPECT_EQ(r[9].stars, c.tenthStars) << c.name;
    if (c.tenthStars) {
      EXPECT_EQ(r[9].cardId, 13) << c.name;
    } else {
      EXPECT_EQ(r[9].kind, c.tenthKind) << c.name;
      EXPECT_EQ(r[9].level, c.tenthLevel) << c.name;
    }
  }
  // A single draw has no such guarantee.
  ScriptedRolls rolls({50});
  const std::vector<DrawResult> one = rollDrawResults(DrawKind::Single, pool);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_FALSE(one[0].isHero());
}

// A hero's row is lrand48() modulo the pool size. The engine's generator and the C library's are
// seeded alike and must stay in step, which holds only if a draw takes exactly one number per
// hero, the guaranteed tenth included.
TEST_F(DrawRulesTest, HeroRowsComeFromTheFortyEightBitGeneratorAndReachEveryRow) {
  // Every result a one-star hero, so every result takes a row.
  ScriptedRolls rolls({1});
  const std::vector<int> pool = {21, 22, 23, 24, 25, 26, 27};
  struct Case {
    int drawKind;
    long seed;
  } cases[] = {{DrawKind::TenFold, 0}, {DrawKind::TenFold, 1509494400}, {DrawKind::Single, 42},
               {DrawKind::Free, 1766736000}, {DrawKind::TenFold, -7}};
  std::set<int> seen;
  for (const Case& c : cases) {
    eng::srand48(c.seed);
    ::srand48(c.seed);  // the C library's generator is the same recurrence
    for (int draw = 0; draw < 20; ++draw) {
      const std::vector<DrawResult> r = rollDrawResults(c.drawKind, pool);
      for (const DrawResult& one : r) {
        // The library is advanced once for each result in result order. An extra or missing call
        // in the rules would shift all later rows of this seed, not just one.
        ASSERT_EQ(one.cardId, pool[static_cast<size_t>(::lrand48() % 7)]) << "seed " << c.seed;
        seen.insert(one.cardId);
      }
    }
  }
  EXPECT_EQ(seen.size(), pool.size()) << "the first and the last row are drawn too";

  // A generator answer that is a multiple of the pool size takes the first
  // row; one less than it the last.
  ScriptedRolls edge({1}, {7 * 1000, 7 * 1000 - 1});
  // 7000 % 7 is 0, the first card, and 6999 % 7 is 6, the last. The two calls use up the scripted
  // rows in that order.
  EXPECT_EQ(rollDrawResults(DrawKind::Single, pool)[0].cardId, 21);
  EXPECT_EQ(rollDrawResults(DrawKind::Single, pool)[0].cardId, 27);
}

// Three rules meet here. A spent allowance waits until midnight and is judged before anything
// else, so 0 of 0 waits too. With draws left and none used, there is no wait. Otherwise the wait
// is 120 seconds less the time since the last draw, and it may go negative: 300 seconds later it
// is -180.
TEST_F(DrawRulesTest, TheFreeDrawWaitsTwoMinutesAndAfterTheLastOneUntilMidnight) {
  struct Case {
    const char* now;
    int used, allowance;
    int since;  // seconds since the last free draw
    int64_t wait;
    const char* countdown;
  };
  const Case cases[] = {
      {"2025-03-04 22:30:00", 0, 5, 10, 0, ""},  // a new day never waits, even right after a draw
      {"2025-03-04 22:30:00", 1, 5, 0, 120, "2分钟0秒后免费"},
      {"2025-03-04 22:30:00", 1, 5, 1, 119, "1分钟59秒后免费"},
      {"2025-03-04 22:30:00", 4, 5, 120, 0, ""},
      {"2025-03-04 22:30:00", 4, 5, 300, -180, ""},
      {"2025-03-04 22:30:00", 5, 5, 10, 5400, "1小时30分钟后免费"},
      {"2025-03-04 00:00:01", 5, 5, 10, 86399, "23小时59分钟后免费"},
      {"2025-03-04 23:59:30", 5, 5, 10, 30, "0分钟30秒后免费"},
      {"2025-03-04 23:00:00", 7, 5, 999, 3600, "1小时0分钟后免费"},  // past the allowance: spent
      {"2025-03-04 23:00:00", 0, 0, 999, 3600, "1小时0分钟后免费"},  // no allowance at all
  };
  for (const Case& c : cases) {
    // The clock has to be set first, because the stored time of the last draw is worked out
    // backwards from it.
    clockAt(c.now);
    drawtest::setCounter(playerId, 1, c.used, c.allowance);
    // The time is text and is quoted for the statement, unlike the plain numbers that setCounter
    // passes.
    DataBaseHelper::updateCellDataByCondistionString(
        "TEeeE", "lastgettime",
        DataBaseHelper::quoted(TimeHelper::gettimeStringExbyTimeInterval(-c.since, TimeHelper::getnowtimeToStringEX())),
        core::textf("playerid=%i and type=1", playerId));
    const FreeDrawState s = getFreeDrawState(playerId);
    EXPECT_EQ(s.wait, c.wait) << c.now << " " << c.used << "/" << c.allowance;
    // What is left is a plain difference and is not held at zero: 7 used of 5 gives -2.
    EXPECT_EQ(s.left, c.allowance - c.used);
    // From one hour up the text shows hours and minutes and drops the seconds, so 86399 reads as
    // 23 hours 59 minutes. Below that it shows minutes and seconds, and at zero or less it is
    // empty.
    EXPECT_EQ(freeDrawCountdownText(s.wait), c.countdown) << c.now << " " << c.used << "/" << c.allowance;
  }
}

// Prices are 3000 for ten and 300 for one, tried at the exact amount and at one less. A roll of 50
// pays 8000 silver in a paid draw and 5000 in a free one; the ten-fold case counts nine payments
// because its tenth result becomes a hero.
TEST_F(DrawRulesTest, APaidDrawNeedsItsPriceAndAFreeOneNothing) {
  struct Case {
    int drawKind;
    int yuanbao;
    DrawStart want;
    int yuanbaoAfter, silverGained;
  };
  // Every roll 50: silver, and the ten-fold draw's three-star hero last.
  const Case cases[] = {
      {DrawKind::TenFold, 3000, DrawStart::Drawn, 0, 9 * 8000},
      {DrawKind::TenFold, 2999, DrawStart::NotEnoughYuanbao, 2999, 0},
      {DrawKind::Single, 300, DrawStart::Drawn, 0, 8000},
      {DrawKind::Single, 299, DrawStart::NotEnoughYuanbao, 299, 0},
      {DrawKind::Free, 0, DrawStart::Drawn, 0, 5000},
  };
  for (const Case& c : cases) {
    // The cases share one database, so the grant is the difference to the wanted balance and can
    // be negative.
    player().grant(ResourceKind::Yuanbao, c.yuanbao - yuanbao());
    const int silverBefore = silver();
    const int achievementBefore = drawtest::task(playerId, 17);
    ScriptedRolls rolls({50}, {0});
    const DrawOutcome out = startDraw(c.drawKind, playerId);
    EXPECT_EQ(out.outcome, c.want) << c.drawKind << " with " << c.yuanbao;
    EXPECT_EQ(yuanbao(), c.yuanbaoAfter) << c.drawKind << " with " << c.yuanbao;
    EXPECT_EQ(silver() - silverBefore, c.silverGained) << c.drawKind << " with " << c.yuanbao;
    if (c.want == DrawStart::Drawn) {
      EXPECT_EQ(out.results.size(), c.drawKind == DrawKind::TenFold ? 10u : 1u);
    } else {
      EXPECT_TRUE(out.results.empty());
      // The price is checked before the first roll, so a refusal leaves the sequence of random
      // numbers where it was.
      EXPECT_TRUE(rolls.asked.empty()) << "nothing is rolled for a refused draw";
      EXPECT_EQ(drawtest::task(playerId, 17), achievementBefore);
    }
  }
}

// Type 17 counts results, so a ten-fold draw adds 10 and the others 1 each, giving 10, 11 and 12.
// Type 10 counts ten-fold draws, and type 8 counts single and free draws together. 3300 yuanbao
// covers exactly one draw of each paid kind.
TEST_F(DrawRulesTest, EachDrawCountsItsQuestItsAchievementAndItsDay) {
  clockAt("2025-03-04 10:00:00");
  player().grant(ResourceKind::Yuanbao, 3300);
  ScriptedRolls rolls({50}, {0});
  ASSERT_EQ(startDraw(DrawKind::TenFold, playerId).outcome, DrawStart::Drawn);
  EXPECT_EQ(drawtest::task(playerId, 10), 1);
  EXPECT_EQ(drawtest::task(playerId, 17), 10);
  EXPECT_EQ(settingsCount(SettingsKeys::kTenfoldDrawsToday), 1);
  ASSERT_EQ(startDraw(DrawKind::Single, playerId).outcome, DrawStart::Drawn);
  EXPECT_EQ(drawtest::task(playerId, 8), 1);
  EXPECT_EQ(drawtest::task(playerId, 17), 11);
  EXPECT_EQ(settingsCount(SettingsKeys::kSingleDrawsToday), 1);
  ASSERT_EQ(startDraw(DrawKind::Free, playerId).outcome, DrawStart::Drawn);
  EXPECT_EQ(drawtest::task(playerId, 8), 2);
  EXPECT_EQ(drawtest::task(playerId, 17), 12);
  EXPECT_EQ(drawtest::counter(playerId, 1), 1);
  EXPECT_EQ(DataBaseHelper::getCellDataByConditionString("TEeeE", "lastgettime",
                                                         core::textf("playerid=%i and type=1", playerId)),
            "2025-03-04 10:00:00");
  EXPECT_EQ(settingsCount(SettingsKeys::kSingleDrawsToday), 1) << "the free draw is not a yuanbao draw";
  const DrawTabFigures f = getDrawTabFigures(playerId);
  // The count lines are 20 less today's paid draws of that kind, here 20 - 1.
  EXPECT_EQ(f.tenFoldCountLine, 19);
  EXPECT_EQ(f.singleCountLine, 19);
  EXPECT_EQ(f.free.left, 4);
  // The clock has not moved since the free draw, so the full two minutes remain.
  EXPECT_EQ(f.free.wait, 120);
}

// After 21 draws the line shows 20 - 21 = -1 and the last draw still went through, so the figure
// must not be used as a stop.
TEST_F(DrawRulesTest, TheCountLinesAreNoLimit) {
  player().grant(ResourceKind::Yuanbao, 21 * 300);
  ScriptedRolls rolls({50});
  for (int i = 0; i < 21; ++i) ASSERT_EQ(startDraw(DrawKind::Single, playerId).outcome, DrawStart::Drawn) << i;
  EXPECT_EQ(getDrawTabFigures(playerId).singleCountLine, -1);
  EXPECT_EQ(yuanbao(), 0);
}

// Ownership is judged after each grant, not once before the draw. The first copy of the card is
// therefore new, and the nine that follow in the same draw become fragments.
TEST_F(DrawRulesTest, AnOwnedHeroTurnsIntoFragmentsJudgedResultByResult) {
  // Every roll a one-star hero and every row the pool's first: card 2.
  player().grant(ResourceKind::Yuanbao, 3000);
  ScriptedRolls rolls({1}, {0});
  const DrawOutcome out = startDraw(DrawKind::TenFold, playerId);
  ASSERT_EQ(out.results.size(), 10u);
  const int grade = g_cardfactorcsvhelper->getIntDataByIDandTitle(2, "CardColorID");
  // The fragment count is read from the row of the drawn star number, in the column titled with
  // the card's grade.
  const int oneStar = g_cardstarlevelupcostcsvhelper->getIntDataByIDandTitle(1, std::to_string(grade));
  const int threeStars = g_cardstarlevelupcostcsvhelper->getIntDataByIDandTitle(3, std::to_string(grade));
  // A missing cell could read as 0 and would make the comparisons below agree without proving
  // anything.
  ASSERT_GT(oneStar, 0);
  EXPECT_EQ(out.results[0].cardId, 2);
  EXPECT_FALSE(out.results[0].alreadyOwned);
  EXPECT_EQ(out.results[0].fragments, 0);
  for (int i = 1; i < 9; ++i) {
    EXPECT_TRUE(out.results[i].alreadyOwned) << i;
    EXPECT_EQ(out.results[i].fragments, oneStar) << i;
  }
  EXPECT_EQ(out.results[9].stars, 3);
  EXPECT_TRUE(out.results[9].alreadyOwned);
  EXPECT_EQ(out.results[9].fragments, threeStars);
  EXPECT_EQ(drawtest::cardColumn(playerId, 2, "osts"), 1);
  // Duplicates leave the star level alone, even the three-star one; they add only fragments, eight
  // times the one-star amount plus the three-star amount once.
  EXPECT_EQ(drawtest::cardColumn(playerId, 2, "starlevel"), 1);
  EXPECT_EQ(drawtest::cardColumn(playerId, 2, "suipian"), 8 * oneStar + threeStars);
}

// One roll of each goods kind is followed through to the stock. For kind 3 the level matters as
// well, since the stock is read for kind and level together.
TEST_F(DrawRulesTest, GoodsGoToTheInventory) {
  struct Case {
    int drawKind, roll;
    int kind, level, count;
  } cases[] = {{DrawKind::Free, 20, 4, 0, 20},  {DrawKind::Free, 60, 3, 1, 2},  {DrawKind::Free, 95, 1, 0, 50},
               {DrawKind::Single, 30, 4, 0, 50}, {DrawKind::Single, 85, 3, 2, 5}};
  for (const Case& c : cases) {
    // Without this reset the second free draw would fall into the two-minute wait.
    drawtest::setCounter(playerId, 1, 0, 5);
    player().grant(ResourceKind::Yuanbao, 300);
    // Read after the grant of 300, so that this amount does not count as a prize when the prize
    // itself is yuanbao.
    const int before = held().stock(c.kind, c.level);
    ScriptedRolls rolls({c.roll});
    ASSERT_EQ(startDraw(c.drawKind, playerId).outcome, DrawStart::Drawn);
    EXPECT_EQ(held().stock(c.kind, c.level) - before, c.count) << c.drawKind << " " << c.roll;
  }
}

// The result shows what the stock took, not what was rolled. With room for 20, a prize of 50 is
// shown as 20 and marked as capped; at the cap it is shown as 0, yet the draw still counts as
// drawn.
TEST_F(DrawRulesTest, AYuanbaoResultAtTheCapShowsWhatWasStored) {
  struct Case {
    int before, shown;
  } cases[] = {{ResourceKind::kYuanbaoCap - 20, 20}, {ResourceKind::kYuanbaoCap, 0}, {0, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    drawtest::setCounter(playerId, 1, 0, 5);
    player().grant(ResourceKind::Yuanbao, c.before - yuanbao());
    ScriptedRolls rolls({95});  // a free draw's 50 yuanbao
    const DrawOutcome out = startDraw(DrawKind::Free, playerId);
    ASSERT_EQ(out.outcome, DrawStart::Drawn);
    ASSERT_EQ(out.results.size(), 1u);
    EXPECT_EQ(out.results[0].count, c.shown);
    EXPECT_EQ(out.capped, c.shown < 50);
    EXPECT_EQ(yuanbao(), c.before + c.shown);
  }
}

// The second attempt comes in the same second and leaves the counter at 1. Exactly 120 seconds
// later the wait is 0, which already counts as due. Two draws at 5000 silver make the final 10000.
TEST_F(DrawRulesTest, AFreeDrawThatIsNotDueIsRefusedUntilTheWaitIsOver) {
  clockAt("2025-03-04 10:00:00");
  ScriptedRolls rolls({50});
  ASSERT_EQ(startDraw(DrawKind::Free, playerId).outcome, DrawStart::Drawn);
  EXPECT_EQ(startDraw(DrawKind::Free, playerId).outcome, DrawStart::FreeNotReady);
  EXPECT_EQ(drawtest::counter(playerId, 1), 1);
  clockAt("2025-03-04 10:02:00");
  EXPECT_EQ(startDraw(DrawKind::Free, playerId).outcome, DrawStart::Drawn);
  EXPECT_EQ(drawtest::counter(playerId, 1), 2);
  EXPECT_EQ(silver(), 10000);
}

// The pool is read before the price is taken and before any roll, so a refusal changes neither
// stock nor counters. A file without card rows and a file that is not there end in the same
// outcome.
TEST_F(DrawRulesTest, AnEmptyOrMissingPoolRefusesBeforeAnythingIsCharged) {
  // Here the single pool has its title row only and the two others are missing.
  eng::FileUtils::getInstance()->setSearchPaths({std::string(WUXIA_FIXTURES_DIR) + "/emptypools"});
  player().grant(ResourceKind::Yuanbao, 5000);
  ScriptedRolls rolls({50});
  for (int kind : {DrawKind::TenFold, DrawKind::Single, DrawKind::Free}) {
    // Cleared for each kind, so that a message about an earlier pool cannot satisfy the check for
    // this one.
    host->clearLog();
    const DrawOutcome out = startDraw(kind, playerId);
    EXPECT_EQ(out.outcome, DrawStart::EmptyPool) << kind;
    EXPECT_TRUE(out.results.empty());
    EXPECT_TRUE(host->logContains(drawPoolFile(kind))) << kind;
  }
  EXPECT_EQ(yuanbao(), 5000);
  EXPECT_EQ(drawtest::counter(playerId, 1), 0);
  EXPECT_EQ(drawtest::task(playerId, 17), 0);
  EXPECT_EQ(settingsCount(SettingsKeys::kSingleDrawsToday), 0);
  EXPECT_TRUE(rolls.asked.empty());
}

// The nine silver results come before the hero, so the charge and nine grants are already written
// when the trigger fires. SQLite's raise(abort) undoes only the failing statement; the earlier
// ones disappear only if the whole draw is rolled back.
TEST_F(DrawRulesTest, AWriteThatFailsLeavesNoChargeNoCountAndNoHero) {
  player().grant(ResourceKind::Yuanbao, 3000);
  // The tenth grant, the guaranteed hero, cannot be stored.
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger nohero before update of osts on TBbbB begin select raise(abort, 'full'); end"));
  ScriptedRolls rolls({50}, {0});
  const DrawOutcome out = startDraw(DrawKind::TenFold, playerId);
  EXPECT_EQ(out.outcome, DrawStart::NotSaved);
  EXPECT_TRUE(out.results.empty());
  EXPECT_EQ(yuanbao(), 3000);
  EXPECT_EQ(silver(), 0);
  EXPECT_EQ(drawtest::task(playerId, 10), 0);
  EXPECT_EQ(drawtest::task(playerId, 17), 0);
  // This count is read through UserDefault and not from the database tables, so the database
  // rollback by itself says nothing about it.
  EXPECT_EQ(settingsCount(SettingsKeys::kTenfoldDrawsToday), 0);
}

// Taking the guided draw again must not turn the card into fragments or add a second guide row,
// yet the result is still presented as new. It costs nothing and moves neither the draw quest nor
// the achievement.
TEST_F(DrawRulesTest, TheGuidedDrawGrantsHeroOneOnceAndShowsItAsNewEveryTime) {
  for (int time = 1; time <= 2; ++time) {
    const DrawOutcome out = takeGuidedFirstDraw(playerId);
    ASSERT_EQ(out.outcome, DrawStart::Drawn) << time;
    ASSERT_EQ(out.results.size(), 1u);
    EXPECT_EQ(out.results[0].cardId, 1);
    EXPECT_EQ(out.results[0].stars, 2);
    EXPECT_FALSE(out.results[0].alreadyOwned) << time;
    EXPECT_EQ(drawtest::cardColumn(playerId, 1, "osts"), 1);
    EXPECT_EQ(drawtest::cardColumn(playerId, 1, "starlevel"), 2);
    EXPECT_EQ(drawtest::cardColumn(playerId, 1, "suipian"), 0) << "granted once only";
    EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TKkkK", "guidenumber=13"), 1);
  }
  EXPECT_EQ(yuanbao(), 0);
  EXPECT_EQ(drawtest::task(playerId, 8), 0);
  EXPECT_EQ(drawtest::task(playerId, 17), 0);

  // Once guide 11 has finished there is no guided draw at all.
  DataBaseHelper::insertData("TKkkK", "guidenumber", "11");
  // Guide number 11 ends the offer even though the row for 13 is present as well.
  EXPECT_EQ(takeGuidedFirstDraw(playerId).outcome, DrawStart::GuideOver);
  EXPECT_TRUE(takeGuidedFirstDraw(playerId).results.empty());
}

// Only takeGuidedFirstDraw hands out the fixed hero. startDraw ignores the guide's progress: it
// charges 300, uses the scripted row and leaves card 1 and guide number 13 untouched.
TEST_F(DrawRulesTest, APaidSingleDrawDuringTheGuideIsAnOrdinaryDraw) {
  // Guide 11 has not finished, yet a paid single draw rolls from its pool.
  player().grant(ResourceKind::Yuanbao, 300);
  ScriptedRolls rolls({1}, {4});
  const DrawOutcome out = startDraw(DrawKind::Single, playerId);
  ASSERT_EQ(out.results.size(), 1u);
  EXPECT_EQ(out.results[0].cardId, 50);  // row 5 of the single pool
  EXPECT_EQ(out.results[0].stars, 1);
  EXPECT_EQ(yuanbao(), 0);
  EXPECT_EQ(drawtest::cardColumn(playerId, 1, "osts"), 0);
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TKkkK", "guidenumber=13"), 0);
}

// A ten-fold draw stopped by a real SIGKILL at any write of its unit, or as
// it commits, leaves the database exactly as before the draw; one that is
// not stopped leaves the charge and all ten grants.
constexpr unsigned kKillSeed = 20171101;

class DrawKillTest : public DrawRulesTest {
 protected:
  // Everything a draw may change, as text.
  static std::string state() { return support::tablesText(kTables); }
  // The database after a child ran the draw in `dir` (killed or not).
  static std::string stateIn(const std::string& dir) { return support::tablesTextIn(dir, kTables); }
  // Runs the draw in a child on a copy of `db` in `dir`, killed at write
  // `killAt` (1 for the first), at the commit ("commit"), or not ("").
  static int drawInChild(const std::string& db, const std::string& dir, const std::string& killAt) {
    return support::runChildOnCopy(db, dir, "DrawKillChild.RunsOneTenFoldDraw",
                                   {"WUXIA_DRAW_CHILD_DIR=" + dir, "WUXIA_DRAW_KILL_AT=" + killAt});
  }
  // Whole and before are compared through these tables only, so a table that a draw newly writes
  // to has to be added here or a partial write to it would go unnoticed.
  static inline const std::vector<std::string> kTables = {"TAaaA", "TBbbB", "TDddD", "TEeeE", "TGggG", "TKkkK"};
};

// A complete draw is made here first and then by a child that is not killed, which proves that the
// seed gives the same state in both processes. That child also reports how many writes there are,
// and each of them then becomes a moment to kill at.
TEST_F(DrawKillTest, ATenFoldDrawLandsWholeOrNotAtAll) {
  player().grant(ResourceKind::Yuanbao, 3000).card(2, 1);  // an owned hero of the pool: fragments are possible
  const std::string before = state();
  const std::string db = host->writableDir() + "/gamedata.db";
  const std::string base = host->writableDir() + "/kills";

  // The draw run here, with the child's seed, is what a whole draw leaves.
  std::filesystem::create_directories(base + "/reference");
  std::filesystem::copy_file(db, base + "/reference/gamedata.db");
  // The helper is moved to the copy before drawing, so the original file keeps the state from
  // before and can serve as the source for each child.
  DataBaseHelper::closeDB();
  ASSERT_TRUE(DataBaseHelper::openDataBase(base + "/reference/gamedata.db", support::kDatabaseKey));
  // Seeded just before the draw, as in the child; a number taken in between would give different
  // results.
  eng::Random::seedAll(kKillSeed);
  const DrawOutcome reference = startDraw(DrawKind::TenFold, playerId);
  ASSERT_EQ(reference.outcome, DrawStart::Drawn);
  const std::string whole = state();
  EXPECT_EQ(held().stock(ResourceKind::Yuanbao), 0);
  EXPECT_EQ(drawtest::task(playerId, 17), 10);

  const int status = drawInChild(db, base + "/whole", "");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(stateIn(base + "/whole"), whole);
  std::ifstream counted(base + "/whole/writes.txt");
  int writes = 0;
  counted >> writes;
  // The charge, the quest, ten achievement steps and at least one row per result.
  EXPECT_GE(writes, 1 + 1 + 10 + 10);

  std::vector<std::string> moments;
  for (int k = 1; k <= writes; ++k) moments.push_back(std::to_string(k));
  moments.push_back("commit");
  for (const std::string& at : moments) {
    // Each moment gets its own directory, so no child starts from a database that an earlier one
    // left behind.
    const std::string dir = base + "/at" + at;
    const int killed = drawInChild(db, dir, at);
    // A normal exit would mean that the chosen moment was never reached, and the unchanged state
    // would then prove nothing.
    EXPECT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << "killed at " << at;
    EXPECT_EQ(stateIn(dir), before) << "killed at " << at;
  }
  ASSERT_TRUE(DataBaseHelper::openDataBase(db, support::kDatabaseKey));
}

// Runs in the child process only: one seeded ten-fold draw on the database
// in WUXIA_DRAW_CHILD_DIR, killing itself at the row change or the commit
// that WUXIA_DRAW_KILL_AT names; it writes the number of row changes the
// draw made to writes.txt when it was not killed.
class DrawKillChild : public support::GameTest {};

// The parent selects this test by name, and the environment tells it where to work. Expected ends
// are exit code 0 for a stored draw or death by SIGKILL.
TEST_F(DrawKillChild, RunsOneTenFoldDraw) {
  const char* where = std::getenv("WUXIA_DRAW_CHILD_DIR");
  // In an ordinary run of the suite the variable is absent and the test is skipped.
  if (!where) GTEST_SKIP() << "runs only as the child of the kill test";
  // getenv gives null for an unset variable, which must not reach std::string. Empty text means
  // that the draw runs to its end.
  const std::string at = std::getenv("WUXIA_DRAW_KILL_AT") ? std::getenv("WUXIA_DRAW_KILL_AT") : "";
  DataBaseHelper::closeDB();
  ASSERT_TRUE(DataBaseHelper::openDataBase(std::string(where) + "/gamedata.db", support::kDatabaseKey));
  // Set after the database is open and before the draw, so that write 1 is the draw's first.
  support::killAtWrite(at);
  eng::Random::seedAll(kKillSeed);
  const bool drawn = startDraw(DrawKind::TenFold, 1).outcome == DrawStart::Drawn;
  // The temporary stream is closed at the end of this statement. That matters because _exit runs
  // no destructors, and buffered text would be lost.
  std::ofstream(std::string(where) + "/writes.txt") << support::rowChangesSoFar();
  // Leaves at once without the fixture's teardown. Code 3 tells the parent that the draw was
  // refused or not stored.
  _exit(drawn ? 0 : 3);
}

}  // namespace
