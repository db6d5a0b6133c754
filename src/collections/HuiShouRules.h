#pragma once

#include <array>
#include <cstdint>
#include <vector>

// One-click recycling: every unworn artifact or manual of the ticked colours
// becomes silver, sumexp x 100 x colour each, in one unit.
namespace GameDataHelper {

struct RecycleColour {
  int count = 0;
  int64_t value = 0;
  bool ticked = false;
};
struct RecycleView {
  std::array<RecycleColour, 5> colours;  // ItemColour 1..5 at 0..4
  int64_t total = 0;  // of the ticked colours
};
// `type` is 21 (artifacts) or 22 (manuals).
RecycleView getRecycleView(int type, const std::vector<int>& tickedColours, int playerId);
// The worth of one item.
int64_t recycleValue(int64_t sumExp, int colour);

enum class Recycle { Done, SilverFull, NotSaved };
struct RecycleResult {
  RecycleResult() = default;
  RecycleResult(Recycle o) : outcome(o) {}  // a refusal
  Recycle outcome = Recycle::Done;
  int64_t silver = 0;
  int removed = 0;
};
// Deletes the unworn items of the ticked colours and pays what those very
// items are worth; refused when the silver count could not hold it.
RecycleResult recycleItems(int type, const std::vector<int>& tickedColours, int playerId);

}  // namespace GameDataHelper
