// Artifacts and manuals on a new player's database: the lists, wearing,
// star-up and synthesis, with scripted rolls.
#include "src/collections/ShenQiMiJiRules.h"

#include <gtest/gtest.h>

#include <climits>

#include "CollectionTestSupport.h"
#include "src/core/CSVHelper.h"
#include "tests/draws/DrawTestSupport.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using namespace coltest;
using drawtest::ScriptedRolls;

constexpr int kHero = 1;
constexpr int kArtifact = 5, kManual = 6;

// Tests build rows through item and wear, call one rule, then check both its return value and what
// the tables hold afterwards. Two numbers go with each kind: kArtifact (5) matches item rows made
// with 21 and the hero column shenqiid, kManual (6) matches 22 and mijiid. A new test has to keep
// these pairs together, or the rule will not see the item it sets up.
class ShenQiMiJiRulesTest : public support::GameTest {
 protected:
  int64_t silver() { return stock(playerId, ResourceKind::Silver); }
  // The hero wears artifact row 1 (Cost 0.5: stars 1, 2, 3 cost 50, 72, 98)
  // at `level` stars with `hasExp` gathered.
  int wornArtifact(int level, int64_t hasExp, int64_t sumExp = 0) {
    // The new row takes over the hero's slot, so a looping test can call this once per case.
    // Earlier targets stay in the table as unworn rows, which is why callers check by id and not
    // by a count.
    const int id = item(playerId, 21, 1, level, sumExp, hasExp);
    wear(playerId, kHero, "shenqiid", id);
    return id;
  }
};

// The false page runs from the highest item row down and the true page from the lowest up, with
// stars breaking ties in the same direction. Items a and c share row 3 with 2 and 7 stars, so c
// leads a on the first page and follows it on the second.
TEST_F(ShenQiMiJiRulesTest, ListsSkipWornItemsAndOrderByPage) {
  const int a = item(playerId, 21, 3, 2, 10);
  const int b = item(playerId, 21, 1, 5, 10);
  const int c = item(playerId, 21, 3, 7, 10);
  const int worn = item(playerId, 21, 2, 1, 10);
  item(playerId, 22, 4, 1, 10);  // a manual is not on the artifact list
  // Hero 7 wears this one, and the list call names no hero: an item on any hero is off the list
  // for all of them.
  wear(playerId, 7, "shenqiid", worn);
  std::vector<int> ids;
  for (const ItemListRow& r : getItemList(kArtifact, false, playerId)) ids.push_back(r.item.id);
  EXPECT_EQ(ids, (std::vector<int>{c, a, b}));
  ids.clear();
  for (const ItemListRow& r : getItemList(kArtifact, true, playerId)) ids.push_back(r.item.id);
  EXPECT_EQ(ids, (std::vector<int>{b, a, c}));
  EXPECT_EQ(getItemList(kArtifact, true, playerId).front().name, "青锋剑");
}

// The limit of 100 applies first and the worn filter second. Of 101 equal manuals the first 100
// are read, one of those is worn, and 99 remain; filtering first would give 100.
TEST_F(ShenQiMiJiRulesTest, OnlyTheFirstHundredRowsAreConsideredBeforeTheWornAreDropped) {
  for (int i = 0; i < 101; ++i) item(playerId, 22, 2, 1, 10);
  wear(playerId, kHero, "mijiid", lastId(GameSchema::kShenQiMiJi) - 100);  // the first row in either order
  EXPECT_EQ(getItemList(kManual, true, playerId).size(), 99u);
}

// An item id of 0 takes the slot's item off. Neither replacing nor taking off deletes a row: the
// item that leaves the slot returns to the list, so the count goes from 1 to 2 once both are
// unworn.
TEST_F(ShenQiMiJiRulesTest, WearingReplacesAndTakingOffLeavesTheItemListed) {
  const int first = item(playerId, 21, 1, 0, 10), second = item(playerId, 21, 2, 0, 10);
  ASSERT_EQ(wearItem(kArtifact, kHero, first, playerId), Wearing::Done);
  EXPECT_EQ(heroColumn(playerId, kHero, "shenqiid"), first);
  wearItem(kArtifact, kHero, second, playerId);
  EXPECT_EQ(heroColumn(playerId, kHero, "shenqiid"), second);
  EXPECT_EQ(getItemList(kArtifact, false, playerId).size(), 1u);  // the first is unworn again
  wearItem(kArtifact, kHero, 0, playerId);
  EXPECT_EQ(heroColumn(playerId, kHero, "shenqiid"), 0);
  EXPECT_EQ(getItemList(kArtifact, false, playerId).size(), 2u);
}

// One call raises as many stars as the gathered and added experience pays for, and keeps the rest
// in hasexp. With 200 from two materials, 50 and 72 are paid and 78 stays, since the third star
// asks 98. At star 50 the item is refused outright, while an item reaching 50 in this call keeps
// its surplus.
TEST_F(ShenQiMiJiRulesTest, StarUpBuysEveryStarTheExperienceCoversAndStopsAtFifty) {
  struct Case {
    int level;
    int64_t hasExp;
    std::vector<int64_t> materials;  // their sumexp
    ItemStarUp want;
    int level2;
    int64_t hasExp2;
  } cases[] = {
      {0, 0, {40}, ItemStarUp::GainedExp, 0, 40},
      {0, 10, {40}, ItemStarUp::Raised, 1, 0},                 // exactly the price
      {0, 0, {100, 100}, ItemStarUp::Raised, 2, 78},           // 50 + 72, short of 98
      {49, 0, {100000}, ItemStarUp::Raised, 50, 100000 - 5832},  // star 50 costs int(11664 x 0.5)
      {50, 7, {100}, ItemStarUp::AtTop, 50, 7},
      {3, 5, {}, ItemStarUp::NoMaterials, 3, 5},
      {3, 5, {0, 0}, ItemStarUp::NoMaterials, 3, 5},
  };
  for (const Case& c : cases) {
    // The starting sumexp of 1000 differs from hasexp on purpose, so a mix-up of the two columns
    // shows.
    const int target = wornArtifact(c.level, c.hasExp, 1000);
    std::vector<int> picked;
    int64_t exp = 0;
    for (int64_t m : c.materials) {
      picked.push_back(item(playerId, 21, 4, 1, m));
      exp += m;
    }
    // The stock is set again per case and is far above the dearest one, 100000 x 500 = 50 million,
    // so silver never decides the outcome here.
    setStock(playerId, ResourceKind::Silver, 1000000000);
    const std::string what = "level " + std::to_string(c.level) + " with " + std::to_string(exp);
    EXPECT_EQ(starUpItem(kArtifact, kHero, picked, playerId), c.want) << what;
    EXPECT_EQ(cell(GameSchema::kShenQiMiJi, target, "level"), c.level2) << what;
    EXPECT_EQ(cell(GameSchema::kShenQiMiJi, target, "hasexp"), c.hasExp2) << what;
    // Both outcomes that use up materials count as done. For every other one the level, the
    // experience, the silver and the picked rows must be exactly as before.
    const bool went = c.want == ItemStarUp::Raised || c.want == ItemStarUp::GainedExp;
    // sumexp grows by the full worth of the materials, including the part spent on stars; only
    // hasexp is reduced by the star prices.
    EXPECT_EQ(cell(GameSchema::kShenQiMiJi, target, "sumexp"), 1000 + (went ? exp : 0)) << what;
    EXPECT_EQ(silver(), 1000000000 - (went ? 500 * exp : 0)) << what;
    for (int id : picked) EXPECT_EQ(rows(GameSchema::kShenQiMiJi, textf("id=%i", id)), went ? 0 : 1) << what;
  }
}

// The price is 500 silver per point of experience, so a material worth 40 costs 20000. The refusal
// has to come before any write: the material, the silver and hasexp all stay.
TEST_F(ShenQiMiJiRulesTest, SilverEqualToThePriceIsEnoughAndOneLessRefusesWithNothingConsumed) {
  for (int64_t have : {20000, 19999}) {
    const int target = wornArtifact(0, 0);
    const int material = item(playerId, 21, 4, 1, 40);
    setStock(playerId, ResourceKind::Silver, have);
    const ItemStarUp r = starUpItem(kArtifact, kHero, {material}, playerId);
    EXPECT_EQ(r, have == 20000 ? ItemStarUp::GainedExp : ItemStarUp::NotEnoughSilver) << have;
    EXPECT_EQ(silver(), have == 20000 ? 0 : have);
    EXPECT_EQ(rows(GameSchema::kShenQiMiJi, textf("id=%i", material)), have == 20000 ? 0 : 1);
    EXPECT_EQ(cell(GameSchema::kShenQiMiJi, target, "hasexp"), have == 20000 ? 40 : 0);
  }
}

// Both materials would turn the charge into a gift if the arithmetic slipped. 5000000 x 500 is
// 2500000000, which wraps to -1794967296 in 32 bits, and a worth of -100 prices at -50000;
// subtracting either would add silver.
TEST_F(ShenQiMiJiRulesTest, ACostPastThirtyTwoBitsOrANegativeWorthNeverPaysOrGrantsSilver) {
  wornArtifact(0, 0);
  const int huge = item(playerId, 21, 4, 50, 5000000);  // 2.5 billion silver
  const int negative = item(playerId, 21, 4, 1, -100);
  setStock(playerId, ResourceKind::Silver, INT_MAX);
  EXPECT_EQ(getStarUpView(kArtifact, kHero, {huge}, playerId).cost, 2500000000LL);
  EXPECT_EQ(starUpItem(kArtifact, kHero, {huge}, playerId), ItemStarUp::NotEnoughSilver);
  // A total worth below zero is refused like an empty pick, before a price is taken from it.
  EXPECT_EQ(starUpItem(kArtifact, kHero, {negative}, playerId), ItemStarUp::NoMaterials);
  EXPECT_EQ(silver(), INT_MAX);
  EXPECT_EQ(rows(GameSchema::kShenQiMiJi, textf("id=%i or id=%i", huge, negative)), 2);
}

// The page and the action must agree on an empty slot: the view reports no item, and the star-up
// refuses without using up the material it was given.
TEST_F(ShenQiMiJiRulesTest, AHeroWearingNothingHasNoStarUpPage) {
  const int material = item(playerId, 21, 4, 1, 40);
  EXPECT_FALSE(getStarUpView(kArtifact, kHero, {material}, playerId).hasItem);
  EXPECT_EQ(starUpItem(kArtifact, kHero, {material}, playerId), ItemStarUp::NoItem);
  EXPECT_EQ(rows(GameSchema::kShenQiMiJi, textf("id=%i", material)), 1);
}

// Ids that do not qualify are dropped one by one, and the rest of the pick still goes through. Of
// the five ids only the last counts, so 20 experience is gained and 10000 silver charged. The
// target's own id is among those dropped; consuming it would delete the item being raised.
TEST_F(ShenQiMiJiRulesTest, WornForeignOrMissingIdsAreNeverConsumed) {
  const int target = wornArtifact(0, 0);
  const int wornElsewhere = item(playerId, 21, 4, 1, 30);
  wear(playerId, 7, "shenqiid", wornElsewhere);
  const int manual = item(playerId, 22, 4, 1, 30);
  const int good = item(playerId, 21, 4, 1, 20);
  setStock(playerId, ResourceKind::Silver, 1000000);
  EXPECT_EQ(starUpItem(kArtifact, kHero, {target, wornElsewhere, manual, 9999, good}, playerId), ItemStarUp::GainedExp);
  EXPECT_EQ(cell(GameSchema::kShenQiMiJi, target, "hasexp"), 20);
  EXPECT_EQ(rows(GameSchema::kShenQiMiJi, textf("id in (%i,%i,%i)", target, wornElsewhere, manual)), 3);
  EXPECT_EQ(silver(), 1000000 - 500 * 20);
}

// A sixth pick is answered with Full and leaves the list alone, while picking a chosen id again
// removes it and keeps the order of the others.
TEST_F(ShenQiMiJiRulesTest, PickingTakesFiveAndTheOneClickAddCompletesInAscendingOrder) {
  std::vector<int> picked;
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(collections::toggleMaterial(picked, id), collections::MaterialPick::Added);
  EXPECT_EQ(collections::toggleMaterial(picked, 6), collections::MaterialPick::Full);
  EXPECT_EQ(collections::toggleMaterial(picked, 3), collections::MaterialPick::Removed);
  EXPECT_EQ(picked, (std::vector<int>{1, 2, 4, 5}));

  const int high = item(playerId, 22, 9, 1, 10), low = item(playerId, 22, 2, 3, 10), lower = item(playerId, 22, 2, 1, 10);
  const int worn = item(playerId, 22, 1, 1, 10);
  wear(playerId, kHero, "mijiid", worn);
  EXPECT_EQ(materialCandidates(kManual, playerId), (std::vector<int>{lower, low, high}));
  // The one-click add keeps what the player already chose in front and appends the missing
  // candidates, skipping high because it is already there.
  std::vector<int> some = {high};
  collections::completeMaterials(some, materialCandidates(kManual, playerId));
  EXPECT_EQ(some, (std::vector<int>{high, lower, low}));
}

// Each refusal case misses one condition by the smallest step, four materials or 9999 silver, and
// must leave rows and silver untouched.
TEST_F(ShenQiMiJiRulesTest, SynthesisNeedsFiveMaterialsAndTenThousandSilver) {
  struct Case {
    int materials;
    int64_t silver;
    Synthesis want;
  } cases[] = {{4, 10000, Synthesis::NotEnoughMaterials},
               {5, 9999, Synthesis::NotEnoughSilver},
               {5, 10000, Synthesis::Made}};
  for (const Case& c : cases) {
    std::vector<int> picked;
    for (int i = 0; i < c.materials; ++i) picked.push_back(item(playerId, 21, 1, 1, 50));
    setStock(playerId, ResourceKind::Silver, c.silver);
    const int before = rows(GameSchema::kShenQiMiJi, "1=1");
    ScriptedRolls rolls({0, 0});
    EXPECT_EQ(synthesizeItem(kArtifact, picked, playerId).outcome, c.want) << c.materials << " " << c.silver;
    const bool made = c.want == Synthesis::Made;
    EXPECT_EQ(silver(), made ? 0 : c.silver);
    // Five materials go and one new item comes, a net loss of four rows.
    EXPECT_EQ(rows(GameSchema::kShenQiMiJi, "1=1"), made ? before - 4 : before);
    exec("delete from TShenQiMiJi");
  }
}

// The first roll widens the upper end of the KPI band and the second picks an index among the rows
// inside it. A roll of 0 gives 12 to 13 and five candidates; a roll of 10 gives int(13.8 + 10) =
// 23 and a sixth. The materials' summed experience then buys stars for the new item from level 0.
TEST_F(ShenQiMiJiRulesTest, SynthesisDrawsFromTheKpiBandAndBuysStarsFromZero) {
  // Five rows of KPI 13: low int(65 / 5.2) = 12, high int(65 / 4.7 + r).
  struct Case {
    int bandRoll, pick;
    int64_t eachExp;
    int itemId, level;
    int64_t hasExp;
  } cases[] = {
      {0, 2, 50, 3, 3, 30},     // rows 1 to 5 (KPI 13); 250 buys 50 + 72 + 98
      {0, 0, 5, 1, 0, 25},      // short of the first star: level 0 keeps it all
      {10, 5, 10, 6, 1, 0},     // high 23 lets in row 6 (KPI 16), the sixth candidate
  };
  for (const Case& c : cases) {
    std::vector<int> picked;
    for (int i = 0; i < 5; ++i) picked.push_back(item(playerId, 21, 1, 1, c.eachExp));
    setStock(playerId, ResourceKind::Silver, 10000);
    ScriptedRolls rolls({c.bandRoll, c.pick});
    const SynthesisResult r = synthesizeItem(kArtifact, picked, playerId);
    ASSERT_EQ(r.outcome, Synthesis::Made);
    // The second range ends at the number of candidates less one, so this also checks how many
    // rows the band let in.
    EXPECT_EQ(rolls.asked, (std::vector<std::pair<int, int>>{{0, 10}, {0, c.bandRoll == 10 ? 5 : 4}}));
    EXPECT_EQ(r.itemId, c.itemId);
    EXPECT_EQ(r.level, c.level);
    const int made = lastId(GameSchema::kShenQiMiJi);
    EXPECT_EQ(cell(GameSchema::kShenQiMiJi, made, "itemid"), c.itemId);
    EXPECT_EQ(cell(GameSchema::kShenQiMiJi, made, "level"), c.level);
    EXPECT_EQ(cell(GameSchema::kShenQiMiJi, made, "hasexp"), c.hasExp);
    // The new item carries the full worth of its five materials, whatever part of it went into
    // stars.
    EXPECT_EQ(cell(GameSchema::kShenQiMiJi, made, "sumexp"), 5 * c.eachExp);
    EXPECT_EQ(rows(GameSchema::kShenQiMiJi, "1=1"), 1);
    exec("delete from TShenQiMiJi");
  }
}

// A band that holds no row is moved down until one fits, and a band below the whole table falls
// back to the nearest KPI. That fallback is what ends the search: from 20..30, going further down
// would never meet a 50.
TEST_F(ShenQiMiJiRulesTest, TheBandSearchEndsOnEveryTable) {
  CSVHelper table;
  table.resolveText("Index,KPI\n1,50\n2,60\n3,100\n4,50\n");
  struct Case {
    int64_t low, high;
    std::vector<int> want;
  } cases[] = {
      {55, 65, {2}},
      {70, 75, {2}},        // lowered by 10 until 60 fits
      {20, 30, {1, 4}},     // below every KPI: the rows nearest the band
      {-5, -1, {1, 4}},     // a band of negative bounds (a material without a row)
      {0, 1000, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(synthesisCandidates(table, c.low, c.high), c.want) << c.low << ".." << c.high;
  // A KPI on either bound is in the band, the one just below it is not.
  CSVHelper close;
  close.resolveText("Index,KPI\n1,55\n2,60\n3,66\n");
  EXPECT_EQ(synthesisCandidates(close, 60, 65), std::vector<int>{2});
  EXPECT_EQ(synthesisCandidates(close, 61, 66), std::vector<int>{3});
  CSVHelper empty;
  empty.resolveText("Index,KPI\n");
  // Without rows there is nothing to fall back to, so the result is empty and the caller has to
  // handle it before it picks an index.
  EXPECT_TRUE(synthesisCandidates(empty, 0, 10).empty());
}

// Materials and silver are both sufficient, so the missing candidates are the sole reason to
// refuse. Charging first would cost the player five manuals and 10000 silver for nothing.
TEST_F(ShenQiMiJiRulesTest, AnEmptyTableRefusesTheSynthesisBeforeCharging) {
  std::vector<int> picked;
  for (int i = 0; i < 5; ++i) picked.push_back(item(playerId, 22, 1, 1, 50));
  setStock(playerId, ResourceKind::Silver, 10000);
  CSVHelper empty;
  empty.resolveText("Index,Name,Color,KPI,Cost\n");
  CSVHelper* shipped = g_mijicsvhelper;
  g_mijicsvhelper = &empty;
  const Synthesis r = synthesizeItem(kManual, picked, playerId).outcome;
  // The global points at a local table in between, so it is put back before the checks; left as it
  // was, it would dangle once this test returns.
  g_mijicsvhelper = shipped;
  EXPECT_EQ(r, Synthesis::EmptyTable);
  EXPECT_EQ(silver(), 10000);
  EXPECT_EQ(rows(GameSchema::kShenQiMiJi, "1=1"), 5);
}

// Each colour spans ten stars, from 1 to 10 and not from 0 to 9, so 20 is still blue 10 and 21
// starts purple. Level 0 is the one level that shows zero stars.
TEST_F(ShenQiMiJiRulesTest, StarBandTextsCountWithinTheirColour) {
  struct Case {
    int level;
    const char* want;
  } cases[] = {{0, "绿色0星"},  {10, "绿色10星"}, {11, "蓝色1星"}, {20, "蓝色10星"},
               {21, "紫色1星"}, {35, "橙色5星"},  {41, "红色1星"}, {50, "红色10星"}};
  for (const Case& c : cases) EXPECT_EQ(starBandText(c.level), c.want) << c.level;
}

// The description comes from the table and has to be treated as text with one place for a number.
// The odd row puts %s and %n ahead of it; used whole as a printf format, it would ask for
// arguments that nobody passes.
TEST_F(ShenQiMiJiRulesTest, AManualEffectFillsOnlyItsNumberWhateverTheTableText) {
  EXPECT_EQ(manualEffectText(1, 3), "出手前有7.0%的几率施展，对目标造成1.3倍伤害");
  CSVHelper odd;
  odd.resolveText("Index,Name,ChuFaBu,SkillDes0\n1,x,5,%s%n百分之%.1f%%\n");
  CSVHelper* shipped = g_mijicsvhelper;
  g_mijicsvhelper = &odd;
  const std::string text = manualEffectText(1, 1);
  g_mijicsvhelper = shipped;
  // The description itself holds no digit 5, so finding one shows that the number was filled in.
  EXPECT_NE(text.find("5"), std::string::npos) << text;
}

}  // namespace
