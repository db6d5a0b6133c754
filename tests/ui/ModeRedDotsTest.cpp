// The red dots of game modes, activities, quests and events, the head, the
// line-up and the meridians, by tables of cases over a new player's rows.
#include <gtest/gtest.h>

#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/RedDots.h"
#include "tests/ui/RedDotFixture.h"

namespace {

using namespace GameDataHelper;
using reddottest::textf;

class ModeRedDotsTest : public reddottest::RedDotFixture {};

// A beast opens at a player level of its own, or at once after a rebirth, and its attempts are
// summed over all its levels before they are compared with the allowance.
TEST_F(ModeRedDotsTest, DailyBeastsOpenByLevelAndCountAttemptsOverTheirSevenLevels) {
  struct Case {
    const char* what;
    int level, rebirths, beast;
    int usedOnSecondLevel, allowance;
    bool dot;
  };
  // The opening level itself counts: 25 for beast 1, 70 for beast 4. An allowance of -1 is
  // unlimited, so 50 used still lights the dot. Beasts 0 and 5 stay dark even for a player who
  // meets every gate.
  const Case cases[] = {
      {"beast 1 at level 24", 24, 0, 1, 0, 3, false},
      {"beast 1 at level 25", 25, 0, 1, 0, 3, true},
      {"attempts used up across the levels", 25, 0, 1, 3, 3, false},
      {"one attempt left", 25, 0, 1, 2, 3, true},
      {"an unlimited allowance", 25, 0, 1, 50, -1, true},
      {"beast 4 at level 69", 69, 0, 4, 0, 3, false},
      {"beast 4 at level 70", 70, 0, 4, 0, 3, true},
      {"a reborn player at level 1: beast 4 open", 1, 1, 4, 0, 3, true},
      {"no beast 5", 100, 1, 5, 0, 3, false},
      {"no beast 0", 100, 1, 0, 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    levelAndRebirths(c.level, c.rebirths);
    // Each beast owns seven consecutive levels ending at 7 * beast: beast 1 has 1 to 7, beast 4
    // has 22 to 28.
    const int first = 7 * c.beast - 6;
    // Clears the rows of earlier cases, whose attempts would otherwise be added to this one's.
    exec(textf("update TCccC set todaycount=0,totalcount=0 where leveltype=3"));
    levelRecord(LevelType::Daily, first, 0, c.allowance);  // the allowance is read from the first level
    // The attempts go on another level than the allowance, so the case with 3 of 3 used passes
    // only if the levels are summed.
    levelRecord(LevelType::Daily, first + 1, c.usedOnSecondLevel, 0);
    EXPECT_EQ(shenshouShoudHasHongDian(c.beast, playerId), c.dot);
  }
}

// Two things light the dot while attempts remain: nothing used today, or a wait of at least 120
// seconds since the last use.
TEST_F(ModeRedDotsTest, FreeDrawAfterTwoMinutesOrNoneUsedToday) {
  struct Case {
    const char* what;
    int used, allowed, lastUseAgo;
    bool dot;
  };
  // The wait is inclusive, off at 119 seconds and on at 120. With none used, the last use does not
  // matter, but an allowance of 0 still keeps the dot off.
  const Case cases[] = {
      {"all five used", 5, 5, 3600, false},
      {"none used, whatever the last use says", 0, 5, 0, true},
      {"one used 119 s ago", 1, 5, 119, false},
      {"one used 120 s ago", 1, 5, 120, true},
      {"more used than allowed", 6, 5, 3600, false},
      {"no allowance at all", 0, 0, 3600, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    counter(1, c.used, c.allowed, ago(c.lastUseAgo));
    EXPECT_EQ(freeqiyuShouldHasHongDian(playerId), c.dot);
  }
  // Comes last, since `counter` updates an existing row and could not bring this one back.
  exec("delete from TEeeE where type=1");
  EXPECT_FALSE(freeqiyuShouldHasHongDian(playerId)) << "no counter row: no dot";
}

TEST_F(ModeRedDotsTest, CountersOfTheTrialModesWithTheirGates) {
  struct Case {
    const char* what;
    // A plain function pointer, so that one loop can drive several predicates that take just the
    // player id.
    bool (*predicate)(int);
    int counterType, level, used, allowed;
    bool dot;
  };
  // The gates are inclusive, 30 for chess and 40 for city defence. For both, -1 stays lit whatever
  // the used count is; the money tree lights even at level 1.
  const Case cases[] = {
      {"chess resets at level 30", zhenlongQiJuShouldHasHongDian, 5, 30, 0, 1, true},
      {"chess resets at level 29", zhenlongQiJuShouldHasHongDian, 5, 29, 0, 1, false},
      {"chess resets used up", zhenlongQiJuShouldHasHongDian, 5, 30, 1, 1, false},
      {"chess resets unlimited", zhenlongQiJuShouldHasHongDian, 5, 30, 9, -1, true},
      {"city defence at level 40", shouweixiangyangShouldHasHongDian, 29, 40, 0, 2, true},
      {"city defence at level 39", shouweixiangyangShouldHasHongDian, 29, 39, 0, 2, false},
      {"city defence unlimited", shouweixiangyangShouldHasHongDian, 29, 40, 7, -1, true},
      {"money tree with no gate", yaoqianshuShouldHasHongDian, 30, 1, 0, 1, true},
      {"money tree used up", yaoqianshuShouldHasHongDian, 30, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    levelAndRebirths(c.level, 0);
    counter(c.counterType, c.used, c.allowed);
    EXPECT_EQ(c.predicate(playerId), c.dot);
  }
}

// The search covers city 1 up to the best city plus one, from player level 18 on.
TEST_F(ModeRedDotsTest, DungeonCitiesUpToOnePastTheBest) {
  struct Case {
    const char* what;
    int level, best;
    int city, used, allowed;
    bool dot;
  };
  // With best 0 an attempt in city 2 is out of reach, while best 1 brings it in. Unlike the
  // counters of the trial modes, -1 here means nothing is left.
  const Case cases[] = {
      {"closed below level 18", 17, 0, 1, 0, 2, false},
      {"city 1 with attempts", 18, 0, 1, 0, 2, true},
      {"only city 1 is looked at with best 0", 18, 0, 2, 0, 2, false},
      {"best 1 opens city 2", 18, 1, 2, 0, 2, true},
      {"-1 is no allowance here", 18, 0, 1, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    levelAndRebirths(c.level, 0);
    playerColumn("dixiachengbest", c.best);
    // Without this, a city filled by an earlier case could light the dot for a later one.
    exec("update TCccC set todaycount=0,totalcount=0 where leveltype=9");
    levelRecord(LevelType::Dungeon, c.city, c.used, c.allowed);
    EXPECT_EQ(dixiachengShouldHasHongDian(playerId), c.dot);
  }
  // A city without a record is passed over.
  levelAndRebirths(18, 0);
  // City 2 has to be within reach here, because city 1 is about to lose its row and the search
  // must go on past the gap.
  playerColumn("dixiachengbest", 1);
  exec("delete from TCccC where leveltype=9 and level=1");
  levelRecord(LevelType::Dungeon, 2, 0, 1);
  EXPECT_TRUE(dixiachengShouldHasHongDian(playerId));
}

// Two separate reasons light the dot, so most steps below hold one of them still while the other
// changes.
TEST_F(ModeRedDotsTest, SectConquestWhileSectsRemainOrLootIsDue) {
  CSVHelper sects;
  ASSERT_TRUE(sects.openAndResolveFile("YiTongJiangHuMenPai.csv"));
  // One is taken off the row length, so the sects run from 1 to `count`.
  const int count = sects.getRowLength() - 1;
  const int hours = sects.getIntDataByIDandTitle(1, "UpTime");
  // With a wait of 0 hours, "a second short" would be a start time in the future and the boundary
  // would prove nothing.
  ASSERT_GT(hours, 0);
  // Rewrites the table with every sect taken. Sect 1 gets the status and start under test; the
  // rest get status 3 and start now, so sect 1 alone decides the result.
  auto takeAll = [&](int firstStatus, const std::string& firstStart) {
    exec("delete from TYiTongJiangHu");
    for (int sect = 1; sect <= count; ++sect)
      exec(textf("insert into TYiTongJiangHu(playerid,level,status,starttime,fankangtimes) values(%i,%i,%i,%s,0)",
                 playerId, sect, sect == 1 ? firstStatus : 3, DataBaseHelper::quoted(sect == 1 ? firstStart : kNow).c_str()));
  };
  levelAndRebirths(59, 0);
  EXPECT_FALSE(yitongjianghuShouldHasHongDian(playerId)) << "closed below level 60";
  levelAndRebirths(60, 0);
  EXPECT_TRUE(yitongjianghuShouldHasHongDian(playerId)) << "no sect taken yet";
  takeAll(1, ago(hours * 3600 - 1));
  EXPECT_FALSE(yitongjianghuShouldHasHongDian(playerId)) << "all taken, loot a second short";
  takeAll(1, ago(hours * 3600));
  EXPECT_TRUE(yitongjianghuShouldHasHongDian(playerId)) << "loot exactly due";
  // Five times the needed wait has passed, so the status of 2 is what keeps the dot off.
  takeAll(2, ago(hours * 3600 * 5));
  EXPECT_FALSE(yitongjianghuShouldHasHongDian(playerId)) << "a revolting sect never lights it";
  // Sect 1 keeps its status of 2, which leaves the missing last sect as the one reason for the
  // dot.
  exec(textf("delete from TYiTongJiangHu where level=%i", count));
  EXPECT_TRUE(yitongjianghuShouldHasHongDian(playerId)) << "one sect short";
}

// The row stores a target, and the predicate works with the target that `getChengJiuTarget`
// derives from it.
TEST_F(ModeRedDotsTest, AchievementTargetsAndClaims) {
  struct Target {
    int type, stored, next;
  };
  // The steps differ by type: a stored 10 leads to 15 for type 12 but to 20 for type 15. Type 22
  // returns its stored 7 unchanged.
  const Target targets[] = {{12, 10, 15}, {13, 0, 5}, {14, 3, 11}, {15, 10, 20}, {16, 500, 1000},
                            {17, 50, 100}, {18, 5, 10}, {24, 5, 10},  {22, 7, 7}};
  for (const Target& t : targets) {
    SCOPED_TRACE(t.type);
    task(t.type, 0, t.stored, 0);
    EXPECT_EQ(getChengJiuTarget(t.type, playerId), t.next);
  }
  struct Claim {
    int finish, target, bonus;
    bool dot;
  };
  // Type 14 with a stored target of 3: the next is 11.
  const Claim claims[] = {{11, 3, 0, true}, {10, 3, 0, false}, {11, 3, 11, false}, {20, 3, 11, true}, {0, 0, 0, false}};
  // Progress is held against 11, so 11 lights the dot and 10 does not. A bonus of 11 turns it off
  // at a progress of 11, but at 20 it is lit again.
  for (const Claim& c : claims) {
    SCOPED_TRACE(textf("%i/%i/%i", c.finish, c.target, c.bonus));
    task(14, c.finish, c.target, c.bonus);
    EXPECT_EQ(chengjiurenwuShouldHasHongDian(14, playerId), c.dot);
  }
}

TEST_F(ModeRedDotsTest, TaskRowsOfQuestsAndEvents) {
  struct Case {
    const char* what;
    bool (*predicate)(int);
    int type, finish, target, bonus;
    bool dot;
  };
  // Fixes the quest type at 3. It captures nothing, so it converts to the function pointer the
  // table holds.
  auto quest3 = [](int p) { return meirirenwuShouldHasHongDian(3, p); };
  // For a daily quest a bonus equal to the target ends it, even at 9 of 5. The sign-in and the
  // gift have a target of 0 and compare the progress with the bonus: 10 against 9 is due, 9
  // against 9 is not.
  const Case cases[] = {
      {"daily quest done", quest3, 3, 5, 5, 0, true},
      {"daily quest claimed though passed", quest3, 3, 9, 5, 5, false},
      {"daily quest not done", quest3, 3, 4, 5, 0, false},
      {"daily quest row of zeros", quest3, 3, 0, 0, 0, false},
      {"sign-in slot 10 reached", meiriqiandaoShouldHasHongDian, 19, 10, 0, 9, true},
      {"sign-in claimed", meiriqiandaoShouldHasHongDian, 19, 9, 0, 9, false},
      {"newcomer gift to claim", xinshoulibaoShouldHasHongDian, 21, 1, 0, 0, true},
      {"newcomer gift claimed", xinshoulibaoShouldHasHongDian, 21, 1, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    task(c.type, c.finish, c.target, c.bonus);
    EXPECT_EQ(c.predicate(playerId), c.dot);
  }
}

TEST_F(ModeRedDotsTest, VipWelfareAndMembershipClaims) {
  // Zeroes every counter of this range first, so that each dot below comes from the one counter
  // the step sets.
  for (int type = 9; type <= 26; ++type) counter(type, 0, 0);
  EXPECT_FALSE(vipfuliShouldHasHongDian(playerId));
  counter(10, 0, 1);  // welfare row 1 needs VIP 1
  EXPECT_FALSE(vipfuliShouldHasHongDian(playerId)) << "a row above the VIP level does not count";
  held(ResourceKind::VipLevel, 1);
  EXPECT_TRUE(vipfuliShouldHasHongDian(playerId));
  counter(10, 0, -1);
  EXPECT_FALSE(vipfuliShouldHasHongDian(playerId)) << "-1 is not unlimited here";

  // Membership needs both an unused claim and the tier held; the counter alone is not enough.
  counter(25, 0, 1);
  EXPECT_FALSE(yongjiuhuiyuanShouldHasHongDian(playerId)) << "tier 2 not held";
  held(ResourceKind::MembershipYear, 1);
  EXPECT_TRUE(yongjiuhuiyuanShouldHasHongDian(playerId));
  counter(25, 1, 1);
  EXPECT_FALSE(yongjiuhuiyuanShouldHasHongDian(playerId)) << "claimed today";
}

// The progress used is the higher of the stored value and the one the player's level gives, and it
// is worked out without being saved.
TEST_F(ModeRedDotsTest, TheFundLooksForAStepByItsRaisedProgressAndWritesNothing) {
  CSVHelper steps;
  ASSERT_TRUE(steps.openAndResolveFile("JiJinConfig.csv"));
  // Taken from the table, so the steps below follow the configured level of step 1.
  const int firstStep = steps.getIntDataByIDandTitle(1, "Level");
  uint64_t written = 0;  // commits made by the dot itself
  // Counts the commits around the predicate alone; the writes that set up each state fall outside
  // the two readings.
  const auto dot = [&] {
    const uint64_t before = DataBaseHelper::commitCount();
    const bool lit = yuanbaojijinShouldHasHongDian(playerId);
    written += DataBaseHelper::commitCount() - before;
    return lit;
  };
  levelAndRebirths(firstStep, 0);
  // A target of 0 marks the fund as not held, a target of 1 as held.
  task(20, 0, 0, 0);
  EXPECT_FALSE(dot()) << "the fund is not held";
  task(20, 0, 1, 0);
  EXPECT_TRUE(dot()) << "the stored progress 0 is read as the level reached";
  EXPECT_EQ(taskFinish(20), 0) << "and not stored";
  // Finish and bonus both stand at the first step, so it is reached and claimed.
  task(20, firstStep, 1, firstStep);
  EXPECT_FALSE(dot()) << "the first step claimed, the second not reached";
  // The level drops to 1, but two rebirths make the progress 200 + 2 = 202, past the step claimed.
  levelAndRebirths(1, 2);
  EXPECT_TRUE(dot()) << "a reborn player's fund level is 200 plus the rebirths";
  EXPECT_EQ(fundProgress(playerId), 202);
  EXPECT_EQ(taskFinish(20), firstStep);
  // The stored 500 beats the derived 202, so the maximum keeps it.
  task(20, 500, 1, 0);
  EXPECT_EQ(fundProgress(playerId), 500) << "the progress is never lowered";
  EXPECT_EQ(written, 0u) << "a red dot is a read";
}

TEST_F(ModeRedDotsTest, DailyEventsTakeTheFirstDueInOrder) {
  // Silences the counters of the welfare and membership claims, leaving task rows 19 to 21 to
  // decide.
  for (int type = 9; type <= 26; ++type) counter(type, 0, 0);
  task(19, 0, 0, 0);
  task(20, 0, 0, 0);
  task(21, 0, 0, 0);
  EXPECT_FALSE(richanghuodongShouldHasHongDian(playerId));
  task(21, 1, 0, 0);
  EXPECT_TRUE(richanghuodongShouldHasHongDian(playerId)) << "the newcomer gift, last in the order";
  task(21, 0, 0, 0);
  task(20, 0, 0, 0);
  task(19, 1, 0, 0);
  EXPECT_TRUE(richanghuodongShouldHasHongDian(playerId)) << "the sign-in";
  EXPECT_EQ(taskFinish(20), 0) << "the sign-in is due, so the fund is not looked at (nor written)";
}

TEST_F(ModeRedDotsTest, TheHeadForARebirthOrAnAffordableSectSkill) {
  struct Case {
    const char* what;
    int level, rebirths, skillLevel, points;
    bool dot;
  };
  // Cases about rebirth have 0 points, and those about skills have a low player level, so each
  // tests one reason. Cost rises with skill level: 2 points at 0, 12 at 30. At level 300 with 100
  // rebirths, and with skills at 500, there is nothing left to buy.
  const Case cases[] = {
      {"level 200, no rebirth", 200, 0, 0, 0, true},
      {"level 200 after one rebirth", 200, 1, 30, 0, false},
      {"skills at 30 cost 12; 11 points", 50, 0, 30, 11, false},
      {"12 points", 50, 0, 30, 12, true},
      {"skills at 0 cost 2", 5, 0, 0, 2, true},
      {"level 300 after the last rebirth", 300, 100, 30, 0, false},
      {"every skill at the top, points to spare", 50, 0, 500, 100000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    levelAndRebirths(c.level, c.rebirths);
    // All five skills get the same level, since one left lower would be cheaper and could light
    // the dot by itself.
    for (const char* skill : {"skill1level", "skill2level", "skill3level", "skill4level", "skill5level"})
      playerColumn(skill, c.skillLevel);
    playerColumn("skillpoint", c.points);
    EXPECT_EQ(playerheadShouldHasHongDian(playerId), c.dot);
  }
  EXPECT_FALSE(playerheadShouldHasHongDian(playerId + 1)) << "no player row";
}

TEST_F(ModeRedDotsTest, TheLineUpForAHeroWithADotOrARecruitPaidInFragments) {
  EXPECT_FALSE(zhenrongShouldHasHongDian(playerId)) << "an empty line-up, no fragments";
  const int colour = g_cardfactorcsvhelper->getIntDataByIDandTitle(5, "CardColorID");
  // The recruit cost sits in row 1, in the column titled with the card's colour number.
  const int recruit = g_cardstarlevelupcostcsvhelper->getIntDataByIDandTitle(1, textf("%i", colour));
  ASSERT_GT(recruit, 0);
  hero(5, textf("suipian=%i", recruit - 1));
  EXPECT_FALSE(zhenrongShouldHasHongDian(playerId));
  hero(5, textf("suipian=%i", recruit));
  EXPECT_TRUE(zhenrongShouldHasHongDian(playerId)) << "a recruit lights it with no hero fielded";
  // Takes the fragments away again, so the checks below depend on hero 2 alone.
  hero(5, "suipian=0");

  // A fielded hero below the player's level (level-up opens at 4).
  levelAndRebirths(10, 0);
  player().card(2).field(2, 1);
  // Hero, stars and all four pieces of equipment stand at 10, equal to the player, so no upgrade
  // is open.
  hero(2, "level=10,star1level=10,star2level=10");
  for (int slot = 1; slot <= 4; ++slot) equipment(2, slot, 10, 0);
  // Checked on its own first, so that a dark line-up dot is known to come from a quiet hero.
  EXPECT_FALSE(cardShouldHasHongDian(2, playerId)) << "nothing to do for the hero";
  EXPECT_FALSE(zhenrongShouldHasHongDian(playerId));
  hero(2, "level=9");
  EXPECT_TRUE(zhenrongShouldHasHongDian(playerId));
  // The line-up in use is a global the predicate reads; the hero still has a dot but is fielded in
  // another one.
  g_currentzhenrong = 2;
  EXPECT_FALSE(zhenrongShouldHasHongDian(playerId)) << "only the line-up in use";
}

TEST_F(ModeRedDotsTest, MeridiansByTheNextLevelsCostAndOffAtTheTop) {
  CSVHelper costs;
  ASSERT_TRUE(costs.openAndResolveFile("TianShuXiaoHao.csv"));
  const int first = costs.getIntDataByIDandTitle(1, "TianCost");
  // The highest level that has a cost row; from there the next level's row would be `top` + 1,
  // which is not in the table.
  const int top = costs.getRowLength() - 1;
  held(ResourceKind::BookPieces, first - 1);
  EXPECT_FALSE(tianshuShouldHasHongDian(playerId));
  held(ResourceKind::BookPieces, first);
  EXPECT_TRUE(tianshuShouldHasHongDian(playerId)) << "level 0 reads the cost of row 1";
  // Far more pieces than needed, so a shortage cannot be the reason for the dot staying off.
  held(ResourceKind::BookPieces, 1000000);
  playerColumn("jingmailevel", top);
  EXPECT_FALSE(tianshuShouldHasHongDian(playerId)) << "no row past the top: no dot, however many pieces";
}

}  // namespace
