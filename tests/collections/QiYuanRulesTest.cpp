// Fortunes in a hero's slots on a new player's database: the list, the slot
// writes and the upgrade.
#include "src/collections/QiYuanRules.h"

#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using namespace coltest;

// Each test inserts fortune rows straight into the tables, calls one of the rule functions and
// then reads the stored cells back, so a result code is checked together with what was saved. The
// row id that owned returns links the steps: it goes into a hero's qiyuan column, either directly
// with wear or through setFortuneSlot, and into the list of picked materials. A fortune named in a
// hero's column counts as worn, which keeps it out of the lists and out of the materials. Tests
// that loop over cases empty TQiYuan after each pass, because their row counts and picks must see
// that pass alone.
constexpr int kHero = 1;

// Adds a reader for the player's silver and a short way to insert a fortune. The value owned
// returns is the row id, not the qiyuanId, and two rows may share a qiyuanId.
class QiYuanRulesTest : public support::GameTest {
 protected:
  int64_t silver() { return stock(playerId, ResourceKind::Silver); }
  int owned(int qiyuanId, int level, int64_t sumExp, int colour, int64_t hasExp = 0) {
    return fortune(GameSchema::kQiYuan, playerId, qiyuanId, level, sumExp, colour, hasExp);
  }
};

TEST_F(QiYuanRulesTest, TheListLeavesOutFortunesWornByAnyHeroUntilTheyAreTakenOff) {
  // The rows differ in kind and level so that both sort keys show. Without the worn b, the
  // descending list is c (kind 9), then d and a (kind 2, levels 4 and 1); the ascending list is
  // the exact reverse.
  const int a = owned(2, 1, 100, 1), b = owned(9, 3, 100, 2), c = owned(9, 1, 100, 2), d = owned(2, 4, 100, 1);
  wear(playerId, 7, "qiyuan5", b);
  std::vector<int> ids;
  for (const FortuneListRow& r : getFortuneList(false, playerId)) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<int>{c, d, a}));
  ids.clear();
  for (const FortuneListRow& r : getFortuneList(true, playerId)) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<int>{a, d, c}));
  EXPECT_EQ(getFortuneList(true, playerId).front().name(), "山中奇果 Lv.1");
  // Writing 0 empties the column. Nothing in the fortune's own row changes, yet b is back and the
  // list holds all four.
  wear(playerId, 7, "qiyuan5", 0);
  EXPECT_EQ(getFortuneList(false, playerId).size(), 4u);
}

TEST_F(QiYuanRulesTest, FortunesOfOneKindAndLevelKeepTheOrderTheyWereGainedInEveryList) {
  // The ties are a, c, e (kind 5, level 2) and b, d (kind 7, level 1). They are inserted
  // interleaved, and c has another colour, so a sort that reversed ties or looked at colour would
  // give a different order.
  const int a = owned(5, 2, 100, 1), b = owned(7, 1, 100, 1), c = owned(5, 2, 100, 3), d = owned(7, 1, 100, 1),
            e = owned(5, 2, 100, 1), f = owned(5, 3, 100, 1);
  std::vector<int> ids;
  for (const FortuneListRow& r : getFortuneList(false, playerId)) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<int>{b, d, f, a, c, e}));
  ids.clear();
  for (const FortuneListRow& r : getFortuneList(true, playerId)) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<int>{a, c, e, f, b, d}));
  // Here ids still holds the ascending order, so the material candidates must come in that same
  // order.
  EXPECT_EQ(fortuneMaterialCandidates(playerId), ids);
}

TEST_F(QiYuanRulesTest, SlotWritesEquipReplaceAndEmptyOneSlot) {
  // The first fortune carries level 2 and 40 experience, values that differ from a fresh row, so a
  // reset on taking it off would show below.
  const int first = owned(3, 2, 100, 1, 40), second = owned(3, 1, 100, 1);
  ASSERT_EQ(setFortuneSlot(kHero, 3, first, playerId), SlotWrite::Done);
  setFortuneSlot(kHero, 4, second, playerId);  // two of one kind on one hero
  EXPECT_EQ(heroColumn(playerId, kHero, "qiyuan3"), first);
  EXPECT_EQ(heroColumn(playerId, kHero, "qiyuan4"), second);
  setFortuneSlot(kHero, 3, 0, playerId);
  EXPECT_EQ(heroColumn(playerId, kHero, "qiyuan3"), 0);
  EXPECT_EQ(cell(GameSchema::kQiYuan, first, "level"), 2);  // unworn, unchanged
  EXPECT_EQ(cell(GameSchema::kQiYuan, first, "hasexp"), 40);
  // A slot number outside the hero's columns comes back as NotSaved, the same answer a refused
  // write gives.
  EXPECT_EQ(setFortuneSlot(kHero, 9, first, playerId), SlotWrite::NotSaved);
}

TEST_F(QiYuanRulesTest, ASlotWriteTheSaveRefusesSaysSoAndLeavesTheSlot) {
  const int first = owned(3, 2, 100, 1), second = owned(3, 1, 100, 1);
  ASSERT_EQ(setFortuneSlot(kHero, 3, first, playerId), SlotWrite::Done);
  // The trigger aborts each row update of TBbbB inside SQLite, so the write fails in the database
  // itself while reads keep working. That lets the loop below confirm that the first fortune is
  // still in the slot.
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger noslot before update on TBbbB begin select raise(abort, 'full'); end"));
  for (int fortune : {second, 0}) {  // a replacement and an emptying alike
    EXPECT_EQ(setFortuneSlot(kHero, 3, fortune, playerId), SlotWrite::NotSaved) << fortune;
    EXPECT_EQ(heroColumn(playerId, kHero, "qiyuan3"), first) << fortune;
  }
  // The trigger has to go before the last write, which shows that the earlier refusals left
  // nothing behind that blocks a later one.
  ASSERT_TRUE(DataBaseHelper::executeStatement("drop trigger noslot"));
  EXPECT_EQ(setFortuneSlot(kHero, 3, second, playerId), SlotWrite::Done);
  EXPECT_EQ(heroColumn(playerId, kHero, "qiyuan3"), second);
}

TEST_F(QiYuanRulesTest, TheUpgradePageShowsTheBarAndCostOfThePickedMaterials) {
  const int slotted = owned(1, 1, 100, 1, 30);  // green: level 2 needs 150
  wear(playerId, kHero, "qiyuan2", slotted);
  // The material's 50 joins the 30 already gathered, giving a bar of 80, and the cost is 500
  // silver for each point of material: 50 x 500 = 25000. The 30 is not charged again.
  const int m = owned(4, 1, 50, 1);
  const FortuneUpgradeView v = getFortuneUpgradeView(kHero, 2, {m}, playerId);
  ASSERT_TRUE(v.hasFortune);
  EXPECT_EQ(v.barExp, 80);
  EXPECT_EQ(v.need, 150);
  EXPECT_EQ(v.cost, 25000);
  EXPECT_EQ(v.name, "路遇侠客 Lv.1");
}

// Each case gives the target's level and experience, the sumexp of its materials, and the expected
// outcome. In the third, 360 points pay 150 for level 2 and 200 for level 3, leaving 10. In the
// fourth, 1150 points pay 550 for level 10, and the other 600 stay in hasexp because no further
// step is taken.
TEST_F(QiYuanRulesTest, AnUpgradeRaisesWhileTheExperienceCoversTheNextStepUpToTen) {
  struct Case {
    int level;
    int64_t hasExp;
    std::vector<int64_t> materials;
    FortuneUpgrade want;
    int level2;
    int64_t hasExp2;
  } cases[] = {
      {1, 0, {100}, FortuneUpgrade::GainedExp, 1, 100},
      {1, 50, {100}, FortuneUpgrade::Raised, 2, 0},          // exactly 150
      {1, 0, {150, 200, 10}, FortuneUpgrade::Raised, 3, 10},  // 150 + 200
      {9, 0, {550, 600}, FortuneUpgrade::Raised, 10, 600},    // the rest stays at 10
      {10, 5, {500}, FortuneUpgrade::AtTop, 10, 5},
      {4, 5, {}, FortuneUpgrade::NoMaterials, 4, 5},
  };
  for (const Case& c : cases) {
    const int target = owned(1, c.level, 1000, 1, c.hasExp);
    wear(playerId, kHero, "qiyuan1", target);
    std::vector<int> picked;
    int64_t exp = 0;
    for (int64_t m : c.materials) {
      picked.push_back(owned(25, 10, m, 5));  // a red level-10 fortune gives its whole sumexp
      exp += m;
    }
    // Stock is set afresh for each case, far above the dearest one (1150 x 500 = 575000), so
    // silver can't decide the outcome.
    setStock(playerId, ResourceKind::Silver, 100000000);
    const std::string what = "level " + std::to_string(c.level) + " with " + std::to_string(exp);
    EXPECT_EQ(upgradeFortune(kHero, 1, picked, playerId), c.want) << what;
    EXPECT_EQ(cell(GameSchema::kQiYuan, target, "level"), c.level2) << what;
    EXPECT_EQ(cell(GameSchema::kQiYuan, target, "hasexp"), c.hasExp2) << what;
    // Only these two outcomes spend anything. The other two must leave sumexp, silver and the
    // material rows as they were, and the four checks below share this flag.
    const bool went = c.want == FortuneUpgrade::Raised || c.want == FortuneUpgrade::GainedExp;
    EXPECT_EQ(cell(GameSchema::kQiYuan, target, "sumexp"), 1000 + (went ? exp : 0)) << what;
    EXPECT_EQ(silver(), 100000000 - (went ? 500 * exp : 0)) << what;
    // The count covers the whole table: the target alone after a success, or the target and its
    // untouched materials after a refusal.
    EXPECT_EQ(rows(GameSchema::kQiYuan, "1=1"), went ? 1 : 1 + static_cast<int>(picked.size())) << what;
    exec("delete from TQiYuan");
  }
}

TEST_F(QiYuanRulesTest, TheStepReadsTheColourOfTheFortune) {
  // Level 2 of each colour needs 150, 300, 600, 1200, 2400.
  const int64_t needs[] = {150, 300, 600, 1200, 2400};
  for (int colour = 1; colour <= 5; ++colour) {
    const int target = owned(6 * colour, 1, 0, colour);
    wear(playerId, kHero, "qiyuan1", target);
    const int m = owned(1, 1, needs[colour - 1], 1);
    setStock(playerId, ResourceKind::Silver, 10000000);
    // The view is read before the upgrade, since the upgrade consumes m and moves the target to
    // level 2, whose next step has another price.
    EXPECT_EQ(getFortuneUpgradeView(kHero, 1, {m}, playerId).need, needs[colour - 1]) << colour;
    EXPECT_EQ(upgradeFortune(kHero, 1, {m}, playerId), FortuneUpgrade::Raised) << colour;
    exec("delete from TQiYuan");
  }
}

TEST_F(QiYuanRulesTest, SilverEqualToTheCostIsEnoughAndOneLessChangesNothing) {
  // The material is worth 100 points and so costs 50000. As 100 is short of the 150 for level 2,
  // the paid case ends in GainedExp, not Raised.
  for (int64_t have : {50000, 49999}) {
    const int target = owned(1, 1, 0, 1);
    wear(playerId, kHero, "qiyuan1", target);
    const int m = owned(2, 1, 100, 1);
    setStock(playerId, ResourceKind::Silver, have);
    EXPECT_EQ(upgradeFortune(kHero, 1, {m}, playerId),
              have == 50000 ? FortuneUpgrade::GainedExp : FortuneUpgrade::NotEnoughSilver);
    EXPECT_EQ(silver(), have == 50000 ? 0 : have);
    EXPECT_EQ(rows(GameSchema::kQiYuan, textf("id=%i", m)), have == 50000 ? 0 : 1);
    exec("delete from TQiYuan");
  }
}

TEST_F(QiYuanRulesTest, AnEmptySlotHasNoUpgradeAndAWornMaterialIsNeverConsumed) {
  const int m = owned(2, 1, 100, 1);
  EXPECT_FALSE(getFortuneUpgradeView(kHero, 6, {m}, playerId).hasFortune);
  // An empty slot is reported as NoItem even though a usable material was picked.
  EXPECT_EQ(upgradeFortune(kHero, 6, {m}, playerId), FortuneUpgrade::NoItem);
  const int target = owned(1, 1, 0, 1);
  wear(playerId, kHero, "qiyuan6", target);
  // The material is now worn by another hero, so the pick is dropped and nothing remains. Silver
  // is set well above the 50000 it would cost, which leaves the worn material as the reason for
  // the refusal.
  wear(playerId, 7, "qiyuan8", m);
  setStock(playerId, ResourceKind::Silver, 1000000);
  EXPECT_EQ(upgradeFortune(kHero, 6, {m}, playerId), FortuneUpgrade::NoMaterials);
  EXPECT_EQ(rows(GameSchema::kQiYuan, textf("id=%i", m)), 1);
  // Both rows are worn, the target by one hero and m by the other, so no candidate is left.
  EXPECT_EQ(fortuneMaterialCandidates(playerId), std::vector<int>{});
}

}  // namespace
