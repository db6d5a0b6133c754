// The one-time grants the guide's screens make: the guided draw's hero and
// the star chest of guide 3.
#include <gtest/gtest.h>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/rules/GuideRules.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using core::textf;

class GuideGrantsTest : public support::GameTest {
 protected:
  int stock(int item, int level) {
    return DataBaseHelper::getCellIntDataByConditionString(
        "TDddD", "count", textf("playerid=%i and itemid=%i and level=%i", playerId, item, level));
  }
  int stars(int card) {
    return DataBaseHelper::getCellIntDataByConditionString(
        "TBbbB", "starlevel", textf("playerid=%i and cardid=%i", playerId, card));
  }
  int fragments(int card) {
    return DataBaseHelper::getCellIntDataByConditionString("TBbbB", "suipian",
                                                           textf("playerid=%i and cardid=%i", playerId, card));
  }
};

TEST_F(GuideGrantsTest, TheGuidedDrawGivesHeroOneOnce) {
  const int before = fragments(1);
  EXPECT_TRUE(grantGuidedDrawHero(playerId));
  EXPECT_EQ(stars(1), 2);
  EXPECT_TRUE(isGuideFinished(GuideMarker::DrawnHero));
  EXPECT_FALSE(grantGuidedDrawHero(playerId)) << "a second drawing of the step";
  EXPECT_EQ(fragments(1), before) << "no fragments for a hero given twice";
}

TEST_F(GuideGrantsTest, NoGuidedDrawHeroOnceGuideElevenIsFinished) {
  ASSERT_TRUE(markGuideFinished(11));
  EXPECT_FALSE(grantGuidedDrawHero(playerId));
  EXPECT_FALSE(isGuideFinished(GuideMarker::DrawnHero));
}

TEST_F(GuideGrantsTest, AChestPaysItsSilverAndGemAndRecordsItsClaim) {
  // Row 2 of the shipped chest table: 20000 silver and two gems of gem row 2.
  const int silver = stock(ResourceKind::Silver, 0);
  const eng::ValueMapList paid = claimZhuXianBaoXiang(2, playerId);
  ASSERT_EQ(paid.size(), 2u);
  const auto number = [&](size_t i, const char* key) { return std::stoi(paid[i].at(key)); };
  EXPECT_EQ(number(0, "itemid"), ResourceKind::Silver);
  EXPECT_EQ(number(0, "count"), 20000);
  EXPECT_EQ(stock(ResourceKind::Silver, 0), silver + 20000);
  EXPECT_EQ(number(1, "count"), 2);
  EXPECT_EQ(stock(number(1, "itemid"), number(1, "level")), 2);
  EXPECT_TRUE(isZhuXianBaoXiangClaimed(2, playerId));
  EXPECT_FALSE(isZhuXianBaoXiangClaimed(1, playerId));
}

TEST_F(GuideGrantsTest, GuideThreesChestPaysOnlyWhileItHasNoClaimRecord) {
  const int silver = stock(ResourceKind::Silver, 0);
  EXPECT_EQ(claimGuideFirstChest(playerId).size(), 2u);
  EXPECT_EQ(stock(ResourceKind::Silver, 0), silver + 10000);
  EXPECT_TRUE(claimGuideFirstChest(playerId).empty()) << "a restarted guide 3";
  EXPECT_EQ(stock(ResourceKind::Silver, 0), silver + 10000);
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString(
                "TCccC", textf("playerid=%i and level=1 and leveltype=%i", playerId, LevelType::MainLineChest)),
            1);
}

}  // namespace
