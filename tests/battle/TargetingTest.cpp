#include <gtest/gtest.h>

#include "tests/battle/BattleFixtures.h"

namespace battle {
namespace {
using test::side;
using test::UnitSpec;

// A model whose enemy side stands at the given positions (each with hp) and
// whose player side likewise.
struct Field {
  SkillBook book;
  BattleModel model{book, {}};
  Field(std::initializer_list<int> mine, std::initializer_list<int> enemies) {
    SideSetup m, e;
    for (int p : mine) m.units[static_cast<size_t>(p - 1)] = test::makeUnit({});
    for (int p : enemies) e.units[static_cast<size_t>(p - 1)] = test::makeUnit({});
    model.setUpSide(true, m);
    model.setUpSide(false, e);
  }
};

TEST(NormalTarget, ColumnFirstFrontToBackThenTheNextColumns) {
  struct Case {
    std::vector<int> enemies;
    int actor;
    int expected;
  };
  const Case cases[] = {
      {{7, 2}, 1, 7},          // rear of own column before another column's front
      {{2, 5, 8}, 3, 2},       // columns 2 and 0 empty: the last column of the order
      {{9}, 1, 9}, {{9}, 5, 9}, {{9}, 8, 9},  // one opponent: everyone aims at it
      {{1, 3}, 2, 3},          // column 1 wraps to column 2 before 0
      {{}, 1, 0},              // nobody left
  };
  for (const auto& c : cases) {
    Field f({1, 2, 3, 4, 5, 6, 7, 8, 9}, {});
    SideSetup e;
    for (int p : c.enemies) e.units[static_cast<size_t>(p - 1)] = test::makeUnit({});
    f.model.setUpSide(false, e);
    EXPECT_EQ(f.model.getActTargetPos(c.actor, true), c.expected) << "actor " << c.actor;
  }
  Field f({1}, {1});
  EXPECT_EQ(f.model.getActTargetPos(0, true), 0);
  EXPECT_EQ(f.model.getActTargetPos(10, true), 0);
  EXPECT_EQ(f.model.getActTargetPos(1, false), 1);  // same rule for the enemy side
}

TEST(SkillTargets, ListsByKind) {
  struct Case {
    int kind, actor, aimed;
    std::vector<int> expected;
  };
  // Player units at 2, 5, 7; enemies at 2, 4, 5, 6, 8 with 6 fallen.
  const Case cases[] = {
      {1, 5, 5, {5}},       {1, 5, 6, {}},       {2, 1, 1, {2, 4, 5, 8}},
      {3, 1, 5, {2, 5, 8}}, {3, 1, 9, {}},       {4, 1, 6, {4, 5}},
      {5, 5, 1, {5}},       {5, 1, 1, {}},       {6, 9, 9, {2, 5, 7}},
      {7, 8, 1, {2, 5}},    {8, 7, 1, {7}},      {11, 1, 1, {2}},
      {12, 1, 1, {4, 5}},   {13, 1, 1, {8}},     {0, 1, 1, {}},
      {14, 1, 1, {}},
  };
  for (const auto& c : cases) {
    Field f({2, 5, 7}, {2, 4, 5, 6, 8});
    f.model.set(6, false, UnitKey::hp, 0);
    EXPECT_EQ(f.model.getJiNengTargetVector(c.actor, c.aimed, c.kind, true), c.expected) << "kind " << c.kind;
  }
}

TEST(SkillTargets, LowestShareAndLowestRageAlwaysGiveOneEntry) {
  Field f({1, 2, 3, 5, 7, 8}, {1});
  // Every unit full: the highest living position.
  EXPECT_EQ(f.model.getJiNengTargetVector(1, 1, 9, true), std::vector<int>{8});
  f.model.set(2, true, UnitKey::hp, 2500);
  f.model.set(7, true, UnitKey::hp, 2500);
  EXPECT_EQ(f.model.getJiNengTargetVector(1, 1, 9, true), std::vector<int>{7});
  // Rage 0, 40, 40, 100 at 1, 3, 5, 8: the first of the least rage above 0.
  f.model.set(3, true, UnitKey::nuqi, 40);
  f.model.set(5, true, UnitKey::nuqi, 40);
  f.model.set(8, true, UnitKey::nuqi, 100);
  EXPECT_EQ(f.model.getJiNengTargetVector(1, 1, 10, true), std::vector<int>{3});
  Field none({1, 2}, {1});
  EXPECT_EQ(none.model.getJiNengTargetVector(1, 1, 10, true), std::vector<int>{0});
  none.model.set(1, true, UnitKey::hp, 0);
  none.model.set(2, true, UnitKey::hp, 0);
  EXPECT_EQ(none.model.getJiNengTargetVector(1, 1, 9, true), std::vector<int>{0});
}

TEST(UnitRecords, OutOfRangePositionsReadZeroAndAbsorbWrites) {
  Field f({1}, {1});
  f.model.setMapKeyValueForTargetPos(0, false, "hp", 99);
  f.model.setMapKeyValueForTargetPos(10, false, "hp", 99);
  EXPECT_EQ(f.model.getMapKeyValueForTargetPos(0, false, "hp"), 0);
  EXPECT_EQ(f.model.getMapKeyValueForTargetPos(10, false, "hp"), 0);
  EXPECT_EQ(f.model.getMapKeyValueForTargetPos(1, false, "mijiitemid"), 0);
  EXPECT_EQ(f.model.getMapKeyValueForTargetPos(1, false, "nosuchkey"), 0);
  f.model.setMapKeyValueForTargetPos(1, false, "nosuchkey", 7);
  EXPECT_EQ(f.model.getMapKeyValueForTargetPos(1, false, "nosuchkey"), 7);
  EXPECT_EQ(f.model.getMapKeyValueForTargetPos(1, false, "hp"), 5000);
}

}  // namespace
}  // namespace battle
