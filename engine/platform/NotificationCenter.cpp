/*
 * Keeps one list of observers and calls those whose name matches a posted one, directly within the
 * post. Observers are shared pointers with an alive flag: a post works on its own copy of the
 * matching entries, and removal clears the flag so that a post in progress skips them. That lets
 * callbacks add and remove observers freely.
 */
#include "engine/platform/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace eng {

NotificationCenter* NotificationCenter::getInstance() {
  static NotificationCenter* instance = new NotificationCenter();
  return instance;
}

void NotificationCenter::addObserver(Ref* target, NotificationCallback callback, const std::string& name) {
  add(target, target, std::move(callback), name);
}

void NotificationCenter::addObserver(const void* target, NotificationCallback callback, const std::string& name) {
  add(target, nullptr, std::move(callback), name);
}

void NotificationCenter::add(const void* target, Ref* ref, NotificationCallback callback, const std::string& name) {
  // The first callback stays; to change it, remove the observer and add it again.
  if (hasObserver(target, name)) return;
  auto o = std::make_shared<Observer>();
  o->target = target;
  o->ref = ref;
  o->callback = std::move(callback);
  o->name = name;
  _observers.push_back(std::move(o));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
  auto it = std::find_if(_observers.begin(), _observers.end(),
                         [&](const auto& o) { return o->target == target && o->name == name; });
  // The flag must be cleared before the erase, which invalidates the iterator.
  if (it == _observers.end()) return;
  (*it)->alive = false;
  _observers.erase(it);
}

int NotificationCenter::removeAllObservers(const void* target) {
  int n = 0;
  for (auto& o : _observers)
    if (o->target == target) {
      o->alive = false;
      ++n;
    }
  _observers.erase(std::remove_if(_observers.begin(), _observers.end(), [](const auto& o) { return !o->alive; }),
                   _observers.end());
  return n;
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
  return std::any_of(_observers.begin(), _observers.end(),
                     [&](const auto& o) { return o->target == target && o->name == name; });
}

void NotificationCenter::postNotification(const std::string& name, const Value* object) {
  // Callbacks may change _observers, which would invalidate a loop running over it directly.
  std::vector<std::shared_ptr<Observer>> round;
  for (const auto& o : _observers)
    if (o->name == name) round.push_back(o);
  for (const auto& o : round) {
    if (!o->alive || !o->callback) continue;
    // ref is null for observers added by plain pointer, so their targets must outlive the call by
    // other means.
    RefPtr<Ref> keep(o->ref);
    NotificationCallback cb = o->callback;
    cb(object);
  }
}

void NotificationCenter::removeAll() {
  // Clearing the list alone would not stop a post that already holds these entries.
  for (auto& o : _observers) o->alive = false;
  _observers.clear();
}

}  // namespace eng
