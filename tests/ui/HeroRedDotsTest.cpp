// The red dots of single heroes, by tables of cases over a new player's rows.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "src/ui/HeroDots.h"
#include "src/ui/RedDots.h"
#include "tests/ui/RedDotFixture.h"

namespace {

using namespace GameDataHelper;
using reddottest::textf;

constexpr int kCard = 3;

class HeroRedDotsTest : public reddottest::RedDotFixture {
 protected:
  void SetUp() override {
    RedDotFixture::SetUp();
    player().card(kCard, 1);
  }
};

// Without a rebirth the hero stops at the player's level; with one it stops at 200 plus the
// rebirths, 201 here. The reborn cases run at player level 1, below the gate of 4, so they also
// show that a rebirth lifts that gate.
TEST_F(HeroRedDotsTest, LevelUpBelowTheProtagonistOrTheRebirthCap) {
  struct Case {
    const char* what;
    int playerLevel, rebirths, heroLevel;
    bool dot;
  };
  const Case cases[] = {
      {"closed at player level 3", 3, 0, 1, false},
      {"open at level 4", 4, 0, 1, true},
      {"the hero at the player's level", 40, 0, 40, false},
      {"reborn, below 200 plus the rebirths", 1, 1, 150, true},
      {"reborn, at the rebirth cap", 1, 1, 201, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    levelAndRebirths(c.playerLevel, c.rebirths);
    hero(kCard, textf("level=%i", c.heroLevel));
    EXPECT_EQ(cardshengjiShouldHasHongDian(kCard, playerId), c.dot);
  }
}

// The cost row is that of the grade to reach: a hero at grade 3 pays by row 4, with gems of level
// 4, while the pills are held at level 1 whatever the grade.
TEST_F(HeroRedDotsTest, GradeUpWithThePillsAndThreeGemsOfTheNextGrade) {
  const CSVHelper& costs = *g_cardpinjielevelupcostcsvhelper;
  levelAndRebirths(50, 0);
  struct Case {
    const char* what;
    int grade;
    int pillsShort, gemShort;  // how many fewer than the cost are held
    bool dot;
  };
  const Case cases[] = {
      {"everything held", 3, 0, 0, true},
      {"one pill short", 3, 1, 0, false},
      {"one gem short", 3, 0, 1, false},
      {"grade 19 tests row 20", 19, 0, 0, true},
      {"grade 20 has no grade to reach", 20, 0, 0, false},
      {"above 20 neither", 21, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int row = c.grade >= 20 ? 20 : c.grade + 1;
    hero(kCard, textf("pinjie=%i", c.grade));
    // Empties the player's stock, as gems of an earlier case's level would otherwise stay held
    // beside the new ones.
    exec(textf("delete from TDddD where %s", mine().c_str()));
    held(ResourceKind::GradePill, costs.getIntDataByIDandTitle(row, "CostDan") - c.pillsShort, 1);
    held(ResourceKind::AttackGem, costs.getIntDataByIDandTitle(row, "CostBaoshi"), row);
    held(ResourceKind::DefenceGem, costs.getIntDataByIDandTitle(row, "CostBaoshi"), row);
    held(ResourceKind::LifeGem, costs.getIntDataByIDandTitle(row, "CostBaoshi") - c.gemShort, row);
    EXPECT_EQ(cardshengpinShouldHasHongDian(kCard, playerId), c.dot);
  }
  levelAndRebirths(4, 0);
  hero(kCard, "pinjie=3");
  EXPECT_FALSE(cardshengpinShouldHasHongDian(kCard, playerId)) << "closed below level 5";
}

// The cost table holds running totals by star, so the price of star 3 is its total less that of
// star 2. One fragment below that price the dot is out, and a single universal fragment closes the
// gap.
TEST_F(HeroRedDotsTest, StarUpFromTheHerosAndUniversalFragments) {
  levelAndRebirths(11, 0);
  const std::string column = textf("%i", g_cardfactorcsvhelper->getIntDataByIDandTitle(kCard, "CardColorID"));
  const CSVHelper& costs = *g_cardstarlevelupcostcsvhelper;
  const int need = costs.getIntDataByIDandTitle(3, column) - costs.getIntDataByIDandTitle(2, column);
  // With a need of 1 the hero would hold no fragments of its own, and the checks below would no
  // longer show the two sorts being added together.
  ASSERT_GT(need, 1);
  hero(kCard, textf("starlevel=2,suipian=%i", need - 1));
  EXPECT_FALSE(cardshengxingShouldHasHongDian(kCard, playerId));
  held(ResourceKind::UniversalFragment, 1);
  EXPECT_TRUE(cardshengxingShouldHasHongDian(kCard, playerId)) << "universal fragments make up the rest";
  hero(kCard, "starlevel=7,suipian=100000");
  EXPECT_FALSE(cardshengxingShouldHasHongDian(kCard, playerId)) << "star 7 is the top";
  // hero() changes just the columns it names, so the 100000 fragments are still there and only the
  // player's level can put the dot out.
  hero(kCard, "starlevel=2");
  levelAndRebirths(10, 0);
  EXPECT_FALSE(cardshengxingShouldHasHongDian(kCard, playerId)) << "closed below level 11";
}

// Skill n needs n stars and a level below the hero's. At 4 stars and level 20, skill 1 is already
// at 20, skill 4 at 19 may rise, and skill 5 is locked although it is at 0. Numbers 0 and 8 lie
// outside the seven skills and answer false.
TEST_F(HeroRedDotsTest, SkillsUnlockedByStarsAndCappedByTheHerosLevel) {
  levelAndRebirths(20, 0);
  hero(kCard, "level=20,starlevel=4,star1level=20,star4level=19,star5level=0");
  struct Case {
    int skill;
    bool dot;
  };
  for (const Case& c : {Case{1, false}, Case{4, true}, Case{5, false}, Case{0, false}, Case{8, false}}) {
    SCOPED_TRACE(c.skill);
    EXPECT_EQ(cardjinengShouldHasHongDian(kCard, c.skill, playerId), c.dot);
  }
  levelAndRebirths(7, 0);
  EXPECT_FALSE(cardjinengShouldHasHongDian(kCard, 4, playerId)) << "closed below level 8";
}

// The lower of two caps holds. Under a hero at 60, grade 3 already stops the piece at 40; from
// grade 20 the grade no longer limits it, so 59 may still go to 60.
TEST_F(HeroRedDotsTest, EquipmentEnhancementCappedByGradeAndHeroLevel) {
  levelAndRebirths(60, 0);
  hero(kCard, "level=60");
  struct Case {
    const char* what;
    int level, grade;
    bool dot;
  };
  const Case cases[] = {
      {"grade 3 caps at 40", 40, 3, false},
      {"one below the grade cap", 39, 3, true},
      {"from grade 20 only the hero's level caps", 59, 20, true},
      {"at the hero's level", 60, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    equipment(kCard, 1, c.level, c.grade);
    EXPECT_EQ(cardzhuangbeishengjiShouldHasHongDian(kCard, 1, playerId), c.dot);
  }
  equipment(kCard, 1, 39, 3);
  levelAndRebirths(5, 0);
  EXPECT_FALSE(cardzhuangbeishengjiShouldHasHongDian(kCard, 1, playerId)) << "closed below level 6";
}

// Each slot asks for one kind of scroll and one kind of gem, and slots 2 and 4 share the life
// pair. A piece at grade 4 pays by row 5, with material of level 5.
TEST_F(HeroRedDotsTest, EquipmentGradeUpWithTheSlotsScrollAndGem) {
  const CSVHelper& costs = *g_pinjielevelupcostcsvhelper;
  levelAndRebirths(1, 0);  // no gate
  struct Case {
    int slot, scroll, gem;
  };
  const Case slots[] = {{1, ResourceKind::AttackScroll, ResourceKind::AttackGem},
                        {2, ResourceKind::LifeScroll, ResourceKind::LifeGem},
                        {3, ResourceKind::DefenceScroll, ResourceKind::DefenceGem},
                        {4, ResourceKind::LifeScroll, ResourceKind::LifeGem}};
  for (const Case& c : slots) {
    SCOPED_TRACE(c.slot);
    exec(textf("delete from TDddD where %s", mine().c_str()));
    equipment(kCard, c.slot, 0, 4);
    held(c.scroll, costs.getIntDataByIDandTitle(5, "CostJuan"), 5);
    held(c.gem, costs.getIntDataByIDandTitle(5, "CostBao") - 1, 5);
    EXPECT_FALSE(cardzhuangbeishengpinShouldHasHongDian(kCard, c.slot, playerId)) << "a gem short";
    // held() sets the amount and does not add to it: the stock goes from one short to exactly the
    // cost, which is enough.
    held(c.gem, costs.getIntDataByIDandTitle(5, "CostBao"), 5);
    EXPECT_TRUE(cardzhuangbeishengpinShouldHasHongDian(kCard, c.slot, playerId));
    EXPECT_TRUE(cardzhuangbeiShouldHasHongDian(kCard, c.slot, playerId));
    // The full count of scrolls moves from level 5 to level 4 while the gems stay as they are:
    // amounts are not pooled over levels.
    held(c.scroll, costs.getIntDataByIDandTitle(5, "CostJuan"), 4);
    held(c.scroll, 0, 5);
    EXPECT_FALSE(cardzhuangbeishengpinShouldHasHongDian(kCard, c.slot, playerId)) << "scrolls of another grade";
  }
  equipment(kCard, 1, 0, 20);
  held(ResourceKind::AttackScroll, 100000, 21);
  held(ResourceKind::AttackGem, 100000, 21);
  EXPECT_FALSE(cardzhuangbeishengpinShouldHasHongDian(kCard, 1, playerId)) << "grade 20 is the top";
}

// Both kinds follow the same rules, so one body runs for each through function pointers. The
// pointers that take a hero depend on what it wears; the two that take the player alone look at
// free items.
TEST_F(HeroRedDotsTest, ArtifactsAndManualsFreeOnesStarsAndSynthesis) {
  struct Kind {
    int type;
    bool (*whole)(int, int);
    bool (*empty)(int);
    bool (*stars)(int, int);
    bool (*synthesis)(int);
    const char* worn;
  };
  const Kind kinds[] = {
      {ResourceKind::Artifact, cardshenqiShouldHasHongDian, cardshenqiEmptyShouldHasHongDian,
       cardshenqishengxingShouldHasHongDian, cardshenqihechengShouldHasHongDian, "shenqiid"},
      {ResourceKind::Manual, cardmijiShouldHasHongDian, cardmijiEmptyShouldHasHongDian,
       cardmijishengxingShouldHasHongDian, cardmijihechengShouldHasHongDian, "mijiid"},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.worn);
    exec("delete from TShenQiMiJi");
    EXPECT_FALSE(k.whole(kCard, playerId)) << "none at all";
    const int worn = item(k.type, 10);
    hero(kCard, textf("%s=%i", k.worn, worn));
    EXPECT_FALSE(k.whole(kCard, playerId)) << "the one held is worn";
    // This row stays to the end of the pass: if it counted, the four free items of the last check
    // would be five.
    item(k.type, 1, playerId + 1);
    EXPECT_FALSE(k.whole(kCard, playerId)) << "another player's free item does not count";
    item(k.type, 1);
    EXPECT_TRUE(k.empty(playerId));
    EXPECT_TRUE(k.stars(kCard, playerId));
    EXPECT_TRUE(k.whole(kCard, playerId));
    EXPECT_FALSE(k.synthesis(playerId));
    exec(textf("update TShenQiMiJi set level=50 where id=%i", worn));
    EXPECT_FALSE(k.stars(kCard, playerId)) << "50 stars is the top";
    hero(kCard, textf("%s=0", k.worn));
    EXPECT_TRUE(k.stars(kCard, playerId)) << "nothing worn reads as 0 stars";
    // The loose item, the one just taken off and these three make five, which lights synthesis;
    // wearing one again leaves four, which does not.
    for (int i = 0; i < 3; ++i) item(k.type, 1);
    EXPECT_TRUE(k.synthesis(playerId)) << "the worn one freed: five free";
    hero(kCard, textf("%s=%i", k.worn, worn));
    EXPECT_FALSE(k.synthesis(playerId)) << "four free";
  }
}

// A fortune's dot needs a spare one, held in no slot, and a use for it: an open empty slot or a
// worn fortune below 10.
TEST_F(HeroRedDotsTest, FortuneSlotsByTheirGatesAndSpareFortunes) {
  EXPECT_FALSE(cardqiyuanshengjiShouldHasHongDian(kCard, playerId));
  const int spare = fortune(3);
  EXPECT_TRUE(cardqiyuanshengjiShouldHasHongDian(kCard, playerId));
  struct Case {
    int level, slot;
    bool dot;
  };
  // Gates are tried one level below and at their level: slot 1 opens at 60, slot 3 at 70, slot 8
  // at 120. Slot 9 is past the eight slots and has no gate, so the spare fortune alone lights it
  // at level 1.
  for (const Case& c : {Case{59, 1, false}, Case{60, 1, true}, Case{69, 3, false}, Case{70, 3, true},
                        Case{119, 8, false}, Case{120, 8, true}, Case{1, 9, true}}) {
    SCOPED_TRACE(textf("level %i slot %i", c.level, c.slot));
    levelAndRebirths(c.level, 0);
    EXPECT_EQ(cardqiyuanaddShouldHasHongDian(kCard, playerId, c.slot), c.dot);
  }
  // Every slot filled with a fortune at 10: nothing to raise, even with a spare one.
  std::string fill;
  int second = 0;
  for (int slot = 1; slot <= 8; ++slot) {
    const int id = fortune(10);
    if (slot == 2) second = id;
    fill += textf("%sqiyuan%i=%i", slot > 1 ? "," : "", slot, id);
  }
  hero(kCard, fill);
  levelAndRebirths(200, 0);
  EXPECT_FALSE(cardqiyuanShouldHasHongDian(kCard, playerId)) << "the spare one: no slot to fill or raise";
  exec(textf("update TQiYuan set level=9 where id=%i", second));
  EXPECT_TRUE(cardqiyuanShouldHasHongDian(kCard, playerId)) << "a fortune below 10 and a spare one to feed it";
  exec(textf("update TQiYuan set level=10 where id=%i", second));
  hero(kCard, "qiyuan2=0");
  EXPECT_TRUE(cardqiyuanShouldHasHongDian(kCard, playerId)) << "an empty open slot and a spare fortune";
  hero(kCard, textf("qiyuan2=%i", spare));
  // Emptying slot 2 made its old fortune spare, so it has to go; otherwise it could feed the one
  // of level 3 now worn there.
  exec(textf("delete from TQiYuan where id=%i", second));
  EXPECT_FALSE(cardqiyuanShouldHasHongDian(kCard, playerId)) << "the spare one now held: none spare";
}

// The high level, the rebirth, the loose fortune and the loose artifact open as much as they can,
// so the dots stay out for want of the hero's and equipment rows.
TEST_F(HeroRedDotsTest, ACardWithoutItsRowsShowsNoDot) {
  levelAndRebirths(200, 1);
  fortune(1);
  item(ResourceKind::Artifact, 1);
  exec(textf("delete from TBbbB where %s and cardid=%i", mine().c_str(), kCard));
  exec(textf("delete from TFffF where %s and cardid=%i", mine().c_str(), kCard));
  EXPECT_FALSE(cardShouldHasHongDian(kCard, playerId));
  EXPECT_FALSE(cardshengjiShouldHasHongDian(kCard, playerId));
  EXPECT_FALSE(cardjinengShouldHasHongDian(kCard, 1, playerId));
  EXPECT_FALSE(cardzhuangbeishengjiShouldHasHongDian(kCard, 1, playerId));
  EXPECT_FALSE(cardzhuangbeishengpinShouldHasHongDian(kCard, 1, playerId));
  // A hero with its row but no equipment row for the slot.
  player().card(4, 1);
  hero(4, "level=100,starlevel=1,star1level=100");
  exec(textf("delete from TFffF where %s and cardid=4 and type=2", mine().c_str()));
  EXPECT_FALSE(cardzhuangbeishengjiShouldHasHongDian(4, 2, playerId));
  EXPECT_TRUE(cardzhuangbeishengjiShouldHasHongDian(4, 1, playerId));
}

// Starts from a hero with nothing to do: its level, skills 1 and 2 and the four pieces are all at
// 10, skill 3 is locked at 2 stars, and star-ups are closed below level 11. Then one thing is
// changed at a time and put back before the next, so each dot has a single cause.
TEST_F(HeroRedDotsTest, TheWholeHeroTakesAnyPiece) {
  levelAndRebirths(10, 0);
  hero(kCard, "level=10,starlevel=2,star1level=10,star2level=10,star3level=0");
  for (int slot = 1; slot <= 4; ++slot) equipment(kCard, slot, 10, 0);
  EXPECT_FALSE(cardShouldHasHongDian(kCard, playerId));
  hero(kCard, "star2level=9");
  EXPECT_TRUE(cardShouldHasHongDian(kCard, playerId)) << "a skill";
  hero(kCard, "star2level=10");
  equipment(kCard, 4, 9, 0);
  EXPECT_TRUE(cardShouldHasHongDian(kCard, playerId)) << "an equipment slot";
  equipment(kCard, 4, 10, 0);
  item(ResourceKind::Manual, 1);
  EXPECT_TRUE(cardShouldHasHongDian(kCard, playerId)) << "a free manual";
}


// A player whose heroes differ in every column a dot reads: levels, grades,
// stars, skills, fragments, pieces (some missing, some twice), worn items
// and fortunes at and below their tops (some of another player, some gone),
// a second row of a few heroes and a held stock of each kind.
class VariedHeroesTest : public reddottest::RedDotFixture {
 protected:
  int roll(int below) { return static_cast<int>(_random() % static_cast<unsigned>(below)); }
  // Nothing is cleared between seeds: items and fortunes of earlier passes stay in their tables
  // and become loose once the heroes' columns name new ones.
  void vary(unsigned seed) {
    _random.seed(seed);
    DataBaseHelper::ScopedTransaction tx;  // one write of the whole state
    // Levels 60 to 129 run across the fortune gates, so some slots are open and others shut; about
    // one player in three is reborn.
    levelAndRebirths(60 + roll(70), roll(3) == 0 ? 1 : 0);
    const int cards = g_cardfactorcsvhelper->getRowLength() - 1;
    for (int card = 1; card <= cards; ++card) {
      // The ranges reach past the limits: hero levels go to 130 over a player of at most 129, and
      // grades to 21 over a top of 20.
      std::string set = textf("level=%i,pinjie=%i,starlevel=%i,suipian=%i", 1 + roll(130), roll(22), roll(8),
                              roll(300));
      for (int n = 1; n <= 7; ++n) set += textf(",star%ilevel=%i", n, roll(130));
      const int wornStars[] = {0, 50, roll(50)};
      set += textf(",shenqiid=%i", roll(3) ? item(ResourceKind::Artifact, wornStars[roll(3)], roll(4) ? 0 : 77) : 0);
      set += textf(",mijiid=%i", roll(4) ? item(ResourceKind::Manual, wornStars[roll(3)]) : roll(2) * 99999);
      for (int slot = 1; slot <= 8; ++slot)
        set += textf(",qiyuan%i=%i", slot, roll(3) ? fortune(roll(2) ? 10 : 1 + roll(10)) : roll(2) * 99999);
      hero(card, set);
      for (int slot = 1; slot <= 4; ++slot) equipment(card, slot, roll(200), roll(21));
      if (roll(6) == 0) exec(textf("delete from TFffF where %s and cardid=%i and type=%i", mine().c_str(), card, 1 + roll(4)));
      // Follows the delete, so the row may fill the gap just made or double a slot; for a doubled
      // slot both ways of reading must settle on the same row.
      if (roll(6) == 0)
        exec(textf("insert into TFffF(playerid,cardid,type,level,pinjie) values(%i,%i,%i,%i,%i)", playerId, card,
                   1 + roll(4), roll(200), roll(21)));
      if (roll(8) == 0)
        exec(textf("insert into TBbbB(playerid,cardid,level,pinjie,starlevel,suipian,osts) values(%i,%i,%i,%i,%i,0,1)",
                   playerId, card, 1 + roll(130), roll(22), roll(8)));
    }
    // Relies on the kinds from GradePill to LifeScroll being consecutive numbers. Level 21 is one
    // past the top grade.
    for (int kind = ResourceKind::GradePill; kind <= ResourceKind::LifeScroll; ++kind)
      for (int level = 0; level <= 21; ++level)
        if (roll(2)) held(kind, roll(400), level);
    held(ResourceKind::UniversalFragment, roll(200));
    for (int n = roll(7); n > 0; --n) item(roll(2) ? ResourceKind::Artifact : ResourceKind::Manual, roll(50));
    if (roll(2)) fortune(roll(10));
    ASSERT_TRUE(tx.commit());
  }

 private:
  std::mt19937 _random;
};

// Compares three ways to the same answers: one HeroDots built for a list of heroes, one built
// without a list for each hero, and the free functions. They have to agree on missing, doubled and
// foreign rows too.
TEST_F(VariedHeroesTest, DotsReadTogetherAnswerAsEachHeroAlone) {
  using reddots::HeroDots;
  const int cards = g_cardfactorcsvhelper->getRowLength() - 1;
  std::vector<int> asked;
  for (int card = 0; card <= cards + 1; ++card) asked.push_back(card);  // 0 and past the roster have no row
  for (unsigned seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(textf("seed %u", seed));
    vary(seed);
    HeroDots together(playerId, asked);
    std::set<int> lit;
    int litCount = 0;
    for (int card : asked) {
      SCOPED_TRACE(textf("card %i", card));
      const bool whole = cardShouldHasHongDian(card, playerId);
      if (whole) lit.insert(card), ++litCount;
      EXPECT_EQ(together.whole(card), whole);
      // New for each card, so nothing fetched for one hero can help another's answer.
      HeroDots alone(playerId);  // this hero read by itself
      EXPECT_EQ(together.levelUp(card), alone.levelUp(card));
      EXPECT_EQ(together.gradeUp(card), alone.gradeUp(card));
      EXPECT_EQ(together.starUp(card), alone.starUp(card));
      for (int n = 1; n <= 7; ++n) EXPECT_EQ(together.skill(card, n), alone.skill(card, n)) << n;
      for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(together.enhancement(card, slot), alone.enhancement(card, slot)) << slot;
        EXPECT_EQ(together.equipmentGradeUp(card, slot), alone.equipmentGradeUp(card, slot)) << slot;
      }
      for (int kind : {ResourceKind::Artifact, ResourceKind::Manual}) {
        EXPECT_EQ(together.item(card, kind), alone.item(card, kind)) << kind;
        EXPECT_EQ(together.itemStarUp(card, kind), alone.itemStarUp(card, kind)) << kind;
      }
      EXPECT_EQ(together.fortunes(card), alone.fortunes(card));
    }
    EXPECT_EQ(cardsWithHongDian(asked, playerId), lit);
    // The players differ: some dots lit, some not.
    EXPECT_GT(litCount, 0);
    EXPECT_LT(litCount, static_cast<int>(asked.size()));
  }
}

}  // namespace
