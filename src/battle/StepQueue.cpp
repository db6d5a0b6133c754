#include "src/battle/StepQueue.h"

#include <algorithm>

namespace battle {

namespace {
// Min-heap order: earlier due first, then earlier scheduling.
struct Later {
  bool operator()(const Step& x, const Step& y) const {
    if (x.due != y.due) return x.due > y.due;
    return x.seq > y.seq;
  }
};
}  // namespace

void StepQueue::schedule(double delay, Step step) {
  step.due = now_ + (delay > 0 ? delay : 0);
  step.seq = nextSeq_++;
  heap_.push_back(step);
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

bool StepQueue::popDue(double until, Step& out) {
  if (heap_.empty() || heap_.front().due > until) return false;
  std::pop_heap(heap_.begin(), heap_.end(), Later{});
  out = heap_.back();
  heap_.pop_back();
  advanceTo(out.due);
  return true;
}

bool StepQueue::popNext(Step& out) {
  if (heap_.empty()) return false;
  return popDue(heap_.front().due, out);
}

void StepQueue::stopLayerSteps() {
  heap_.erase(std::remove_if(heap_.begin(), heap_.end(), [](const Step& s) { return s.onLayer; }), heap_.end());
  std::make_heap(heap_.begin(), heap_.end(), Later{});
}

}  // namespace battle
