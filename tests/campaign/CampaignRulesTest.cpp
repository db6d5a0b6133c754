// Chapters, locks, stars, chests and the ten-fold sweep's gate, over a new
// player's database and the shipped tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "src/campaign/CampaignRules.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using core::textf;

// Seeds a player's progress and stars straight into the database, then checks what the campaign
// rules read back from it. Progress lives on the player row and stars and daily counts on the
// TCccC rows, so a test can move one without the other. The rules are called as free functions
// with playerId, and payouts are checked against the stock that held() reports.
class CampaignRulesTest : public support::GameTest {
 protected:
  // The row is picked by player, level and line together, because level 1 exists in more than one
  // line. A failed ASSERT here leaves only this helper, and the calling test runs on.
  void setLevel(int type, int level, const char* column, int value) {
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString(
        "TCccC", column, textf("%i", value),
        textf("playerid=%i and level=%i and leveltype=%i", playerId, level, type)));
  }
  // Wins `count` levels of a line with `stars` each from level 1 on.
  void win(int type, int count, int stars) {
    // Each line keeps its progress in its own column, so winning elite levels moves nothing on the
    // main line.
    player().set(type == LevelType::Elite ? "lastpassleveljingying" : "lastpastlevel", textf("%i", count));
    // Levels above `count` keep the stars they had. A second call with a smaller count lowers the
    // progress but clears no old stars.
    for (int l = 1; l <= count; ++l) setLevel(type, l, "stargot", stars);
  }
};

// Each global is mended in its own way. The tab falls back to 2 outside 1 to 3 and the beast to 1
// outside 1 to 4, while the chapter is clamped to 1 to 50. So 4 gives tab 2 and beast 4, and 51
// gives chapter 50.
TEST_F(CampaignRulesTest, ParameterGlobalsOutsideTheirRangeAreMended) {
  struct Case { int value, tab, beast, chapter; } cases[] = {
      {-15, 2, 1, 1}, {0, 2, 1, 1}, {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 2, 4, 4},
      {5, 2, 1, 5},   {8, 2, 1, 8}, {9, 2, 1, 9}, {10, 2, 1, 10}, {11, 2, 1, 11}, {51, 2, 1, 50},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(campaignHubTab(c.value), c.tab) << c.value;
    EXPECT_EQ(dailyBeastShown(c.value), c.beast) << c.value;
    EXPECT_EQ(campaignChapterShown(c.value), c.chapter) << c.value;
  }
}

// The expected rows are the finished chapters plus two, at least 5 and at most 50. With 60 levels
// won at 15 a chapter, 4 chapters are done, 6 rows are listed and 5 are open. A chapter counts as
// done at its last level, so 14 wins still leave only the first open.
TEST_F(CampaignRulesTest, TheChapterListGrowsWithProgressAndLocksBeyondTheNextChapter) {
  struct Case { int won; size_t rows; int open; int done; } cases[] = {
      {0, 5, 1, 0}, {14, 5, 1, 0}, {15, 5, 2, 1}, {60, 6, 5, 4}, {720, 50, 49, 48}, {750, 50, 50, 50},
  };
  for (const Case& c : cases) {
    // Only the progress is set here, no stars, so the locks and the done count follow from the
    // last level passed.
    player().set("lastpastlevel", textf("%i", c.won));
    const ChapterList list = getChapterList(LevelType::MainLine, playerId);
    EXPECT_EQ(list.rows.size(), c.rows) << c.won;
    EXPECT_EQ(list.chaptersDone, c.done) << c.won;
    int open = 0;
    for (const ChapterRow& r : list.rows) open += r.lock == ChapterRow::Lock::Open;
    EXPECT_EQ(open, c.open) << c.won;
  }
  // The last case left the progress at 750, which is what makes row 49 exist. Its first level is
  // 49 * 15 + 1 = 736.
  const ChapterList list = getChapterList(LevelType::MainLine, playerId);
  EXPECT_EQ(list.rows[0].name, "初入江湖");
  EXPECT_EQ(list.rows[49].firstLevel, 736);
  EXPECT_EQ(list.rows[49].lastLevel, 750);
}

TEST_F(CampaignRulesTest, ChapterStarsSumTheirLevels) {
  setLevel(LevelType::MainLine, 1, "stargot", 3);
  setLevel(LevelType::MainLine, 2, "stargot", 2);
  // Level 16 is the first of chapter 2, so its star must land in the second row and leave the
  // first at 3 + 2 = 5.
  setLevel(LevelType::MainLine, 16, "stargot", 1);
  win(LevelType::Elite, 5, 3);
  const ChapterList main = getChapterList(LevelType::MainLine, playerId);
  EXPECT_EQ(main.rows[0].stars, 5);
  EXPECT_EQ(main.rows[1].stars, 1);
  // The most stars a chapter can give is three per level: 15 * 3 = 45 on the main line, 5 * 3 = 15
  // on the elite line.
  EXPECT_EQ(main.line.chapterStars, 45);
  const ChapterList elite = getChapterList(LevelType::Elite, playerId);
  EXPECT_EQ(elite.rows[0].stars, 15);
  EXPECT_EQ(elite.line.chapterStars, 15);
  EXPECT_EQ(elite.rows[1].firstLevel, 6);
}

TEST_F(CampaignRulesTest, EliteChaptersWaitForLevelFifteenOrARebirth) {
  // Five elite wins finish chapter 1, so chapters 1 and 2 are reached and depend on the player
  // alone, while chapter 3 still waits for chapter 2.
  player().set("lastpassleveljingying", "5");
  struct Case { int level, rebirth; ChapterRow::Lock lock; } cases[] = {
      {14, 0, ChapterRow::Lock::PlayerLevel}, {15, 0, ChapterRow::Lock::Open}, {1, 1, ChapterRow::Lock::Open}};
  for (const Case& c : cases) {
    player().set("level", textf("%i", c.level)).set("zhuansheng", textf("%i", c.rebirth));
    const ChapterList list = getChapterList(LevelType::Elite, playerId);
    EXPECT_EQ(list.rows[0].lock, c.lock) << c.level;
    EXPECT_EQ(list.rows[1].lock, c.lock) << c.level;
    // The third chapter names the unfinished chapter as its reason even at level 14, so that lock
    // is reported ahead of the player's level.
    EXPECT_EQ(list.rows[2].lock, ChapterRow::Lock::PreviousChapter) << c.level;
  }
}

// Progress is the wins less the levels of the chapters before. With 17 wins, chapter 2 has 17 - 15
// = 2, so index 2 is next and the 12 after it are locked. Chapter 3 has 17 - 30 = -13: nothing is
// next and all 15 are locked.
TEST_F(CampaignRulesTest, TheMapMarksTheNextLevelLocksTheRestAndOffersSweeps) {
  struct Case { int type, won, chapter, progress; bool complete; int next, locked; } cases[] = {
      {LevelType::MainLine, 0, 1, 0, false, 0, 14},   {LevelType::MainLine, 15, 1, 15, true, -1, 0},
      {LevelType::MainLine, 17, 2, 2, false, 2, 12},  {LevelType::MainLine, 17, 3, -13, false, -1, 15},
      {LevelType::Elite, 0, 1, 0, false, 0, 4},       {LevelType::Elite, 5, 1, 5, true, -1, 0},
  };
  for (const Case& c : cases) {
    // The wins of each line never fall from case to case, since win() would leave the stars of a
    // longer run behind.
    win(c.type, c.won, 3);
    const ChapterMap map = getChapterMap(c.type, c.chapter, playerId);
    EXPECT_EQ(map.progress, c.progress) << c.won;
    EXPECT_EQ(map.complete, c.complete) << c.won;
    // A next of -1 stands for no level marked, which is expected both for a finished chapter and
    // for one not yet reached.
    int next = -1, locked = 0, sweepable = 0;
    for (size_t i = 0; i < map.levels.size(); ++i) {
      if (map.levels[i].next) next = static_cast<int>(i);
      locked += map.levels[i].locked;
      sweepable += map.levels[i].sweepable;
    }
    EXPECT_EQ(next, c.next) << c.won;
    EXPECT_EQ(locked, c.locked) << c.won;
    // With three stars on every won level, the sweepable levels equal the progress, held between 0
    // and the chapter's size because progress can be negative.
    EXPECT_EQ(sweepable, std::max(0, std::min(c.progress, map.line.levelsPerChapter))) << c.won;
  }
}

TEST_F(CampaignRulesTest, TwoStarsGiveNoSweepAndASpentDayExhaustsALevel) {
  win(LevelType::MainLine, 3, 3);
  setLevel(LevelType::MainLine, 2, "stargot", 2);
  // The day's count is set to the whole allowance of 999, so level 3 is exhausted while level 1,
  // with the same stars, is not.
  setLevel(LevelType::MainLine, 3, "todaycount", 999);
  const ChapterMap map = getChapterMap(LevelType::MainLine, 1, playerId);
  EXPECT_EQ(map.levels[0].totalCount, 999) << "the main line allows 999 a day";
  EXPECT_TRUE(map.levels[0].sweepable);
  EXPECT_FALSE(map.levels[1].sweepable);
  EXPECT_TRUE(map.levels[2].exhausted);
  EXPECT_FALSE(map.levels[0].exhausted);
  // The stars are 3 + 2 + 3.
  EXPECT_EQ(map.stars, 8);
}

TEST_F(CampaignRulesTest, MainLineChestsOpenAtFifteenThirtyAndFortyFiveStarsAndPayOnce) {
  // 14 stars: nothing claimable.
  win(LevelType::MainLine, 7, 2);
  EXPECT_EQ(claimChapterChest(LevelType::MainLine, 1, playerId).result, StarChestClaim::NotEnoughStars);
  // One star on level 8 brings 14 up to 15. The progress stays at 7, so the chest counts stars and
  // not passed levels.
  setLevel(LevelType::MainLine, 8, "stargot", 1);
  ChapterMap map = getChapterMap(LevelType::MainLine, 1, playerId);
  ASSERT_EQ(map.chests.size(), 3u);
  // The map lists the chests from the highest threshold down: index 0 is chest 3 at 45 stars and
  // index 2 is chest 1 at 15.
  EXPECT_EQ(map.chests[0].id, 3);
  EXPECT_EQ(map.chests[0].threshold, 45);
  EXPECT_EQ(map.chests[2].state, MapChest::State::Claimable);
  EXPECT_EQ(map.chests[1].state, MapChest::State::NotReached);
  EXPECT_EQ(claimChapterChest(LevelType::MainLine, 2, playerId).result, StarChestClaim::NotEnoughStars);

  const int64_t silver = held().stock(ResourceKind::Silver);
  const ChestOutcome first = claimChapterChest(LevelType::MainLine, 1, playerId);
  ASSERT_EQ(first.result, StarChestClaim::Claimed);
  ASSERT_EQ(first.grants.size(), 2u);
  EXPECT_EQ(first.grants[0].kind, ResourceKind::Silver);
  EXPECT_EQ(first.grants[0].count, 10000);
  EXPECT_EQ(held().stock(ResourceKind::Silver), silver + 10000);
  // The gem's whole stock equals the grant, which holds because a new player starts with none of
  // that kind and level.
  EXPECT_EQ(held().stock(first.grants[1].kind, first.grants[1].level), first.grants[1].count);
  EXPECT_EQ(getChapterMap(LevelType::MainLine, 1, playerId).chests[2].state, MapChest::State::Claimed);
  EXPECT_EQ(claimChapterChest(LevelType::MainLine, 1, playerId).result, StarChestClaim::AlreadyClaimed);
  // The refused second claim must leave the silver where the first one put it.
  EXPECT_EQ(held().stock(ResourceKind::Silver), silver + 10000);

  // Three stars on all 15 levels make 45, enough for both remaining chests of the chapter.
  win(LevelType::MainLine, 15, 3);
  EXPECT_EQ(claimChapterChest(LevelType::MainLine, 2, playerId).result, StarChestClaim::Claimed);
  EXPECT_EQ(claimChapterChest(LevelType::MainLine, 3, playerId).result, StarChestClaim::Claimed);
  // Chests are numbered on through the chapters, three to each, so chest 4 is the first of chapter
  // 2. Fifty chapters end at chest 150, which is why 151 does not exist.
  EXPECT_EQ(claimChapterChest(LevelType::MainLine, 4, playerId).result, StarChestClaim::NotEnoughStars)
      << "the next chapter's chest counts its own stars";
  EXPECT_EQ(claimChapterChest(LevelType::MainLine, 151, playerId).result, StarChestClaim::NoSuchChest);
}

// A gem's or scroll's class in its table says the kind: 1 attack, 2 defence,
// 3 life, for the main-line chest's gem and each of the elite chest's scrolls.
TEST_F(CampaignRulesTest, ChestGrantsTakeTheKindOfEachGemAndScrollFromItsClass) {
  // Elite chest 1 holds scrolls 4, 5 and 6; main-line chest 1 holds gem 1.
  g_shengjiejuanzhoucsvhelper->clear();
  // Scrolls 4, 5 and 6 get the classes 3, 1 and 2, an order that differs from their ids. Kinds
  // taken from the id or the position would then fail the checks below. BaoColor 2 becomes the
  // level they are stocked under.
  g_shengjiejuanzhoucsvhelper->resolveText(
      "Index,JuanLeibieID,BaoColor\n1,1,1\n2,1,1\n3,1,1\n4,3,2\n5,1,2\n6,2,2\n");
  win(LevelType::Elite, 5, 3);
  const ChestOutcome elite = claimChapterChest(LevelType::Elite, 1, playerId);
  ASSERT_EQ(elite.result, StarChestClaim::Claimed);
  ASSERT_EQ(elite.grants.size(), 4u);
  EXPECT_EQ(elite.grants[1].kind, ResourceKind::LifeScroll);
  EXPECT_EQ(elite.grants[2].kind, ResourceKind::AttackScroll);
  EXPECT_EQ(elite.grants[3].kind, ResourceKind::DefenceScroll);
  EXPECT_EQ(held().stock(ResourceKind::LifeScroll, 2), 1);
  EXPECT_EQ(held().stock(ResourceKind::DefenceScroll, 2), 1);

  // Fifteen levels with one star each just reach the first chest's threshold.
  win(LevelType::MainLine, 15, 1);
  // The class counts from 1 and this array from 0, hence gems[cls - 1] below.
  const int gems[] = {ResourceKind::AttackGem, ResourceKind::DefenceGem, ResourceKind::LifeGem};
  for (int cls = 1; cls <= 3; ++cls) {
    SCOPED_TRACE(cls);
    g_shengjiebaoshicsvhelper->clear();
    g_shengjiebaoshicsvhelper->resolveText(textf("Index,BaoShiLeibieID,BaoColor\n1,%i,3\n", cls));
    // A claim is remembered as a TCccC row of the chest's own level type. Removing it lets each
    // pass claim chest 1 again under the next class.
    exec(textf("delete from TCccC where playerid=%i and leveltype=%i", playerId, LevelType::MainLineChest));
    const ChestOutcome main = claimChapterChest(LevelType::MainLine, 1, playerId);
    ASSERT_EQ(main.result, StarChestClaim::Claimed);
    ASSERT_EQ(main.grants.size(), 2u);
    EXPECT_EQ(main.grants[1].kind, gems[cls - 1]);
    EXPECT_EQ(main.grants[1].level, 3);
  }
}

TEST_F(CampaignRulesTest, TheEliteChestPaysYuanbaoAndThreeScrolls) {
  // Four levels give 12 stars. The fifth then adds 2 for 14, one short, and 3 for exactly 15.
  win(LevelType::Elite, 4, 3);
  EXPECT_EQ(claimChapterChest(LevelType::Elite, 1, playerId).result, StarChestClaim::NotEnoughStars);
  setLevel(LevelType::Elite, 5, "stargot", 2);
  EXPECT_EQ(claimChapterChest(LevelType::Elite, 1, playerId).result, StarChestClaim::NotEnoughStars) << "14 of 15";
  setLevel(LevelType::Elite, 5, "stargot", 3);
  EXPECT_EQ(getChapterMap(LevelType::Elite, 1, playerId).chests[0].state, MapChest::State::Claimable);
  const int64_t yuanbao = held().stock(ResourceKind::Yuanbao);
  const ChestOutcome out = claimChapterChest(LevelType::Elite, 1, playerId);
  ASSERT_EQ(out.result, StarChestClaim::Claimed);
  ASSERT_EQ(out.grants.size(), 4u);
  EXPECT_EQ(out.grants[0].count, 22);
  EXPECT_EQ(held().stock(ResourceKind::Yuanbao), yuanbao + 22);
  for (int k = 1; k <= 3; ++k) {
    // The check asks for scroll kinds without naming which, so it does not depend on the classes
    // in the scroll table.
    EXPECT_TRUE(ResourceKind::isGradedItem(out.grants[k].kind) && out.grants[k].kind >= ResourceKind::AttackScroll);
  }
  EXPECT_EQ(claimChapterChest(LevelType::Elite, 1, playerId).result, StarChestClaim::AlreadyClaimed);
  // Both lines have a chest 1. A claim stored without its line would show Claimed here instead of
  // NotReached.
  EXPECT_EQ(getChapterMap(LevelType::MainLine, 1, playerId).chests[2].state, MapChest::State::NotReached)
      << "an elite claim is no main-line claim";
}

// The last argument waives the star count, as no level has been won here. It does not waive the
// record of an earlier claim, so the second call is refused.
TEST_F(CampaignRulesTest, TheGuideOpensTheFirstChestWhateverTheStars) {
  EXPECT_EQ(claimChapterChest(LevelType::MainLine, 1, playerId, true).result, StarChestClaim::Claimed);
  EXPECT_EQ(claimChapterChest(LevelType::MainLine, 1, playerId, true).result, StarChestClaim::AlreadyClaimed);
}

// lowestVip names the first VIP level that would allow the sweep, 2 on the main line and 3 on the
// elite line, and is -1 when the sweep is already allowed.
TEST_F(CampaignRulesTest, TheTenFoldSweepNeedsAttemptsAndAVipLevel) {
  struct Case { int type, vip; SweepGate::Kind kind; int lowest; } cases[] = {
      {LevelType::MainLine, 0, SweepGate::Kind::VipTooLow, 2}, {LevelType::MainLine, 1, SweepGate::Kind::VipTooLow, 2},
      {LevelType::MainLine, 2, SweepGate::Kind::Allowed, -1},  {LevelType::Elite, 2, SweepGate::Kind::VipTooLow, 3},
      {LevelType::Elite, 3, SweepGate::Kind::Allowed, -1},
  };
  for (const Case& c : cases) {
    // grant() adds to the stock, so the difference to the wanted VIP level is granted.
    player().grant(ResourceKind::VipLevel, c.vip - static_cast<int>(held().stock(ResourceKind::VipLevel)));
    const SweepGate gate = tenSweepGate(c.type, 1, playerId);
    EXPECT_EQ(gate.kind, c.kind) << c.type << " vip " << c.vip;
    EXPECT_EQ(gate.lowestVip, c.lowest) << c.type << " vip " << c.vip;
  }
  // The last case left the player at VIP 3, which allows the elite sweep, so the refusal can come
  // only from the spent attempts.
  setLevel(LevelType::Elite, 1, "todaycount", 99);
  EXPECT_EQ(tenSweepGate(LevelType::Elite, 1, playerId).kind, SweepGate::Kind::NoAttempts);
}

// With a 0 in each row no VIP level permits the sweep, and lowestVip is -1 although the gate is
// shut. A caller has to read the kind first, because -1 also goes with Allowed.
TEST_F(CampaignRulesTest, ASweepNoVipLevelAllowsNamesNoLevel) {
  CSVHelper noSweeps;
  noSweeps.resolveText("Index,TenPutong,TenJingying\n1,0,0\n2,0,0\n3,0,0\n");
  CSVHelper* shipped = g_vipcsvhelper;
  // The global points at a local table only for this one call. It is put back before any check, so
  // it never outlives noSweeps.
  g_vipcsvhelper = &noSweeps;
  const SweepGate gate = tenSweepGate(LevelType::MainLine, 1, playerId);
  g_vipcsvhelper = shipped;
  EXPECT_EQ(gate.kind, SweepGate::Kind::VipTooLow);
  EXPECT_EQ(gate.lowestVip, -1);
}

// A guide starts at one exact count of wins and 0 means none: 5 wins give guide 3, while 6 already
// give nothing.
TEST_F(CampaignRulesTest, TheMapStartsItsGuidesOnlyAtTheirProgress) {
  struct Case { int won, guide; } cases[] = {{0, 0}, {1, 11}, {5, 3}, {6, 0}, {15, 6}, {18, 7}, {19, 0}};
  for (const Case& c : cases) {
    player().set("lastpastlevel", textf("%i", c.won));
    EXPECT_EQ(mainMapGuideToStart(playerId), c.guide) << c.won;
  }
  // Once guide 3 is recorded, the same 5 wins that started it in the loop no longer do.
  ASSERT_TRUE(DataBaseHelper::insertData("TKkkK", "guidenumber", "3"));
  player().set("lastpastlevel", "5");
  EXPECT_EQ(mainMapGuideToStart(playerId), 0);
}

}  // namespace

namespace {

TEST_F(CampaignRulesTest, AClaimWhoseRecordCannotBeWrittenGrantsNothing) {
  win(LevelType::MainLine, 5, 3);
  // The trigger makes SQLite refuse the insert of the claim's row, while reads and updates of the
  // table still work. The 15 stars won above are enough, so saving is the only step that can fail.
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger nochest before insert on TCccC when new.leveltype=6 begin select raise(abort, 'full'); end"));
  const int64_t silver = held().stock(ResourceKind::Silver);
  const ChestOutcome out = claimChapterChest(LevelType::MainLine, 1, playerId);
  EXPECT_EQ(out.result, StarChestClaim::NotSaved);
  EXPECT_TRUE(out.grants.empty());
  EXPECT_EQ(held().stock(ResourceKind::Silver), silver);
  ASSERT_TRUE(DataBaseHelper::executeStatement("drop trigger nochest"));
  // The claim succeeds once the trigger is gone, so the failed try left no record that would make
  // it AlreadyClaimed.
  EXPECT_EQ(claimChapterChest(LevelType::MainLine, 1, playerId).result, StarChestClaim::Claimed);
}

}  // namespace

namespace {

TEST_F(CampaignRulesTest, AnEliteChestAtTheCapReportsTheYuanbaoStored) {
  CSVHelper table;
  ASSERT_TRUE(table.openAndResolveFile("JingYingBaoXiangBonus.csv"));
  const int worth = table.getIntDataByIDandTitle(1, "YuanBao");
  // The middle case leaves room for exactly one yuanbao and expects a capped claim, which needs a
  // chest worth more than one.
  ASSERT_GT(worth, 1);
  struct Case {
    int before, stored;
  } cases[] = {{0, worth}, {ResourceKind::kYuanbaoCap - 1, 1}, {ResourceKind::kYuanbaoCap, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    exec("delete from TCccC where leveltype in (5, 6, 7)");  // the chest not yet claimed
    // The difference may be negative, which brings the stock down as well as up to the case's
    // starting amount.
    player().grant(ResourceKind::Yuanbao, c.before - static_cast<int>(held().stock(ResourceKind::Yuanbao)));
    // The stars are waived because the player has won no elite level.
    const ChestOutcome out = claimChapterChest(LevelType::Elite, 1, playerId, true);
    ASSERT_EQ(out.result, StarChestClaim::Claimed);
    // A claim cut short by the cap still counts as Claimed, and `capped` is what tells the two
    // apart.
    EXPECT_EQ(out.capped, c.stored < worth);
    const auto yuanbao = std::find_if(out.grants.begin(), out.grants.end(),
                                      [](const Grant& g) { return g.kind == ResourceKind::Yuanbao; });
    // The grant carries the amount stored, not the chest's worth. At the full cap nothing is
    // stored and the yuanbao entry is missing from the list, so a missing entry counts as 0.
    EXPECT_EQ(yuanbao == out.grants.end() ? 0 : yuanbao->count, c.stored) << "a grant kept whole is not shown";
    EXPECT_EQ(held().stock(ResourceKind::Yuanbao), c.before + c.stored);
  }
}

}  // namespace
