#include "src/battle/StepQueue.h"

#include <algorithm>

namespace battle {

namespace {
// Min-heap order: earlier due first, then earlier scheduling.
struct Later {
  template <class K>
  bool operator()(const K& x, const K& y) const {
    if (x.due != y.due) return x.due > y.due;
    return x.seq > y.seq;
  }
};
}  // namespace

void StepQueue::schedule(double delay, const Step& step) {
  const double due = now_ + (delay > 0 ? delay : 0);
  const uint64_t seq = nextSeq_++;
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
    pool_[slot] = step;
  } else {
    slot = static_cast<uint32_t>(pool_.size());
    pool_.push_back(step);
  }
  heap_.push_back({due, seq, slot});
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

bool StepQueue::popDue(double until, Step& out) {
  if (heap_.empty() || heap_.front().due > until) return false;
  std::pop_heap(heap_.begin(), heap_.end(), Later{});
  const Key k = heap_.back();
  heap_.pop_back();
  out = pool_[k.slot];
  release(k.slot);
  advanceTo(k.due);
  return true;
}

bool StepQueue::popNext(Step& out) {
  if (heap_.empty()) return false;
  return popDue(heap_.front().due, out);
}

void StepQueue::stopLayerSteps() {
  std::vector<Key> kept;
  kept.reserve(heap_.size());
  for (const Key& k : heap_) {
    if (pool_[k.slot].onLayer) {
      release(k.slot);
    } else {
      kept.push_back(k);
    }
  }
  heap_.swap(kept);
  std::make_heap(heap_.begin(), heap_.end(), Later{});
}

}  // namespace battle
