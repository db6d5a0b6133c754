#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// Steps every running action once per frame.  Holds a reference on each
// action and on each node that has actions, so a node removed by its own
// action's callback lives until the step returns.  Actions of a node that is
// not in the running scene wait (paused) until it enters.
class ActionManager {
 public:
  ActionManager();
  ~ActionManager();

  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeAllActionsFromTarget(Node* target);
  void removeActionByTag(int tag, Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  void removeAllActions();
  std::size_t getTargetCount() const { return _index.size(); }

  // Advances each action that was running when the frame began by dt.
  void update(float dt);

 private:
  struct Entry;
  Entry* find(const Node* target) const;
  void dropEntry(Entry* e);
  void compact();

  std::vector<std::unique_ptr<Entry>> _entries;
  std::unordered_map<const Node*, Entry*> _index;
  bool _updating = false;
  bool _holes = false;
  std::size_t _deadEntries = 0;
};

}  // namespace eng
