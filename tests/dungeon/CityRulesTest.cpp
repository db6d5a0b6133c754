// The dungeon cities on a new player's database: their states, entering one
// and the sweep's VIP right.
#include "src/dungeon/CityRules.h"

#include <gtest/gtest.h>

#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "tests/draws/DrawTestSupport.h"
#include "tests/dungeon/DungeonTestSupport.h"
#include "tests/support/GameTest.h"

using namespace GameDataHelper;

namespace {

// Checks the city rules by calling them on a new player's database, with no scene opened. The
// fixture writes the best city and a city's attempts, a rule is called, and the test compares both
// its answer and what it left stored. Rows of a case table share one database, so whatever a row
// does not set again carries over to the next. The carousel test at the end works on plain numbers
// and needs no fixture.
class CityRulesTest : public support::GameTest {
 protected:
  void attempts(int city, int used, int allowance) { exec(dungeontest::setAttempts(playerId, city, used, allowance)); }
  int used(int city) { return dungeontest::attemptsUsed(playerId, city); }
  void best(int city) { player().set("dixiachengbest", std::to_string(city)); }
  int best() { return dungeontest::bestCity(playerId); }
};

TEST_F(CityRulesTest, CitiesUpToTheBestAreClearedTheNextIsOpenTheRestLocked) {
  struct Case {
    int best;
    int city;
    CityState state;
  };
  // The state follows from the best city alone: with best 5, city 5 is cleared, 6 is next and 7 is
  // locked. With best 60 the whole list is cleared and no city is next.
  const Case cases[] = {
      {0, 1, CityState::Next},     {0, 2, CityState::Locked},  {0, 60, CityState::Locked},
      {5, 5, CityState::Cleared},  {5, 6, CityState::Next},    {5, 7, CityState::Locked},
      {60, 1, CityState::Cleared}, {60, 60, CityState::Cleared},
  };
  for (const Case& c : cases) {
    best(c.best);
    const CityList list = getCityList(playerId);
    ASSERT_EQ(list.cities.size(), 60u);
    EXPECT_EQ(list.best, c.best);
    EXPECT_EQ(list.cities[static_cast<size_t>(c.city - 1)].state, c.state) << "best " << c.best << " city " << c.city;
  }
  attempts(3, 2, 5);
  const CityRow row = getCityList(playerId).cities[2];
  EXPECT_EQ(row.left(), 3);
  EXPECT_EQ(row.allowance, 5);
}

TEST_F(CityRulesTest, EnteringSpendsAnAttemptAndCountsTheDailyQuestTogether) {
  best(2);
  struct Case {
    int city, used, allowance;
    EnterOutcome outcome;
    int usedAfter, questAfter;
  };
  // The order of the rows matters: attempts are set anew for each, but the quest count runs on.
  // Two entries bring it to 2, and the three refusals after them must leave it there.
  const Case cases[] = {
      {3, 0, 2, EnterOutcome::Entered, 1, 1},
      {1, 1, 2, EnterOutcome::Entered, 2, 2},         // a cleared city may be entered again
      {2, 2, 2, EnterOutcome::NoAttemptsLeft, 2, 2},
      {4, 0, 2, EnterOutcome::Locked, 0, 2},          // locked, even with attempts left
      {5, 2, 2, EnterOutcome::Locked, 2, 2},          // locked comes before out of attempts
  };
  for (const Case& c : cases) {
    attempts(c.city, c.used, c.allowance);
    EXPECT_EQ(enterCity(c.city, playerId), c.outcome) << c.city;
    EXPECT_EQ(used(c.city), c.usedAfter) << c.city;
    EXPECT_EQ(drawtest::task(playerId, 6), c.questAfter) << c.city;
  }
}

TEST_F(CityRulesTest, TheSweepNamesTheLowestVipLevelThatAllowsIt) {
  best(10);
  attempts(4, 0, 2);
  // The shipped table first allows it at VIP 3.
  const SweepRight low = checkCitySweep(4, playerId);
  EXPECT_EQ(low.check, SweepCheck::NeedsVip);
  EXPECT_EQ(low.vipNeeded, 3);
  player().grant(ResourceKind::VipLevel, 3);
  EXPECT_EQ(checkCitySweep(4, playerId).check, SweepCheck::Allowed);
  // The VIP right is still held here, so 2 of 2 attempts used is what refuses the sweep.
  attempts(4, 2, 2);
  EXPECT_EQ(checkCitySweep(4, playerId).check, SweepCheck::NoAttemptsLeft);
}

TEST_F(CityRulesTest, ASweepNoVipLevelAllowsEndsAtTheTablesLastRow) {
  best(10);
  attempts(4, 0, 2);
  CSVHelper noSweeps;
  noSweeps.resolveText("Index,SaoDixiacheng\n1,0\n2,0\n3,0\n");
  CSVHelper* shipped = g_vipcsvhelper;
  // The rule reads its VIP table through this global. The shipped pointer goes back before the
  // expectation, because the local table dies with this test and later tests need the real one.
  g_vipcsvhelper = &noSweeps;
  const SweepRight right = checkCitySweep(4, playerId);
  g_vipcsvhelper = shipped;
  EXPECT_EQ(right.check, SweepCheck::NoVipAllows);
}

TEST_F(CityRulesTest, OnlyAFirstClearRaisesTheBestCity) {
  best(3);
  EXPECT_EQ(finishCity(4, playerId), 4);
  EXPECT_EQ(best(), 4);
  // Finishing a city at or below the best returns the unchanged best, 4, not the city just
  // finished.
  EXPECT_EQ(finishCity(2, playerId), 4);
  EXPECT_EQ(best(), 4);
}

}  // namespace

TEST(CityCarouselTest, TheFocusCitySitsAt400AndCitiesShrinkAwayFromIt) {
  struct Case {
    int city, best, swept;
    float height;
  };
  // Cities stand 200 points apart and the next one is at 400. With best 5 that is city 6, so city
  // 1 lies five places lower: 400 - 5 x 200 = -600.
  const Case heights[] = {
      {1, 0, 0, 400},   {2, 0, 0, 600},  {6, 5, 0, 400},   {1, 5, 0, -600},
      {60, 60, 0, 200},  // every city cleared: the focus line is empty, city 60 just below it
      {7, 10, 7, 400},  {8, 10, 7, 600},  // centred on the swept city
      {7, 5, 7, 600},   // a swept city above the best does not centre
  };
  for (const Case& c : heights)
    EXPECT_FLOAT_EQ(GameDataHelper::cityListHeight(c.city, c.best, c.swept), c.height) << c.city << " best " << c.best;

  struct Place {
    int city;
    float height, scale, x;
  };
  // Scale falls in a straight line from 1.7 at height 400 to 0 at 1400 points away, so 700 points
  // away gives 0.85. The sideways offset shrinks with it, from 150 to 75 to 0 around the middle,
  // 320. Odd cities stand to the right and even ones to the left.
  const Place places[] = {
      {1, 400, 1.7f, 470},  {2, 400, 1.7f, 170},  {3, 1100, 0.85f, 395}, {4, -300, 0.85f, 245},
      {5, 1800, 0, 320},    {6, -1200, 0, 320},
  };
  for (const Place& p : places) {
    const GameDataHelper::CarouselPlace c = GameDataHelper::carouselPlace(p.city, p.height, 640);
    EXPECT_FLOAT_EQ(c.scale, p.scale) << p.city;
    EXPECT_FLOAT_EQ(c.x, p.x) << p.city;
  }
}
