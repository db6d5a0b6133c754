#include "src/battle/StepQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace battle {
namespace {

// What one queue of everything ordered by (due, scheduling) gives.
struct Reference {
  struct Item {
    double due;
    int seq;
    int id;
    bool onLayer;
  };
  std::vector<Item> items;
  double now = 0;
  int nextSeq = 0;
  void schedule(double delay, int id, bool onLayer) { items.push_back({now + std::max(0.0, delay), nextSeq++, id, onLayer}); }
  int pop() {
    auto it = std::min_element(items.begin(), items.end(), [](const Item& a, const Item& b) {
      return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    const int id = it->id;
    now = std::max(now, it->due);
    items.erase(it);
    return id;
  }
  void stopLayer() {
    items.erase(std::remove_if(items.begin(), items.end(), [](const Item& i) { return i.onLayer; }), items.end());
  }
};

Step stepWithId(int id, bool onLayer = true) {
  Step s;
  s.a = id;
  s.onLayer = onLayer;
  return s;
}

TEST(StepQueue, StepsOfNoDelayAndTimedStepsComeInTheOrderOfOneQueue) {
  // Delays as the battle uses them: none, equal ones, and ones that land
  // on the same time from different starts.
  const double delays[] = {0, 0, 0, 0.25, 0.5, 0.75, 0.45, 0.0075, -1, 0.3};
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    std::mt19937 rng(seed);
    StepQueue q;
    Reference ref;
    int id = 0;
    for (int round = 0; round < 400; ++round) {
      // Each step taken schedules zero to three more, as steps do.
      const int adds = q.empty() ? 2 : static_cast<int>(rng() % 4);
      for (int k = 0; k < adds; ++k) {
        const double d = delays[rng() % std::size(delays)];
        const bool onLayer = rng() % 5 != 0;
        q.schedule(d, stepWithId(++id, onLayer));
        ref.schedule(d, id, onLayer);
      }
      if (round == 200) {
        q.stopLayerSteps();
        ref.stopLayer();
      }
      if (q.empty()) continue;
      ASSERT_EQ(q.size(), ref.items.size());
      const int peeked = q.peek().a;
      Step s;
      ASSERT_TRUE(q.popNext(s));
      const int want = ref.pop();
      ASSERT_EQ(s.a, want) << "seed " << seed << " round " << round;
      EXPECT_EQ(peeked, want);
      EXPECT_DOUBLE_EQ(q.now(), ref.now);
    }
  }
}

TEST(StepQueue, AFrameTakesWhatIsDueAndHoldsBackStepsOfNoDelayItAskedFor) {
  StepQueue q;
  q.schedule(0, stepWithId(1));    // asked before the frame: runs in it
  q.schedule(0.5, stepWithId(2));  // due later than the frame
  const uint64_t frame = q.nextSeq();
  Step s;
  ASSERT_TRUE(q.popDue(0.1, s, frame));
  EXPECT_EQ(s.a, 1);
  q.schedule(0.05, stepWithId(3));  // timed, due inside the frame
  ASSERT_TRUE(q.popDue(0.1, s, frame));
  EXPECT_EQ(s.a, 3);
  EXPECT_DOUBLE_EQ(q.now(), 0.05);
  q.schedule(0, stepWithId(4));  // of no delay, asked during the frame
  EXPECT_FALSE(q.popDue(0.1, s, frame));
  EXPECT_TRUE(q.heldBack(frame));
  EXPECT_DOUBLE_EQ(q.now(), 0.05) << "the clock waits with the held step";
  // The next frame takes it at the time it was asked for.
  const uint64_t next = q.nextSeq();
  EXPECT_FALSE(q.heldBack(next));
  ASSERT_TRUE(q.popDue(0.05 + 0.1, s, next));
  EXPECT_EQ(s.a, 4);
  EXPECT_FALSE(q.popDue(0.15, s, next)) << "step 2 is due at 0.5";
  EXPECT_FALSE(q.heldBack(next));
}

TEST(StepQueue, EndingTheLayersStepsKeepsTheFiguresInOrder) {
  StepQueue q;
  q.schedule(0, stepWithId(1));
  q.schedule(0.3, stepWithId(2, false));
  q.schedule(0, stepWithId(3, false));
  q.schedule(0.1, stepWithId(4));
  q.schedule(0.2, stepWithId(5, false));
  q.stopLayerSteps();
  std::vector<int> order;
  Step s;
  while (q.popNext(s)) order.push_back(s.a);
  EXPECT_EQ(order, (std::vector<int>{3, 5, 2}));
}

}  // namespace
}  // namespace battle
