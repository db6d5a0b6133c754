// What the objects of a floor give, on a new player's database with
// scripted rolls.
#include "src/dungeon/EncounterRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameGlobals.h"
#include "tests/draws/DrawTestSupport.h"
#include "tests/support/GameTest.h"

using namespace GameDataHelper;
using drawtest::ScriptedRolls;

namespace {

// Each test reads the player's rows back through these helpers, so it compares what a call reports
// with what the database really holds. Most checks take a difference against a value read
// beforehand, which keeps them independent of what the player starts with.
class EncounterRulesTest : public support::GameTest {
 protected:
  int stock(int kind) { return drawtest::stock(playerId, kind); }
  // Counts rows of one type, so every item gained must show as a row of its own.
  int items(int kind) {
    return drawtest::intAt("TShenQiMiJi", "count(*)", core::textf("playerid=%i and type=%i", playerId, kind));
  }
  int playerColumn(const char* column) { return DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, column); }
};

TEST_F(EncounterRulesTest, AMoneyBagPaysByCityAndFloor) {
  struct Case {
    int city, floor, silver;
  };
  // All four amounts fit 1000 + 100 per city + 20 per floor: city 7, floor 3 gives 1000 + 700 + 60
  // = 1760.
  const Case cases[] = {{1, 1, 1120}, {1, 5, 1200}, {7, 3, 1760}, {60, 5, 7100}};
  for (const Case& c : cases) {
    // Read anew in each pass, because the bags opened before have already raised the stock.
    const int before = stock(ResourceKind::Silver);
    const Opened o = openMoneyBag(c.city, c.floor, playerId);
    ASSERT_TRUE(o.saved);
    ASSERT_EQ(o.loot.size(), 1u);
    EXPECT_EQ(valueOf(o.loot[0], "type"), kLootSilver);
    EXPECT_EQ(valueOf(o.loot[0], "count"), c.silver);
    EXPECT_EQ(stock(ResourceKind::Silver) - before, c.silver) << c.city << "-" << c.floor;
  }
}

TEST_F(EncounterRulesTest, AChestGivesExactlyOneThing) {
  // Taken once ahead of the loop: over all four chests together exactly one artifact row and one
  // manual row may appear.
  const int artifacts = items(ResourceKind::Artifact), manuals = items(ResourceKind::Manual);
  struct Case {
    std::vector<int> rolls;
    int type;
  };
  // The first roll decides the kind of prize. Where it is 2, the second roll decides between an
  // artifact and a manual.
  const Case cases[] = {
      {{1}, kLootYuanbao},
      {{2, 3, 0}, kLootArtifact},    // s = 3: an artifact
      {{2, 8, 0}, kLootManual},      // s = 8: a manual
      {{3, 0}, kLootHeroFragment},
  };
  for (const Case& c : cases) {
    const int yuanbao = stock(ResourceKind::Yuanbao);
    Opened o;
    {
      // The inner block ends this script's lifetime right after the call, before the next case
      // sets up its own.
      ScriptedRolls rolls(c.rolls);
      o = openChest(1, 1, playerId);
    }
    ASSERT_EQ(o.loot.size(), 1u) << c.type;
    EXPECT_EQ(valueOf(o.loot[0], "type"), c.type);
    if (c.type == kLootYuanbao) { EXPECT_EQ(stock(ResourceKind::Yuanbao) - yuanbao, 10); }
  }
  EXPECT_EQ(items(ResourceKind::Artifact) - artifacts, 1);
  EXPECT_EQ(items(ResourceKind::Manual) - manuals, 1);
}

TEST_F(EncounterRulesTest, AYuanbaoChestAtTheCapShowsWhatWasStoredAndARefusedOneShowsNothing) {
  // The chest holds 10 yuanbao. From 4 below the cap only 4 fit, so the entry shows 4 and capped
  // is set. At the cap nothing fits: the loot is empty, yet the opening still counts as saved.
  // From 50 all 10 go in.
  struct Case {
    int before;
    size_t shown;  // loot entries
    int count;
    bool capped;
  } cases[] = {{ResourceKind::kYuanbaoCap - 4, 1, 4, true}, {ResourceKind::kYuanbaoCap, 0, 0, true}, {50, 1, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    // Granting the difference puts the stock at exactly c.before, whatever the last case left. It
    // is negative for the third case, which comes down from the cap to 50.
    player().grant(ResourceKind::Yuanbao, c.before - stock(ResourceKind::Yuanbao));
    ScriptedRolls rolls({1});
    const Opened o = openChest(1, 1, playerId);
    ASSERT_TRUE(o.saved);
    EXPECT_EQ(o.capped, c.capped);
    ASSERT_EQ(o.loot.size(), c.shown);
    if (c.shown) EXPECT_EQ(valueOf(o.loot[0], "count"), c.count);
    EXPECT_EQ(stock(ResourceKind::Yuanbao), std::min(c.before + 10, ResourceKind::kYuanbaoCap));
  }
  // While this trigger stands, every row update on TDddD aborts, which makes the chest's write
  // fail without touching the rules themselves.
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger nochest before update on TDddD begin select raise(abort, 'full'); end"));
  ScriptedRolls rolls({1});
  const Opened refused = openChest(1, 1, playerId);
  EXPECT_FALSE(refused.saved);
  EXPECT_TRUE(refused.loot.empty()) << "nothing flies out that was not stored";
  // Dropped again so that no later update on this database runs into it.
  ASSERT_TRUE(DataBaseHelper::executeStatement("drop trigger nochest"));
}

TEST_F(EncounterRulesTest, AMeetingKeepsTheBossLineupButDrawsAFreshFormation) {
  {
    // The boss keeps the line-up 300 it was given and only the formation is rolled. (roll - 1) %
    // 10 + 1 fits both meetings: 17 gives 7 here, and 750 gives 10 below.
    ScriptedRolls rolls({17, 100});
    const std::vector<BonusEntry> loot = meetEnemy(true, 300, 2, 3, playerId);
    // The meeting leaves its line-up, formation and boss flag in globals, so each call overwrites
    // what the one before had set.
    EXPECT_EQ(g_dixiachengdatalevel, 300);
    EXPECT_EQ(g_dixiachengseq, 7);
    EXPECT_TRUE(g_diaxiachengboss);
    ASSERT_EQ(loot.size(), 2u);  // silver and experience; the three extra draws missed
    EXPECT_EQ(valueOf(loot[0], "type"), kLootSilver);
    EXPECT_EQ(valueOf(loot[1], "type"), kLootPlayerExp);
    EXPECT_GT(valueOf(loot[0], "count"), 0);
  }
  // For an ordinary enemy the first roll replaces the line-up passed in: 750 instead of 300. The 1
  // makes the yuanbao draw hit, and the 100 adds nothing.
  ScriptedRolls rolls({750, 1, 100});
  const std::vector<BonusEntry> loot = meetEnemy(false, 300, 2, 3, playerId);
  EXPECT_EQ(g_dixiachengdatalevel, 750);
  EXPECT_EQ(g_dixiachengseq, 10);
  EXPECT_FALSE(g_diaxiachengboss);
  ASSERT_EQ(loot.size(), 3u);
  EXPECT_EQ(valueOf(loot[2], "type"), kLootYuanbao);
  EXPECT_EQ(g_dixiachengenemybonus.size(), 3u);  // the fight's result grants from the same list
}

TEST_F(EncounterRulesTest, LootGrantedAtOnceGivesStaminaForEveryLevelGained) {
  const int stamina = playerColumn("tili");
  const int silver = stock(ResourceKind::Silver);
  // The experience must be enough for at least one level, or the stamina check below would compare
  // zero with zero.
  const std::vector<BonusEntry> loot = {
      {{"type", kLootSilver}, {"id", 0}, {"count", 500}},
      {{"type", kLootPlayerExp}, {"id", 0}, {"count", 100000}},
      {{"type", kLootYuanbao}, {"id", 0}, {"count", 10}},
  };
  const LootGrant g = grantLoot(loot, playerId);
  ASSERT_TRUE(g.saved);
  EXPECT_TRUE(g.levelledUp());
  EXPECT_EQ(g.toLevel, playerColumn("level"));
  // Each level gained is worth 40 stamina, so three levels in one grant would have to add 120.
  EXPECT_EQ(playerColumn("tili") - stamina, (g.toLevel - g.fromLevel) * 40);
  EXPECT_EQ(stock(ResourceKind::Silver) - silver, 500);
  // A single point must not reach the next level, which shows that the flag follows the levels and
  // not the mere presence of experience.
  const LootGrant small = grantLoot({{{"type", kLootPlayerExp}, {"id", 0}, {"count", 1}}}, playerId);
  EXPECT_FALSE(small.levelledUp());
}

TEST_F(EncounterRulesTest, TheMerchantSellsForYuanbaoAndExactlyThePriceIsEnough) {
  ShopOffer offer;
  {
    ScriptedRolls rolls({3, 0});  // an artifact, the first unlocked row
    offer = drawShopOffer(1);
  }
  ASSERT_TRUE(offer.any);
  EXPECT_TRUE(offer.artifact);
  EXPECT_GT(offer.price, 0);
  EXPECT_FALSE(offer.description.empty());
  const int artifacts = items(ResourceKind::Artifact);
  // Leaves the player one yuanbao short: with a price of 200 and a stock of 50 this would grant
  // 149.
  player().grant(ResourceKind::Yuanbao, offer.price - 1 - stock(ResourceKind::Yuanbao));
  EXPECT_EQ(buyShopGood(offer, playerId), BuyOutcome::NotEnoughYuanbao);
  EXPECT_EQ(items(ResourceKind::Artifact), artifacts);
  player().grant(ResourceKind::Yuanbao, 1);
  EXPECT_EQ(buyShopGood(offer, playerId), BuyOutcome::Bought);
  // Zero proves two things: the purchase took the full price, and the refused attempt before it
  // took nothing.
  EXPECT_EQ(stock(ResourceKind::Yuanbao), 0);
  EXPECT_EQ(items(ResourceKind::Artifact), artifacts + 1);
}

TEST_F(EncounterRulesTest, AManualOfferDescribesItsSkillFromTheTable) {
  // An 8 selects a manual where the 3 of the test above selected an artifact, the same split as in
  // a chest.
  ScriptedRolls rolls({8, 0});
  const ShopOffer offer = drawShopOffer(1);
  ASSERT_TRUE(offer.any);
  EXPECT_FALSE(offer.artifact);
  ASSERT_EQ(offer.description.size(), 1u);
  // The text shows its chance as a share ("7.0%"): no conversion is left unfilled.
  for (const char* unfilled : {"%.", "%d", "%%"}) {
    // A lone percent sign at the end of a share is fine, since the patterns look only for a sign
    // followed by a dot, a d or another sign.
    EXPECT_EQ(offer.description[0].find(unfilled), std::string::npos) << offer.description[0];
  }
}

TEST_F(EncounterRulesTest, AMerchantWithNothingUnlockedOffersNothingAndSellsNothing) {
  // A table made in memory fixes the unlock values at 40 and 41. City 5 reaches only 5 + 10 = 15,
  // so neither row is open to it.
  CSVHelper lateTable;
  lateTable.resolveText("Index,UnLockID,ShenID,YuanBao\n1,40,1,200\n2,41,2,200\n");
  const ShopOffer offer = shopOfferFrom(lateTable, true, 5);
  EXPECT_FALSE(offer.any);
  // Enough for either row's price of 200, so the refusal below can only come from the empty offer.
  player().grant(ResourceKind::Yuanbao, 1000);
  const int yuanbao = stock(ResourceKind::Yuanbao), artifacts = items(ResourceKind::Artifact);
  EXPECT_EQ(buyShopGood(offer, playerId), BuyOutcome::NothingOffered);
  EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao);
  EXPECT_EQ(items(ResourceKind::Artifact), artifacts);
  // Unlocked for city + 10: city 30 sees the first row.
  EXPECT_TRUE(shopOfferFrom(lateTable, true, 30).any);
}

}  // namespace
