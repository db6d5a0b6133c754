#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "src/sim/SimNewUser.h"
#include "src/heroes/EquipmentRules.h"
#include "src/rules/GuideRules.h"
#include "tests/support/EnvNumber.h"
#include "tests/support/GameTest.h"

namespace sim {
namespace {

using NewUserRun = support::GameTest;

using support::envInt;

// The fight-by-fight report for a look at the tables: WUXIA_SIM_SEED and
// WUXIA_SIM_MINUTES choose the run.
TEST_F(NewUserRun, PrintsTheFightByFightLog) {
  NewUserOptions o;
  o.seed = static_cast<uint32_t>(envInt("WUXIA_SIM_SEED", 1));
  o.minutes = envInt("WUXIA_SIM_MINUTES", 60);
  const NewUserReport r = runNewUser(playerId, o);
  std::printf("seed %u\n%s", o.seed, r.text().c_str());
  EXPECT_FALSE(r.fights.empty());
}

// Each guide met is played through to its end, and leaves what its steps
// did: a step answered by the wrong screen would leave the guide waiting or
// the lesson undone.
TEST_F(NewUserRun, PlaysEveryGuideItMeetsThroughItsScreensRules) {
  NewUserOptions o;
  o.minutes = 60;
  const NewUserReport r = runNewUser(playerId, o);
  ASSERT_GE(r.minuteGuideStarted(7), 0) << r.text();
  std::vector<int> started;
  for (const auto& [g, minute] : r.guides) started.push_back(g);
  EXPECT_EQ(started, (std::vector<int>{1, 11, 2, 3, 4, 5, 6, 7})) << r.text();
  for (int g : started) EXPECT_TRUE(GameDataHelper::isGuideFinished(g)) << "guide " << g;
  // The first fights are the guided ones, on levels 1 and 2.
  ASSERT_GE(r.fights.size(), 2u);
  EXPECT_TRUE(r.fights[0].guided && r.fights[0].level == 1);
  EXPECT_TRUE(r.fights[1].guided && r.fights[1].level == 2);
  // The lessons on hero 17: grade, first skill, equipment; the meridians;
  // guide 7's heroes and hero 1's star.
  EXPECT_GE(held().cardColumn(17, "pinjie"), 1);
  EXPECT_GE(held().cardColumn(17, "star1level"), 1);
  EXPECT_GT(GameDataHelper::getEquipmentPiece(17, 1, playerId).level, 1);
  EXPECT_GE(held().column("jingmailevel"), 1);
  EXPECT_EQ(held().cardColumn(1, "starlevel"), 3);
  EXPECT_GE(held().cardColumn(3, "starlevel"), 2);
  for (int card : {17, 2, 1}) EXPECT_GT(held().cardColumn(card, "companyno1"), 0) << "hero " << card;
}

// The verdict on the shipped tables: a new user who does only what the
// guides teach passes chapter 1 on the first day and meets guide 7 within
// the first hour of play.
class NewUserSeeds : public support::GameTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(NewUserSeeds, PassesChapterOneOnDayOneAndMeetsGuideSevenWithinTheHour) {
  NewUserOptions o;
  o.seed = GetParam();
  o.minutes = 60;
  const NewUserReport r = runNewUser(playerId, o);
  EXPECT_EQ(r.dayLevelWon(15), 1) << r.text();
  const double guide7 = r.minuteGuideStarted(7);
  EXPECT_GE(guide7, 0) << r.text();
  EXPECT_LE(guide7, 60) << r.text();
  EXPECT_TRUE(r.stopped.empty()) << r.text();
}

INSTANTIATE_TEST_SUITE_P(ShippedTables, NewUserSeeds, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace sim
