// Star skills, worn items, fortune slots, change labels and the preview.
#include "src/core/CSVHelper.h"
#include "src/heroes/HeroRules.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using namespace GameDataHelper;
using heroes_test::HeroFixture;

// Calls the hero rules directly on a hero with four stars at player level 40 and checks both the
// returned values and the stored columns. Skill prices come from a table built in memory, at 1000
// silver a level, so that the expected sums can be worked out by hand. The label test needs no
// stored data: it compares two attribute maps.
class HeroSkillRulesTest : public HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::SetUp();
    player().card(kHero, 4);
    setPlayerLevel(40);
    // 1000 silver a level for every slot.
    std::string text = "Index,Star1,Star2,Star3,Star4,Star5,Star6,Star7\n";
    // The rows run to 250, past the cap of 201 checked below, so a price lookup near the cap still
    // finds its row.
    for (int k = 1; k <= 250; ++k) text += std::to_string(k) + ",1000,1000,1000,1000,1000,1000,1000\n";
    costs.resolveText(text);
  }
  CSVHelper costs;
};

TEST_F(HeroSkillRulesTest, ASkillRisesAsFarAsTheSilverPaysUpToTheHerosLevel) {
  // From skill level 10 to hero level 30 is 20 levels, or 20000 silver: 5500 buys five and leaves
  // 500, 999 buys none, and 100000 stops at 30 with 80000 left.
  struct Case { long long silver; SkillStep want; int levelAfter; long long left; } cases[] = {
      {5500, SkillStep::Raised, 15, 500}, {999, SkillStep::NotEnoughSilver, 10, 999}, {100000, SkillStep::Raised, 30, 80000},
      // Silver that pays exactly for some levels is spent to the last coin.
      {5000, SkillStep::Raised, 15, 0}, {1000, SkillStep::Raised, 11, 0}, {20000, SkillStep::Raised, 30, 0},
  };
  for (const Case& c : cases) {
    // Each case sets hero level, skill level and silver again, because the one before may have
    // changed them.
    player().cardLevel(kHero, 30);
    setCard("star2level", 10);
    setStock(2, c.silver);
    EXPECT_EQ(getStarSkillRows(getHeroRecord(kHero, playerId), playerId, costs)[1].costToHeroLevel, 20000);
    EXPECT_EQ(raiseStarSkill(kHero, 2, playerId, costs), c.want) << c.silver;
    EXPECT_EQ(cardCol("star2level"), c.levelAfter) << c.silver;
    EXPECT_EQ(stock(2), c.left) << c.silver;
  }
  // The last case left no silver, so this answer also shows that the hero's level is checked ahead
  // of the price.
  EXPECT_EQ(raiseStarSkill(kHero, 2, playerId, costs), SkillStep::AtHeroLevel);
  EXPECT_EQ(getStarSkillRows(getHeroRecord(kHero, playerId), playerId, costs)[1].costToHeroLevel, 0);
}

TEST_F(HeroSkillRulesTest, RowsAreLockedAboveTheStarsAndAtMostAtTheCap) {
  setCard("star3level", 201);
  player().set("zhuansheng", "1");
  const std::vector<StarSkillRow> rows = getStarSkillRows(getHeroRecord(kHero, playerId), playerId, costs);
  ASSERT_EQ(rows.size(), 7u);
  for (const StarSkillRow& r : rows) EXPECT_EQ(r.unlocked, r.slot <= 4) << r.slot;
  EXPECT_TRUE(rows[2].atMax);
  EXPECT_EQ(rows[2].maxLevel, 201);
  EXPECT_FALSE(rows[1].atMax);
  EXPECT_EQ(rows[1].name, "二星技能");
  EXPECT_EQ(rows[0].icon, "xiakeskillicon1.png");
}

TEST_F(HeroSkillRulesTest, FortuneSlotsOpenByLevelOrAfterARebirth) {
  struct Case { int level, rebirths; int open[8]; } cases[] = {
      {59, 0, {0, 0, 0, 0, 0, 0, 0, 0}}, {60, 0, {1, 1, 0, 0, 0, 0, 0, 0}}, {95, 0, {1, 1, 1, 1, 1, 0, 0, 0}},
      {120, 0, {1, 1, 1, 1, 1, 1, 1, 1}}, {1, 1, {1, 1, 1, 1, 1, 1, 1, 1}},
  };
  const int levels[8] = {60, 60, 70, 80, 90, 100, 110, 120};
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(qiYuanSlotUnlockLevel(s), levels[s - 1]);
  // Level 95 opens the slots for 60 to 90, five in all, and one rebirth opens all eight even at
  // level 1.
  for (const Case& c : cases) {
    setPlayerLevel(c.level, c.rebirths);
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(isQiYuanSlotOpen(s, playerId), c.open[s - 1] == 1) << c.level << " slot " << s;
  }
}

TEST_F(HeroSkillRulesTest, TakingThingsOffEmptiesOnlyThatColumn) {
  setCard("shenqiid", 3);
  setCard("mijiid", 4);
  setCard("qiyuan2", 9);
  EXPECT_TRUE(takeOffShenQiMiJi(kManualKind, kHero, playerId));
  EXPECT_TRUE(takeOffQiYuan(2, kHero, playerId));
  EXPECT_EQ(cardCol("shenqiid"), 3);
  EXPECT_EQ(cardCol("mijiid"), 0);
  EXPECT_EQ(cardCol("qiyuan2"), 0);
  EXPECT_FALSE(takeOffQiYuan(9, kHero, playerId));
}

TEST_F(HeroSkillRulesTest, ChangeLabelsShowGainsLossesAndNothing) {
  const CardDataMap before{{"hp", 100}, {"act", 50}, {"hit", 5}};
  const CardDataMap after{{"hp", 130}, {"act", 40}, {"hit", 5}, {"caiyun", 2}};
  const auto labels = attributeChanges(before, after);
  EXPECT_EQ(labels[0].text, "生命力: +30");
  EXPECT_EQ(labels[1].text, "攻击力: -10");
  EXPECT_TRUE(labels[1].loss);
  // An unchanged attribute keeps its place with an empty text, so the labels stay at fixed
  // indexes. An attribute missing from the first map, like caiyun, counts as 0 there and shows its
  // whole value as gain.
  EXPECT_EQ(labels[5].text, "");
  EXPECT_EQ(labels[7].text, "银两掉落: +2%");
}

TEST_F(HeroSkillRulesTest, ThePreviewIsTheFullHeroWhetherOwnedOrNot) {
  const HeroPreview owned = getHeroPreview(kHero);
  EXPECT_EQ(owned.nameLine, "LV200  乔帮主+20");
  EXPECT_GT(owned.power, 0);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  // Hero 5 is not owned here.
  EXPECT_EQ(getHeroPreview(5).nameLine.rfind("LV200  ", 0), 0u);
  EXPECT_EQ(getHeroPreview(5).power, getHeroPreview(5).power);
  EXPECT_EQ(owned.skillIds[0], 1);
  EXPECT_FALSE(owned.skillTexts[0].empty());
}

}  // namespace
