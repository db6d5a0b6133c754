#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace eng {

struct ActionManager::Entry {
  Node* target = nullptr;              // retained while the entry lives
  std::vector<Action*> actions;        // retained; null = removed during an update
  bool paused = false;
  bool dead = false;
  bool hasHoles = false;  // null slots left by removals during an update
  std::size_t live = 0;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
  auto it = _index.find(target);
  return it == _index.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  Entry* e = find(target);
  if (!e) {
    auto owned = std::make_unique<Entry>();
    e = owned.get();
    e->target = target;
    e->paused = paused;
    target->retain();
    _entries.push_back(std::move(owned));
    _index[target] = e;
  }
  action->retain();
  e->actions.push_back(action);
  ++e->live;
  action->startWithTarget(target);
}

void ActionManager::dropEntry(Entry* e) {
  // Unlink first: releasing the node may run its destructor, which asks us
  // about its actions again.
  _index.erase(e->target);
  e->dead = true;
  e->hasHoles = false;
  std::vector<Action*> actions;
  actions.swap(e->actions);
  e->live = 0;
  Node* target = e->target;
  e->target = nullptr;
  ++_deadEntries;
  for (Action* a : actions)
    if (a) {
      a->stop();
      a->release();
    }
  target->release();
  // Dead entries are swept in bulk, so that taking down a big scene (one
  // drop per node) stays linear.
  if (!_updating && _deadEntries > 16 && _deadEntries * 2 > _entries.size()) compact();
}

void ActionManager::compact() {
  _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->dead; }),
                 _entries.end());
  _deadEntries = 0;
}

void ActionManager::removeAction(Action* action) {
  if (!action || !action->getTarget()) return;
  Entry* e = find(action->getTarget());
  if (!e) return;
  auto it = std::find(e->actions.begin(), e->actions.end(), action);
  if (it == e->actions.end()) return;
  if (_updating) {
    // The update walks this list by index: leave a hole, filled in after.
    *it = nullptr;
    e->hasHoles = true;
    _holes = true;
  } else {
    e->actions.erase(it);
  }
  --e->live;
  action->stop();
  action->release();
  if (e->live == 0) dropEntry(e);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  if (Entry* e = find(target)) dropEntry(e);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (Entry* e = find(target))
    for (Action* a : e->actions)
      if (a && a->getTag() == tag) return a;
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  Entry* e = find(target);
  return e ? e->live : 0;
}

void ActionManager::pauseTarget(Node* target) {
  if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::removeAllActions() {
  // One compaction at the end, not one per node.
  const bool wasUpdating = _updating;
  _updating = true;
  while (!_index.empty()) dropEntry(_index.begin()->second);
  _updating = wasUpdating;
  if (!_updating) compact();
}

void ActionManager::update(float dt) {
  _updating = true;
  // Only what was there when the frame began is stepped: an action started
  // by a callback waits for the next frame.
  const std::size_t entryCount = _entries.size();
  for (std::size_t i = 0; i < entryCount; ++i) {
    Entry* e = _entries[i].get();
    if (e->dead || e->paused) continue;
    // A callback may drop the node's last owner (its parent, or this entry
    // by stopping the actions); it must outlive the callback all the same.
    RefPtr<Node> keep(e->target);
    const std::size_t actionCount = e->actions.size();
    for (std::size_t j = 0; j < actionCount && !e->dead && !e->paused; ++j) {
      Action* a = e->actions[j];
      if (!a) continue;
      a->retain();
      a->step(dt);
      // Still ours (no callback stopped it) and finished: retire it.
      if (!e->dead && j < e->actions.size() && e->actions[j] == a && a->isDone()) removeAction(a);
      a->release();
    }
  }
  _updating = false;
  if (_holes) {
    _holes = false;
    for (auto& e : _entries)
      if (e->hasHoles) {
        e->hasHoles = false;
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
      }
  }
  if (_deadEntries > 0) compact();
}

}  // namespace eng
