#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace eng {

// The one background thread of a service (the texture loader, the HTTP
// worker): runs the jobs queued one after another, in the order queued.  The
// thread starts with the first job; stop() (or the destructor) ends it after
// the job it is running, and jobs still queued then are dropped.
template <class Job>
class WorkerQueue {
 public:
  explicit WorkerQueue(std::function<void(Job&)> run) : _run(std::move(run)) {}
  ~WorkerQueue() { stop(); }
  WorkerQueue(const WorkerQueue&) = delete;
  WorkerQueue& operator=(const WorkerQueue&) = delete;

  void push(Job job) {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _queue.push_back(std::move(job));
      if (!_thread.joinable()) _thread = std::thread([this] { loop(); });
    }
    _wake.notify_one();
  }

  // Jobs queued or running.
  std::size_t pending() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _queue.size() + (_busy ? 1 : 0);
  }

  // Blocks until every job queued so far has run.
  void waitIdle() {
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
  }

  void stop() {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
  }

 private:
  void loop() {
    for (;;) {
      Job job{};
      {
        std::unique_lock<std::mutex> lock(_mutex);
        _busy = false;
        _idle.notify_all();
        _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
        if (_stop) return;
        job = std::move(_queue.front());
        _queue.pop_front();
        _busy = true;
      }
      _run(job);
    }
  }

  std::function<void(Job&)> _run;
  mutable std::mutex _mutex;
  std::condition_variable _wake, _idle;
  std::deque<Job> _queue;
  bool _busy = false, _stop = false;
  std::thread _thread;
};

}  // namespace eng
