// Every subsystem's reward records reach the pop-up with the count in the
// count field and the level in the level field, so it draws the fortune, the
// pill level and the amount that were granted.
#include <gtest/gtest.h>

#include <functional>

#include "src/campaign/CampaignGrants.h"
#include "src/core/GameKinds.h"
#include "src/draws/RewardRecord.h"
#include "src/events/EventCells.h"
#include "src/trials/TrialReward.h"
#include "src/ui/BonusRecords.h"

namespace {

using Build = std::function<eng::ValueMapList(int kind, int level, int count)>;

TEST(RewardRecords, EachBuilderPutsLevelAndCountWhereThePopUpReadsThem) {
  const struct {
    const char* name;
    Build build;
  } builders[] = {
      {"trials", [](int k, int l, int c) { return GameDataHelper::rewardRecords({{k, l, c}}); }},
      {"events", [](int k, int l, int c) { return eventcells::records({{k, l, c}}); }},
      {"campaign", [](int k, int l, int c) { return campaign::bonusRecords({{k, l, c}}); }},
      {"draws", [](int k, int l, int c) { return oneRewardRecord(k, l, c); }},
  };
  const struct {
    int kind, level, count;
    const char* name;
    const char* countText;
  } grants[] = {
      {ResourceKind::ExpPill, 4, 3, "四级经验丹", "x3"},
      {ResourceKind::ExpPill, 2, 7, "二级经验丹", "x7"},
      {ResourceKind::Fortune, 12, 2, "", "x2"},  // level: the fortune's id; count: its copies
      {ResourceKind::Yuanbao, 0, 150, "元宝", "x150"},
  };
  for (const auto& b : builders) {
    for (const auto& g : grants) {
      SCOPED_TRACE(std::string(b.name) + " kind " + std::to_string(g.kind));
      const std::vector<ui::BonusShown> shown = ui::bonusShownRecords(b.build(g.kind, g.level, g.count));
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].kind, g.kind);
      EXPECT_EQ(shown[0].level, g.level);
      EXPECT_EQ(shown[0].count, g.count);
      EXPECT_EQ(shown[0].name, g.name);
      EXPECT_EQ(shown[0].countText, g.countText);
    }
  }
}

}  // namespace
