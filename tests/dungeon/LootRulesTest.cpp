#include "src/dungeon/LootRules.h"

#include <gtest/gtest.h>

using namespace dungeon;

namespace {

std::string tags(const std::vector<LootIcon>& icons) {
  std::string s;
  for (const LootIcon& i : icons) s += (s.empty() ? "" : " ") + std::to_string(i.kind) + ":" + std::to_string(i.tag);
  return s;
}

}  // namespace

TEST(LootRulesTest, AnEntryBecomesItsIcons) {
  struct Case {
    int kind, value, coins;
    const char* icons;
  };
  const Case cases[] = {
      {kIconSilver, 1000, 3, "1:200 1:300 1:500"},
      {kIconSilver, 1000, 4, "1:100 1:200 1:300 1:400"},
      {kIconSilver, 1000, 5, "1:100 1:150 1:200 1:250 1:300"},
      {kIconSilver, 7, 3, "1:1 1:2 1:3"},  // each share truncated
      {kIconSilver, -1000, 3, "1:200 1:300 1:500"},
      {kIconYuanbao, 10, 3, "2:10"},
      {kIconExp, -35, 3, "3:35"},
      {kIconHeroFragment, 52, 3, "4:52"},
      {kIconArtifact, 3, 3, "5:3"},
      {kIconManual, 2, 3, "6:2"},
      {7, 5, 3, ""},
      {0, 5, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " of " << c.value);
    EXPECT_EQ(tags(lootIcons(c.kind, c.value, c.coins)), c.icons);
  }
}

TEST(LootRulesTest, AnEntryIsQueuedAsItsAmountOrItsId) {
  const std::vector<BonusEntry> fight = {
      {{"type", kLootSilver}, {"id", 0}, {"count", 1000}},
      {{"type", kLootPlayerExp}, {"id", 0}, {"count", 40}},
      {{"type", kLootYuanbao}, {"id", 0}, {"count", 10}},
      {{"type", kLootManual}, {"id", 4}, {"count", 1}},
      {{"type", kLootHeroFragment}, {"id", 52}, {"count", 1}},
      {{"type", kLootArtifact}, {"id", 2}, {"count", 1}},
      {{"type", 9}, {"id", 2}, {"count", 1}},
  };
  std::vector<LootIcon> queued;
  for (const BonusEntry& e : fight) queued.push_back(lootEntryIcon(e));
  EXPECT_EQ(tags(queued), "1:1000 3:40 2:10 6:4 4:52 5:2 0:2");
}

TEST(LootRulesTest, ABurstLaysItsIconsOutInRowsOfThree) {
  const MapPoint o{500, 400};
  auto still = [] { return 5; };  // no spread
  struct Case {
    int count, k;
    float x, y;
  };
  const Case cases[] = {
      {1, 0, 500, 400},  // a single icon falls back on its origin
      {2, 0, 380, 400}, {2, 1, 500, 400},
      {7, 0, 380, 460}, {7, 2, 620, 460}, {7, 3, 380, 400}, {7, 5, 620, 400}, {7, 6, 380, 340},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.k << " of " << c.count);
    const MapPoint p = burstLanding(o, c.k, c.count, still);
    EXPECT_FLOAT_EQ(p.x, c.x);
    EXPECT_FLOAT_EQ(p.y, c.y);
  }
  // The spread: x draws first, 6 points a step; y 3 points a step.
  int draws[] = {9, 0};
  int next = 0;
  const MapPoint p = burstLanding(o, 0, 3, [&] { return draws[next++]; });
  EXPECT_FLOAT_EQ(p.x, 380 + 24);
  EXPECT_FLOAT_EQ(p.y, 460 - 15);
}

TEST(LootRulesTest, LabelsOfOneBurstEndStackedWithTheFirstArrivalOnTop) {
  // Five icons: the first to arrive finds all five on their way.
  EXPECT_FLOAT_EQ(labelRise(5), 240);
  EXPECT_FLOAT_EQ(labelRise(1), 80);
  // The arrivals come 0.2 s apart, so every rise ends at the same moment.
  for (int k = 1; k <= 5; ++k) {
    const float arrival = burstWait(5 - k);  // the icon that finds k left left the burst at 5 - k
    EXPECT_NEAR(arrival + labelRiseSeconds(k), burstWait(4) + labelRiseSeconds(1), 1e-5);
  }
}
