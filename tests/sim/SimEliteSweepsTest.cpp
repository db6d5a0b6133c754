#include <gtest/gtest.h>

#include <string>

#include "src/sim/PlayerSimulator.h"
#include "src/sim/SimEliteSweeps.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/heroes/EquipmentRules.h"
#include "src/rules/GameDataHelper.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayerBuilder.h"

namespace sim {
namespace {

using EliteSweepLevels = support::GameTest;
using SweepingPlayer = support::GameTest;

constexpr int kHero = 17;
constexpr int kLastMainLevel = 750;

// Elite levels 1-10 and main-line levels 1-20 won with three stars, elite
// level 11 with two.
void wonLevels(support::PlayerBuilder player, int playerId) {
  for (int level = 1; level <= 10; ++level) GameDataHelper::fubenWinOneBattle(level, 3, LevelType::Elite, playerId);
  GameDataHelper::fubenWinOneBattle(11, 2, LevelType::Elite, playerId);
  for (int level = 1; level <= 20; ++level) GameDataHelper::fubenWinOneBattle(level, 3, LevelType::MainLine, playerId);
  player.set("lastpassleveljingying", "11").set("lastpastlevel", "20");
}

// The levels swept are those whose drops the next grade lacks: the scrolls
// and gems of the grade each piece rises to, all four pieces' needs
// together, and nothing once they are held.
TEST_F(EliteSweepLevels, DropWhatTheNextEquipmentGradeLacks) {
  player().card(kHero).field(kHero, 1);
  wonLevels(player(), playerId);
  // At grade 0 every piece needs first-grade scrolls (elite 1-4) and gems
  // (main line 1-15): the highest of each band.
  EXPECT_EQ(eliteLevelForScrolls(1, playerId), 4);
  EXPECT_EQ(mainLevelForGems(1, playerId), 15);
  // The weapon's, the clothes' and the two life pieces' needs, less one:
  // still lacking.
  player()
      .grant(ResourceKind::AttackScroll, 2, 1)
      .grant(ResourceKind::DefenceScroll, 2, 1)
      .grant(ResourceKind::LifeScroll, 3, 1);
  EXPECT_EQ(eliteLevelForScrolls(1, playerId), 4);
  player().grant(ResourceKind::LifeScroll, 1, 1);
  EXPECT_EQ(eliteLevelForScrolls(1, playerId), 0);
  player()
      .grant(ResourceKind::AttackGem, 2, 1)
      .grant(ResourceKind::DefenceGem, 2, 1)
      .grant(ResourceKind::LifeGem, 4, 1)
      .grant(ResourceKind::Silver, 10000);
  EXPECT_EQ(mainLevelForGems(1, playerId), 0);
  // The weapon graded through the equipment screen's rule: it needs
  // second-grade scrolls next, which drop on elite levels 5-8.
  ASSERT_EQ(GameDataHelper::gradeEquipment(kHero, 1, playerId), GameDataHelper::EquipmentGradeUp::Raised);
  ASSERT_EQ(GameDataHelper::getEquipmentPiece(kHero, 1, playerId).grade, 1);
  EXPECT_EQ(eliteLevelForScrolls(1, playerId), 8);
  EXPECT_EQ(mainLevelForGems(1, playerId), 20);
}

TEST_F(EliteSweepLevels, NoneWhileNoLevelOfTheBandHasThreeStars) {
  player().card(kHero).field(kHero, 1);
  GameDataHelper::fubenWinOneBattle(1, 2, LevelType::Elite, playerId);
  GameDataHelper::fubenWinOneBattle(2, 1, LevelType::Elite, playerId);
  player().set("lastpassleveljingying", "2");
  EXPECT_EQ(eliteLevelForScrolls(1, playerId), 0);
  EXPECT_EQ(mainLevelForGems(1, playerId), 0);
}

// Every graded good held, at every item level, is a count of zero or more.
void expectNoNegativeMaterials(int playerId, int days) {
  for (int kind = ResourceKind::AttackGem; kind <= ResourceKind::LifeScroll; ++kind) {
    const auto rows = DataBaseHelper::getTableColumnsNumbers(
        GameSchema::kInventory, "level,count", core::textf("playerid=%i and itemid=%i", playerId, kind));
    for (const auto& row : rows) EXPECT_GE(row[1], 0) << "kind " << kind << " level " << row[0] << " after " << days;
  }
}

// A short seeded run: the player sweeps elite levels for scrolls and grades
// its equipment with what it earned, and the sweeps take only the stamina
// the day's first clears left.
TEST_F(SweepingPlayer, GradesEquipmentWithTheScrollsItSweptAfterItsFirstClears) {
  for (const int days : {3, 8}) {
    freshState();
    SimOptions o;
    o.days = days;
    o.seed = 1;
    const SimReport r = runPlayerSimulator(playerId, o);
    const std::string table = r.text();
    ASSERT_EQ(r.days.size(), static_cast<size_t>(days));
    int swept = 0;
    for (const SimDay& d : r.days) {
      swept += d.modes.eliteSweeps;
      if (d.modes.eliteSweeps == 0) continue;
      // The day's first clears stopped on losses (or at the line's end),
      // never for stamina the sweeps then spent.
      EXPECT_NE(d.stuck, "out of stamina") << "day " << d.day << "\n" << table;
      EXPECT_TRUE(d.mainLevel == kLastMainLevel || d.fights - d.wins >= o.triesPerDay)
          << "day " << d.day << "\n"
          << table;
    }
    EXPECT_GT(swept, 0) << table;
    EXPECT_GT(r.days.back().development.equipmentGrade, 0) << table;
    // The grades rise with the days, never past the top.
    if (days > 3) {
      EXPECT_GT(r.days.back().development.equipmentGrade, r.days[2].development.equipmentGrade) << table;
    }
    for (int id : GameDataHelper::getZhenRongCardIds(1, playerId)) {
      for (int slot = 1; id > 0 && slot <= GameDataHelper::kEquipmentSlots; ++slot)
        EXPECT_LE(GameDataHelper::getEquipmentPiece(id, slot, playerId).grade, 20);
    }
    expectNoNegativeMaterials(playerId, days);
  }
}

}  // namespace
}  // namespace sim
