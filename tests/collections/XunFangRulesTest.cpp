// Fortune seeking and the seek bag on a new player's database, with
// scripted rolls: the heads' odds, the refusals that charge nothing, the
// ten-fold seek, the shortcut, pick-up and devour.
#include "src/collections/XunFangRules.h"

#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "src/core/CSVHelper.h"
#include "tests/draws/DrawTestSupport.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using namespace coltest;
using drawtest::ScriptedRolls;

// The rolls of `n` seeks that each roll `one`.
std::vector<int> seeks(int n, const std::vector<int>& one) {
  // seeks(10, {100, 100, 0}) gives thirty rolls, three for each seek: the head's move, the find,
  // and which fortune of the colour.
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.insert(out.end(), one.begin(), one.end());
  return out;
}

// Four stocks, a bag of rows in TQiYuanTemp and a head passed by reference make up the state of a
// seek. Tests set the stocks with fund, script the rolls, and compare all three afterwards, since
// a refusal must leave every one of them alone.
class XunFangRulesTest : public support::GameTest {
 protected:
  int64_t have(int kind) { return stock(playerId, kind); }
  // Stocks are set, not added to, and the last two default to 0: a call without them also clears
  // yuanbao and VIP level.
  void fund(int64_t points, int64_t silver, int64_t yuanbao = 0, int vip = 0) {
    setStock(playerId, ResourceKind::FortunePoints, points);
    setStock(playerId, ResourceKind::Silver, silver);
    setStock(playerId, ResourceKind::Yuanbao, yuanbao);
    setStock(playerId, ResourceKind::VipLevel, vip);
  }
  int bag() { return rows(GameSchema::kQiYuanTemp, textf("playerid=%i", playerId)); }
  void fillBag(int n) {
    for (int i = 0; i < n; ++i) fortune(GameSchema::kQiYuanTemp, playerId, 1, 1, 100, 1);
  }
  // The trigger makes SQLite refuse the given write, which lets a test reach the failure path in
  // the middle of an operation. An abort undoes only its own statement, so earlier writes of the
  // same operation vanish only if the rule rolls them back. The trigger is named after the action,
  // so a loop has to drop it before moving on.
  void failWritesOf(const char* table, const char* when) {
    exec(textf("create trigger refuse_%s before %s on %s begin select raise(abort, 'refused'); end", when, when, table));
  }
};

// The cases sit on the edges of the bands: for head 1, 41 is the first roll above its failure
// limit of 40, 70 and 71 part colours 1 and 2, and 95 and 96 part colours 2 and 3.
TEST_F(XunFangRulesTest, EachHeadsColourBandsCoverTheRollsAboveItsFailure) {
  struct Case {
    int head, roll, colour;
  } cases[] = {{1, 41, 1}, {1, 70, 1}, {1, 71, 2}, {1, 95, 2}, {1, 96, 3}, {1, 100, 3}, {2, 38, 1},
               {2, 58, 2}, {2, 97, 3}, {2, 98, 4}, {3, 35, 1}, {3, 89, 3}, {3, 99, 4}, {3, 100, 5},
               {4, 26, 2}, {4, 76, 4}, {4, 96, 5}, {5, 16, 3}, {5, 85, 4}, {5, 86, 5}, {6, 16, 3}};
  for (const Case& c : cases) EXPECT_EQ(seekColourForRoll(c.head, c.roll), c.colour) << c.head << "/" << c.roll;
  const int failAt[] = {40, 37, 34, 25, 15, 15};
  for (int head = 1; head <= 6; ++head) {
    EXPECT_EQ(seekHead(head).failAtMost, failAt[head - 1]);
    // Multiplying across keeps the 80 % check in whole numbers; head 1, for instance, costs 50000
    // and gives back 40000.
    EXPECT_EQ(seekHead(head).refund * 5, seekHead(head).cost * 4) << "80 % back at head " << head;
  }
}

// Walking all hundred rolls catches a gap or an overlap that single edge cases could miss. Each
// row of odds adds up to 100, as 40 + 30 + 25 + 5 does for head 1.
TEST_F(XunFangRulesTest, EveryRollOfEveryHeadGivesTheOddsOfItsRow) {
  // Of the hundred second rolls: failures, then colours 1 to 5.
  const int odds[6][6] = {{40, 30, 25, 5, 0, 0},  {37, 20, 25, 15, 3, 0}, {34, 10, 15, 30, 10, 1},
                          {25, 0, 10, 40, 20, 5}, {15, 0, 0, 30, 40, 15}, {15, 0, 0, 30, 40, 15}};
  for (int head = 1; head <= 6; ++head) {
    int counts[6] = {};
    // The colour is asked only for rolls above the failure limit; those at or below it are counted
    // in slot 0.
    for (int roll = 1; roll <= 100; ++roll)
      ++counts[roll <= seekHead(head).failAtMost ? 0 : seekColourForRoll(head, roll)];
    for (int k = 0; k < 6; ++k) EXPECT_EQ(counts[k], odds[head - 1][k]) << "head " << head << ", colour " << k;
  }
}

// This one uses the real generator under a fixed seed, so the number of finds repeats from run to
// run while the colours still come from ordinary rolls.
TEST_F(XunFangRulesTest, SeededSeeksAtHeadOneNeverPassPurpleAndAtHeadFiveNeverFallBelowIt) {
  eng::Random::seedAll(20171101);
  for (int start : {1, 5}) {
    exec("delete from TQiYuanTemp");
    int found = 0;
    for (int i = 0; i < 60; ++i) {
      // Each round starts with full funds and the same head, because a seek spends the one and
      // moves the other. 500000 silver is the price of head 5, the dearer of the two.
      fund(100, 500000);
      int head = start;
      const SeekResult r = seekOnce(head, playerId);
      if (r.outcome != Seek::Found) continue;
      ++found;
      EXPECT_EQ(cell(GameSchema::kQiYuanTemp, lastId(GameSchema::kQiYuanTemp), "color"), r.colour);
      if (start == 1) {
        EXPECT_LE(r.colour, 3);
      } else {
        EXPECT_GE(r.colour, 3);
      }
      // Emptying the bag after a find keeps it from reaching its 24 places and turning later seeks
      // into refusals.
      exec("delete from TQiYuanTemp");
    }
    EXPECT_GT(found, 20) << "most seeks find something";
  }
}

// Price and colour belong to the head the seek starts on, even when the first roll moves it. In
// the case from head 2 with rolls 1 and 100, the price is 100000 and the colour 4, although the
// head ends on 3, where a roll of 100 would give colour 5.
TEST_F(XunFangRulesTest, ASeekChargesOnlyWhenItGoesAheadAndMovesTheHeadByItsFirstRoll) {
  struct Case {
    int head;
    int64_t points, silver;
    std::vector<int> rolls;  // first, second, the kind's index
    int bagBefore;
    Seek want;
    int headAfter;
    int64_t pointsAfter, silverAfter;
    int colour;
  } cases[] = {
      {1, 100, 50000, {30, 41, 0}, 0, Seek::Found, 2, 0, 0, 1},
      {1, 100, 50000, {31, 40}, 0, Seek::Failed, 1, 0, 40000, 0},  // 10000 silver and 100 points
      {1, 99, 50000, {1, 100}, 0, Seek::NotEnoughPoints, 1, 99, 50000, 0},
      {1, 100, 49999, {1, 100}, 0, Seek::NotEnoughSilver, 1, 100, 49999, 0},  // the points stay
      {5, 100, 500000, {60, 15}, 0, Seek::Failed, 1, 0, 400000, 0},  // the move holds on a failure
      {5, 100, 500000, {61, 16, 0}, 0, Seek::Found, 5, 0, 0, 3},
      {3, 200, 200000, {100, 100, 0}, 0, Seek::Found, 3, 100, 0, 5},
      {2, 100, 100000, {1, 100, 0}, 23, Seek::Found, 3, 0, 0, 4},  // the 24th place
      {2, 100, 100000, {1, 100}, 24, Seek::BagFull, 2, 100, 100000, 0},
  };
  for (const Case& c : cases) {
    exec("delete from TQiYuanTemp");
    fillBag(c.bagBefore);
    fund(c.points, c.silver);
    int head = c.head;
    ScriptedRolls rolls(c.rolls);
    const SeekResult r = seekOnce(head, playerId);
    const std::string what = textf("head %i rolls %i,%i", c.head, c.rolls[0], c.rolls[1]);
    EXPECT_EQ(r.outcome, c.want) << what;
    EXPECT_EQ(head, c.headAfter) << what;
    EXPECT_EQ(have(ResourceKind::FortunePoints), c.pointsAfter) << what;
    EXPECT_EQ(have(ResourceKind::Silver), c.silverAfter) << what;
    EXPECT_EQ(bag(), c.bagBefore + (c.want == Seek::Found ? 1 : 0)) << what;
    // Without a find there is no new row, and the last id would name a filler of the bag or
    // nothing.
    if (c.want != Seek::Found) continue;
    EXPECT_EQ(r.colour, c.colour) << what;
    const int found = lastId(GameSchema::kQiYuanTemp);
    EXPECT_EQ(cell(GameSchema::kQiYuanTemp, found, "color"), c.colour) << what;
    EXPECT_EQ(cell(GameSchema::kQiYuanTemp, found, "level"), 1) << what;
    // A fresh fortune's worth doubles with each colour, from 100 for colour 1 to 1600 for colour
    // 5.
    const int64_t worth[] = {100, 200, 400, 800, 1600};
    EXPECT_EQ(cell(GameSchema::kQiYuanTemp, found, "sumexp"), worth[c.colour - 1]) << what;
  }
}

// The refusal that stops the run is returned as its last entry, so 300 points give four results:
// three finds and one refusal. When silver runs out in the third seek, 800 of 1000 points remain
// and not 700, because that seek is refused before its points are taken.
TEST_F(XunFangRulesTest, TheTenFoldSeekStopsAtTheFirstRefusalAndBurnsNoPointsOnIt) {
  struct Case {
    int64_t points, silver;
    int bagBefore;
    size_t seeks;
    Seek last;
    int64_t pointsAfter;
  } cases[] = {
      {300, 10000000, 0, 4, Seek::NotEnoughPoints, 0},   // three seeks, then the points give out
      {1000, 100000, 0, 3, Seek::NotEnoughSilver, 800},  // two seeks at 50000, then the silver
      {2000, 10000000, 23, 2, Seek::BagFull, 1900},      // the bag fills after one
      {2000, 10000000, 24, 1, Seek::BagFull, 2000},
      {2000, 10000000, 0, 10, Seek::Found, 1000},
  };
  for (const Case& c : cases) {
    exec("delete from TQiYuanTemp");
    fillBag(c.bagBefore);
    fund(c.points, c.silver);
    int head = 1;
    ScriptedRolls rolls(seeks(10, {100, 100, 0}));  // never moves, always a find
    const std::vector<SeekResult> r = seekTenTimes(head, playerId);
    const std::string what = textf("%lli points, %lli silver, bag %i", static_cast<long long>(c.points),
                                   static_cast<long long>(c.silver), c.bagBefore);
    ASSERT_EQ(r.size(), c.seeks) << what;
    EXPECT_EQ(r.back().outcome, c.last) << what;
    EXPECT_EQ(have(ResourceKind::FortunePoints), c.pointsAfter) << what;
  }
}

// The head carries over from one seek to the next, and each seek pays the price of the head it
// finds: 50000, then 100000, then eight times 200000, which leaves 8250000.
TEST_F(XunFangRulesTest, TheTenFoldSeekWalksTheHeadsAsEachSeekDecides) {
  fund(1000, 10000000);
  int head = 1;
  std::vector<int> walk = {1, 100, 0, 1, 100, 0};  // 1 -> 2 -> 3, then stays
  for (int r : seeks(8, {100, 100, 0})) walk.push_back(r);
  ScriptedRolls rolls(walk);
  seekTenTimes(head, playerId);
  EXPECT_EQ(head, 3);
  EXPECT_EQ(have(ResourceKind::Silver), 10000000 - 50000 - 100000 - 8 * 200000);
}

// The shortcut seeks at head 5 wherever the head stands, here 2: a second roll of 16 finds purple,
// which would be a failure at head 2. It costs 300 yuanbao and gives 240 back on a failure. Silver
// is 0 throughout, so it plays no part.
TEST_F(XunFangRulesTest, TheShortcutNeedsVipSixPointsAndYuanbaoBeforeItCharges) {
  struct Case {
    int vip;
    int64_t points, yuanbao;
    std::vector<int> rolls;
    Seek want;
    int headAfter;
    int64_t pointsAfter, yuanbaoAfter;
  } cases[] = {
      {5, 1000, 1000, {1, 100}, Seek::VipTooLow, 2, 1000, 1000},
      {6, 99, 1000, {1, 100}, Seek::NotEnoughPoints, 2, 99, 1000},
      {6, 1000, 299, {1, 100}, Seek::NotEnoughYuanbao, 2, 1000, 299},  // the points stay
      {6, 1000, 300, {60, 15}, Seek::Failed, 1, 900, 240},
      {6, 1000, 300, {61, 16, 0}, Seek::Found, 5, 900, 0},
  };
  for (const Case& c : cases) {
    fund(c.points, 0, c.yuanbao, c.vip);
    int head = 2;
    ScriptedRolls rolls(c.rolls);
    EXPECT_EQ(seekByYuanbao(head, playerId).outcome, c.want) << c.vip << " " << c.yuanbao;
    EXPECT_EQ(head, c.headAfter);
    EXPECT_EQ(have(ResourceKind::FortunePoints), c.pointsAfter);
    EXPECT_EQ(have(ResourceKind::Yuanbao), c.yuanbaoAfter);
  }
  // Only the last case adds a row, so the last id is its find.
  EXPECT_EQ(cell(GameSchema::kQiYuanTemp, lastId(GameSchema::kQiYuanTemp), "color"), 3);
}

// The find and its payment stand or fall together. When the bag row cannot be written, points and
// silver read as before the seek, and the head is back on 1 although the first roll of 1 would
// have moved it to 2.
TEST_F(XunFangRulesTest, AFailedBagInsertKeepsTheChargeOfItsSeek) {
  failWritesOf("TQiYuanTemp", "insert");
  fund(100, 50000);
  int head = 1;
  ScriptedRolls rolls({1, 100, 0});
  EXPECT_EQ(seekOnce(head, playerId).outcome, Seek::NotSaved);
  EXPECT_EQ(head, 1);
  EXPECT_EQ(have(ResourceKind::FortunePoints), 100);
  EXPECT_EQ(have(ResourceKind::Silver), 50000);
}

TEST_F(XunFangRulesTest, AColourWithoutFortunesFallsBackToTheNearestAndAnEmptyTableSeeksNothing) {
  CSVHelper some;
  some.resolveText("Index,QiName,QiColor\n1,a,1\n2,b,4\n3,c,4\n");
  CSVHelper none;
  none.resolveText("Index,QiName,QiColor\n");
  CSVHelper* shipped = g_qiyuanbasecsvhelper;
  g_qiyuanbasecsvhelper = &some;
  ScriptedRolls rolls({1});
  EXPECT_EQ(pickFortuneOfColour(1), 1);
  EXPECT_EQ(pickFortuneOfColour(2), 1);  // the lower of two equally near
  // Colour 3 has no rows; colour 4 is one step away and colour 1 two steps, so the pick falls
  // among the rows of colour 4.
  EXPECT_EQ(pickFortuneOfColour(3), 3);  // index 1 of rows 2 and 3
  EXPECT_EQ(pickFortuneOfColour(5), 3);
  g_qiyuanbasecsvhelper = &none;
  // An index of 0 means that there is no fortune at all, and the seek below has to turn it into a
  // refusal before it charges.
  EXPECT_EQ(pickFortuneOfColour(3), 0);
  fund(100, 50000);
  int head = 1;
  const Seek r = seekOnce(head, playerId).outcome;
  // The shipped table goes back before the checks, since the global points at a local one until
  // then.
  g_qiyuanbasecsvhelper = shipped;
  EXPECT_EQ(r, Seek::NoFortune);
  EXPECT_EQ(have(ResourceKind::FortunePoints), 100);
  EXPECT_EQ(bag(), 0);
}

// The rows differ in every column, so a swapped or dropped one shows. The last check follows the
// row of i = 6: kind 7, level 7, worth 106, colour 2 and 6 gathered.
TEST_F(XunFangRulesTest, PickingUpMovesEveryBagFortuneWithItsExperienceAndEmptiesTheBag) {
  EXPECT_EQ(pickUpSeekBag(playerId).outcome, BagMove::Empty);
  for (int i = 0; i < 24; ++i) fortune(GameSchema::kQiYuanTemp, playerId, 1 + i, 1 + i % 10, 100 + i, 1 + i % 5, i);
  const PickUpResult r = pickUpSeekBag(playerId);
  EXPECT_EQ(r.outcome, BagMove::Done);
  EXPECT_EQ(r.count, 24);
  EXPECT_EQ(bag(), 0);
  EXPECT_EQ(rows(GameSchema::kQiYuan, textf("playerid=%i", playerId)), 24);
  EXPECT_EQ(rows(GameSchema::kQiYuan, "qiyuanid=7 and level=7 and hasexp=6 and sumexp=106 and color=2"), 1);
}

// Both halves of the move are made to fail in turn. With the delete refused, the copies in TQiYuan
// have to go again, or the player would own the three fortunes twice.
TEST_F(XunFangRulesTest, APickUpWhoseInsertOrDeleteFailsLeavesBagAndFortunesAsTheyWere) {
  for (const char* when : {"insert", "delete"}) {
    exec("delete from TQiYuanTemp");
    exec("delete from TQiYuan");
    fillBag(3);
    failWritesOf(std::string(when) == "insert" ? "TQiYuan" : "TQiYuanTemp", when);
    EXPECT_EQ(pickUpSeekBag(playerId).outcome, BagMove::NotSaved) << when;
    EXPECT_EQ(bag(), 3) << when;
    EXPECT_EQ(rows(GameSchema::kQiYuan, "1=1"), 0) << when;
    // If the insert trigger stayed, the second round would stop at the insert again and never
    // reach the delete it is meant to test.
    exec(textf("drop trigger refuse_%s", when));
  }
}

// The highest kind is the target although it is neither first in the bag nor of the highest
// colour. The others are taken in bag order while their worth fits the room: 1000 and 2000 make
// 3000, the next 700 would make 3700, and there the walk ends, even though the last one's 10 would
// still fit.
TEST_F(XunFangRulesTest, TheHighestKindDevoursTheOthersUntilItsLevelTenWorthIsReached) {
  // Target: kind 20 (orange, level-10 worth 4400) with sumexp 800: room 3600.
  const int small = fortune(GameSchema::kQiYuanTemp, playerId, 3, 1, 1000, 1);
  // Its worth is not what spares it: 1000 + 1600 would still fit into 3600.
  const int red = fortune(GameSchema::kQiYuanTemp, playerId, 4, 1, 1600, 5);  // the row's colour counts
  const int target = fortune(GameSchema::kQiYuanTemp, playerId, 20, 1, 800, 4);
  const int second = fortune(GameSchema::kQiYuanTemp, playerId, 10, 4, 2000, 2);
  const int tooMuch = fortune(GameSchema::kQiYuanTemp, playerId, 11, 1, 700, 2);  // 3700 would pass the room
  const int later = fortune(GameSchema::kQiYuanTemp, playerId, 1, 1, 10, 1);     // never looked at
  const DevourResult r = devourSeekBag(playerId);
  ASSERT_EQ(r.outcome, BagMove::Done);
  EXPECT_EQ(r.devoured, 2);
  EXPECT_EQ(r.gained, 3000);
  // 3000 buys levels 2 (1200) and 3 (1600) of orange, 200 left.
  EXPECT_EQ(cell(GameSchema::kQiYuanTemp, target, "level"), 3);
  EXPECT_EQ(cell(GameSchema::kQiYuanTemp, target, "hasexp"), 200);
  EXPECT_EQ(cell(GameSchema::kQiYuanTemp, target, "sumexp"), 3800);
  for (int kept : {red, target, tooMuch, later}) EXPECT_EQ(rows(GameSchema::kQiYuanTemp, textf("id=%i", kept)), 1);
  for (int gone : {small, second}) EXPECT_EQ(rows(GameSchema::kQiYuanTemp, textf("id=%i", gone)), 0);
}

// Of two fortunes of the top kind the earlier one devours, the later one included.
TEST_F(XunFangRulesTest, TheFirstOfTheTopKindDevoursTheLaterOne) {
  // The room is again 4400 - 800 = 3600, so 1000 and 500 both fit and the target ends at 2300.
  // Being of the top kind does not protect a second fortune.
  const int first = fortune(GameSchema::kQiYuanTemp, playerId, 20, 1, 800, 4);
  const int small = fortune(GameSchema::kQiYuanTemp, playerId, 3, 1, 1000, 1);
  const int last = fortune(GameSchema::kQiYuanTemp, playerId, 20, 1, 500, 4);
  const DevourResult r = devourSeekBag(playerId);
  ASSERT_EQ(r.outcome, BagMove::Done);
  EXPECT_EQ(r.devoured, 2);
  EXPECT_EQ(r.gained, 1500);
  EXPECT_EQ(cell(GameSchema::kQiYuanTemp, first, "sumexp"), 2300);
  for (int gone : {small, last}) EXPECT_EQ(rows(GameSchema::kQiYuanTemp, textf("id=%i", gone)), 0);
}

// An empty bag has an outcome of its own, whereas a bag of one is left as it is with nothing
// devoured.
TEST_F(XunFangRulesTest, DevourEdges) {
  EXPECT_EQ(devourSeekBag(playerId).outcome, BagMove::Empty);
  // One fortune alone, and a target at 10 that still gathers.
  const int lone = fortune(GameSchema::kQiYuanTemp, playerId, 5, 2, 150, 1);
  EXPECT_EQ(devourSeekBag(playerId).devoured, 0);
  EXPECT_EQ(cell(GameSchema::kQiYuanTemp, lone, "level"), 2);
  exec("delete from TQiYuanTemp");
  const int top = fortune(GameSchema::kQiYuanTemp, playerId, 30, 10, 100, 5, 7);  // room 8700
  fortune(GameSchema::kQiYuanTemp, playerId, 2, 1, 100, 1);
  devourSeekBag(playerId);
  // Level 10 is the last, so the 100 gained raises no level: it goes on top of the 7 already
  // gathered and counts towards sumexp as well.
  EXPECT_EQ(cell(GameSchema::kQiYuanTemp, top, "level"), 10);
  EXPECT_EQ(cell(GameSchema::kQiYuanTemp, top, "hasexp"), 107);
  EXPECT_EQ(cell(GameSchema::kQiYuanTemp, top, "sumexp"), 200);
}

// Credit and removal belong to one step. If the target kept the 1000 while the delete was refused,
// the same fortune could be devoured again and again.
TEST_F(XunFangRulesTest, ADevourWhoseDeleteFailsCreditsNothing) {
  const int target = fortune(GameSchema::kQiYuanTemp, playerId, 20, 1, 800, 4);
  fortune(GameSchema::kQiYuanTemp, playerId, 3, 1, 1000, 1);
  failWritesOf("TQiYuanTemp", "delete");
  EXPECT_EQ(devourSeekBag(playerId).outcome, BagMove::NotSaved);
  EXPECT_EQ(cell(GameSchema::kQiYuanTemp, target, "sumexp"), 800);
  EXPECT_EQ(cell(GameSchema::kQiYuanTemp, target, "level"), 1);
  EXPECT_EQ(bag(), 2);
}

}  // namespace
