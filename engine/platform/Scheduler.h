#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class Node;

// Per-frame updates of nodes, and work handed to the frame thread by the
// engine's own background workers (texture loading, HTTP).
class Scheduler {
 public:
  // Calls node->update(dt) every frame while the node is in the running
  // scene, in the order the nodes asked.
  void scheduleUpdate(Node* node);
  void unscheduleUpdate(Node* node);
  bool isScheduled(const Node* node) const;

  // Thread-safe: fn runs on the frame thread at the start of the next frame.
  void performFunctionInFrameThread(std::function<void()> fn);

  // Frame thread only: fn runs once the frame being made (or, between
  // frames, the next one) is drawn and shown, so work a screen's build asks
  // for, such as a write, does not hold that frame back.  Work asked for
  // while such work runs waits for the frame after.
  void performAfterFrameShown(std::function<void()> fn) { _afterShown.push_back(std::move(fn)); }
  // Runs the work waiting for the frame just shown (the director, after
  // drawing).
  void runAfterFrameShown();

  // One frame: queued functions first, then the updates.
  void update(float dt);
  void removeAll();

 private:
  std::vector<Node*> _updates;  // null = unscheduled while updating
  bool _updating = false;
  std::mutex _queueMutex;
  std::vector<std::function<void()>> _queue;
  std::vector<std::function<void()>> _afterShown;
};

}  // namespace eng
