#include "src/battle/StepQueue.h"

#include <algorithm>

namespace battle {

void StepQueue::dropTakenReady() {
  // Steps keep being added while others wait: drop the taken front now
  // and then, so the list does not grow for ever.
  ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(head_));
  head_ = 0;
}

bool StepQueue::popDue(double until, Step& out, uint64_t heldFrom) {
  if (readyFirst()) {
    if (ready_[head_].seq >= heldFrom || ready_[head_].due > until) return false;
    takeReady(out);
    return true;
  }
  if (timed_.empty() || timed_.back().due > until) return false;
  takeTimed(out);
  return true;
}

void StepQueue::stopLayerSteps() {
  auto onLayer = [](const Entry& e) { return e.step.onLayer; };
  timed_.erase(std::remove_if(timed_.begin(), timed_.end(), onLayer), timed_.end());
  ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(head_));
  ready_.erase(std::remove_if(ready_.begin(), ready_.end(), onLayer), ready_.end());
  head_ = 0;
}

}  // namespace battle
