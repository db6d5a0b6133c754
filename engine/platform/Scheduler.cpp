/*
 * Runs queued functions and node updates at the start of a frame, and deferred work once it is
 * shown. Only the queue is guarded by the mutex; the other lists belong to the frame thread.
 */
#include "engine/platform/Scheduler.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace eng {

void Scheduler::scheduleUpdate(Node* node) {
  if (!node || isScheduled(node)) return;
  _updates.push_back(node);
}

void Scheduler::unscheduleUpdate(Node* node) {
  auto it = std::find(_updates.begin(), _updates.end(), node);
  if (it == _updates.end()) return;
  // Erasing during the loop would shift later nodes and skip one, so the slot is nulled and
  // removed after the loop.
  if (_updating) *it = nullptr;
  else _updates.erase(it);
}

bool Scheduler::isScheduled(const Node* node) const {
  return std::find(_updates.begin(), _updates.end(), node) != _updates.end();
}

void Scheduler::performFunctionInFrameThread(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(_queueMutex);
  _queue.push_back(std::move(fn));
}

void Scheduler::update(float dt) {
  std::vector<std::function<void()>> queued;
  {
    std::lock_guard<std::mutex> lock(_queueMutex);
    queued.swap(_queue);
  }
  // Run without the lock, so a function may queue another, which waits for the next frame.
  for (auto& fn : queued) fn();

  _updating = true;
  // Nodes added during the loop land beyond n and first update next frame.
  const std::size_t n = _updates.size();
  for (std::size_t i = 0; i < n; ++i) {
    Node* node = _updates[i];
    if (!node || !node->isRunning()) continue;
    RefPtr<Node> keep(node);  // update may remove the node from the scene
    node->update(dt);
  }
  _updating = false;
  _updates.erase(std::remove(_updates.begin(), _updates.end(), nullptr), _updates.end());
}

void Scheduler::runAfterFrameShown() {
  if (_afterShown.empty()) return;
  std::vector<std::function<void()>> due;
  due.swap(_afterShown);
  for (auto& fn : due) fn();
}

void Scheduler::removeAll() {
  _updates.clear();
  _afterShown.clear();
  std::lock_guard<std::mutex> lock(_queueMutex);
  _queue.clear();
}

}  // namespace eng
