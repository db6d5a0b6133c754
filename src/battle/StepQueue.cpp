#include "src/battle/StepQueue.h"

#include <algorithm>

namespace battle {

Step& StepQueue::add(double delay) {
  const uint64_t seq = nextSeq_++;
  if (!(delay > 0)) {
    ready_.push_back({now_, seq, Step{}});
    return ready_.back().step;
  }
  const double due = now_ + delay;
  // Steps due no later than this one were scheduled before it and run
  // first: it goes in front of them.
  auto at = timed_.end();
  while (at != timed_.begin() && (at - 1)->due <= due) --at;
  return timed_.insert(at, {due, seq, Step{}})->step;
}

void StepQueue::takeReady(Step& out) {
  out = ready_[head_].step;
  advanceTo(ready_[head_].due);
  if (++head_ == ready_.size()) {
    ready_.clear();
    head_ = 0;
  } else if (head_ >= 64 && head_ * 2 >= ready_.size()) {
    // Steps keep being added while others wait: drop the taken front now
    // and then, so the list does not grow for ever.
    ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }
}

bool StepQueue::popDue(double until, Step& out, uint64_t heldFrom) {
  if (readyFirst()) {
    if (ready_[head_].seq >= heldFrom || ready_[head_].due > until) return false;
    takeReady(out);
    return true;
  }
  if (timed_.empty() || timed_.back().due > until) return false;
  out = timed_.back().step;
  advanceTo(timed_.back().due);
  timed_.pop_back();
  return true;
}

bool StepQueue::popNext(Step& out) {
  if (readyFirst()) {
    takeReady(out);
    return true;
  }
  if (timed_.empty()) return false;
  return popDue(timed_.back().due, out);
}

void StepQueue::stopLayerSteps() {
  auto onLayer = [](const Entry& e) { return e.step.onLayer; };
  timed_.erase(std::remove_if(timed_.begin(), timed_.end(), onLayer), timed_.end());
  ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(head_));
  ready_.erase(std::remove_if(ready_.begin(), ready_.end(), onLayer), ready_.end());
  head_ = 0;
}

}  // namespace battle
