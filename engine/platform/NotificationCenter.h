#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace eng {

class Ref;

using NotificationCallback = std::function<void(const Value*)>;

// Named, synchronous notifications.  A post calls, in the order they were
// added, the observers registered for the name when the post began: one
// added during the post waits for the next post, one removed during it is
// not called any more.  An observer given as a Ref is kept alive while it
// is being called, so it may remove itself from the scene in its callback.
class NotificationCenter {
 public:
  static NotificationCenter* getInstance();

  // A second registration of the same target for the same name is ignored.
  void addObserver(Ref* target, NotificationCallback callback, const std::string& name);
  void addObserver(const void* target, NotificationCallback callback, const std::string& name);
  void removeObserver(const void* target, const std::string& name);
  // Returns how many were removed.
  int removeAllObservers(const void* target);
  bool hasObserver(const void* target, const std::string& name) const;

  void postNotification(const std::string& name, const Value* object = nullptr);
  void postNotification(const std::string& name, const Value& object) { postNotification(name, &object); }

  void removeAll();

 private:
  struct Observer {
    const void* target;
    Ref* ref;
    NotificationCallback callback;
    std::string name;
    bool alive = true;
  };
  void add(const void* target, Ref* ref, NotificationCallback callback, const std::string& name);
  std::vector<std::shared_ptr<Observer>> _observers;
};

}  // namespace eng
