// The daily quests and the activity chests: each quest's state, the list's
// order, claims that pay silver and points, and chests claimed in order.
#include "src/events/DailyQuestRules.h"

#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/RedDots.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;

// The helpers write task rows directly, so a test can start from any progress without playing for
// it.
class DailyQuestRulesTest : public support::GameTest {
 protected:
  // All three columns get written, so the row's own target is read back first and kept. The
  // claimed value is the target once the quest is paid and 0 before.
  void quest(int type, int progress, int claimed = 0) {
    eventtest::setTask(playerId, type, progress, eventtest::taskColumn(playerId, type, "targetnumber"), claimed);
  }
  // In the points row the progress is the points earned, and bonusnumber is the points mark of the
  // last chest claimed. The default 0 therefore makes every chest unclaimed again.
  void points(int p, int lastChest = 0) { eventtest::setTask(playerId, TaskType::ActivityPoints, p, 400, lastChest); }
  // The quest types in the order the list shows them.
  std::vector<int> order() {
    std::vector<int> out;
    for (const DailyQuest& q : getDailyQuests(playerId).quests) out.push_back(q.type);
    return out;
  }
  int stock(int kind, int level = 0) { return eventtest::stock(playerId, kind, level); }
};

TEST_F(DailyQuestRulesTest, AQuestsStateComesFromItsProgressItsClaimAndItsLevel) {
  struct Case {
    int progress, target, claimed;
    bool open;
    QuestState want;
  } cases[] = {
      {0, 5, 0, true, QuestState::Open},       {4, 5, 0, true, QuestState::Open},
      {4, 5, 0, false, QuestState::Locked},    {5, 5, 0, true, QuestState::Claimable},
      {9, 5, 0, false, QuestState::Claimable},  // a finished quest is claimable at any level
      {5, 5, 5, true, QuestState::Claimed},    {7, 5, 5, false, QuestState::Claimed},
  };
  // A claim outranks everything, then a reached target, and only an unfinished quest looks at its
  // level: 7/5 claimed is Claimed although locked, 9/5 is Claimable although locked, 4/5 is Locked
  // or Open.
  for (const Case& c : cases)
    EXPECT_EQ(dailyQuestState(c.progress, c.target, c.claimed, c.open), c.want)
        << c.progress << "/" << c.target << " claimed " << c.claimed << " open " << c.open;
}

TEST_F(DailyQuestRulesTest, ANewDayListsOpenQuestsBeforeLockedOnesWithNothingToClaim) {
  const DailyQuests d = getDailyQuests(playerId);
  ASSERT_EQ(d.quests.size(), 10u);
  EXPECT_EQ(d.points, 0);
  // At level 1 the quests of level 1 are open: 1, 5, 7, 8 and 10; the rest are locked.
  EXPECT_EQ(order(), (std::vector<int>{1, 5, 7, 8, 10, 2, 3, 4, 6, 9}));
  EXPECT_EQ(d.quests[0].title, "挑战主线副本");
  EXPECT_EQ(d.quests[0].target, 5);
  // With 0 points even the first chest is out of reach.
  for (const ActivityChest& c : d.chests) EXPECT_EQ(c.state, ChestState::TooFewPoints);
  for (int q = 1; q <= 10; ++q) EXPECT_FALSE(meirirenwuShouldHasHongDian(q, playerId)) << q;
}

TEST_F(DailyQuestRulesTest, AClaimPaysSilverAndPointsAndMovesTheQuestToTheEnd) {
  quest(3, 1);  // locked by level, but finished
  quest(8, 1);
  // Claimable quests come first, then open, then locked, each group in order of type. Quest 3
  // leaves the locked group because it is finished.
  EXPECT_EQ(order(), (std::vector<int>{3, 8, 1, 5, 7, 10, 2, 4, 6, 9}));
  EXPECT_EQ(claimDailyQuest(1, playerId).outcome, QuestClaim::NotFinished);
  const int silver = stock(ResourceKind::Silver);
  const QuestClaimResult r = claimDailyQuest(8, playerId);
  ASSERT_EQ(r.outcome, QuestClaim::Claimed);
  EXPECT_EQ(r.reward.itemId, ResourceKind::Silver);
  EXPECT_EQ(r.reward.count, 5000);
  EXPECT_EQ(r.points, 100);
  EXPECT_EQ(stock(ResourceKind::Silver), silver + 5000);
  EXPECT_EQ(getDailyQuests(playerId).points, 100);
  // Quest 8 is claimed and goes behind even the locked ones, while quest 3 keeps the lead until it
  // is claimed as well.
  EXPECT_EQ(order(), (std::vector<int>{3, 1, 5, 7, 10, 2, 4, 6, 9, 8}));
  EXPECT_EQ(claimDailyQuest(8, playerId).outcome, QuestClaim::AlreadyClaimed);
  // Quest 3 is above this player's level, yet being finished it pays.
  EXPECT_EQ(claimDailyQuest(3, playerId).outcome, QuestClaim::Claimed);
  EXPECT_EQ(getDailyQuests(playerId).points, 200);
  // 5000 from quest 8 and 8000 from quest 3.
  EXPECT_EQ(stock(ResourceKind::Silver), silver + 13000);
}

// First the bar and the chest states are read at several point totals, then the four chests are
// claimed in turn.
TEST_F(DailyQuestRulesTest, ChestsOpenAtTheirPointsAndOnlyInOrder) {
  struct Case {
    int points;
    float share;
    std::vector<ChestState> want;
  } bars[] = {
      {0, 0, {ChestState::TooFewPoints, ChestState::TooFewPoints, ChestState::TooFewPoints, ChestState::TooFewPoints}},
      {300, 0.375f, {ChestState::Ready, ChestState::Ready, ChestState::TooFewPoints, ChestState::TooFewPoints}},
      {1200, 1, {ChestState::Ready, ChestState::Ready, ChestState::Ready, ChestState::Ready}},
  };
  for (const Case& c : bars) {
    points(c.points);
    const DailyQuests d = getDailyQuests(playerId);
    // The bar is full at 800 points: 300 / 800 = 0.375, and 1200 is held at 1 instead of 1.5.
    EXPECT_FLOAT_EQ(d.barShare(), c.share) << c.points;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d.chests[k].state, c.want[k]) << c.points << " chest " << k;
  }

  points(1200);
  // Chest 1 has its points, but chest 0 before it is still unclaimed.
  EXPECT_EQ(claimActivityChest(1, playerId).outcome, ChestClaim::EarlierUnclaimed);
  struct Claim {
    int chest;
    int kind, level, count;  // the first reward
    // What the claim adds to the player's "tili" column; 0 where the chest gives none.
    int stamina;
  } claims[] = {{0, ResourceKind::Silver, 0, 50000, 0},
                {1, ResourceKind::Yuanbao, 0, 100, 100},
                {2, ResourceKind::ExpPill, 3, 3, 0},
                {3, ResourceKind::Yuanbao, 0, 300, 240}};
  // The array runs from chest 0 to chest 3 because any other order would be refused.
  for (const Claim& c : claims) {
    const int first = stock(c.kind, c.level);
    // Read again for each chest, since the chests before it may have raised it.
    const int stamina = DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili");
    const ChestClaimResult r = claimActivityChest(c.chest, playerId);
    ASSERT_EQ(r.outcome, ChestClaim::Claimed) << c.chest;
    ASSERT_EQ(r.rewards.size(), 2u);
    EXPECT_EQ(stock(c.kind, c.level), first + c.count) << c.chest;
    EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili"), stamina + c.stamina)
        << c.chest;
    // Claiming again right away must find the chest marked, before the next one is opened.
    EXPECT_EQ(claimActivityChest(c.chest, playerId).outcome, ChestClaim::AlreadyClaimed);
  }
  // The mark kept is the last chest's points, 800, not its index.
  EXPECT_EQ(eventtest::taskColumn(playerId, TaskType::ActivityPoints, "bonusnumber"), 800);
  // This also clears the mark of the last claim. Otherwise chest 0 would answer AlreadyClaimed and
  // the check on points would not be reached.
  points(50);
  EXPECT_EQ(claimActivityChest(0, playerId).outcome, ChestClaim::TooFewPoints);
}

TEST_F(DailyQuestRulesTest, EveryGoButtonLeadsToItsActivityAndLockedOnesStay) {
  using D = QuestDestination;
  // Indexed by quest type minus 1. Quests 8 and 10 share one destination.
  const D want[] = {D::MainLine,      D::Elite,      D::ChessFloors, D::DailyDungeons, D::EssentialsShop,
                    D::DungeonCities, D::VipWelfare, D::HeroDraws,   D::CityDefence,   D::HeroDraws};
  for (int q = 1; q <= 10; ++q) EXPECT_EQ(dailyQuestDestination(q), want[q - 1]) << q;
  EXPECT_EQ(goDailyQuest(1, playerId).outcome, QuestGo::Go);
  // The player is still at level 1, where quest 9 is locked.
  EXPECT_EQ(goDailyQuest(9, playerId).outcome, QuestGo::Locked);
  // Only the rebirth count changes; the level stays where it was, so it is the rebirth that opens
  // the gate.
  playerColumns("zhuansheng=1");
  EXPECT_EQ(goDailyQuest(9, playerId).outcome, QuestGo::Go) << "a reborn player passes every gate";
}

}  // namespace
