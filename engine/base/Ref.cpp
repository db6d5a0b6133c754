#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

#include "engine/base/Log.h"

namespace eng {

Ref::~Ref() = default;

void Ref::retain() { ++_referenceCount; }

void Ref::release() {
  assert(_referenceCount > 0);
  if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance()->addObject(this);
  return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
  // Never destroyed: whatever is still pooled at exit stays reachable
  // instead of turning into leaks at static teardown.
  static AutoreleasePool* pool = new AutoreleasePool();
  return pool;
}

void AutoreleasePool::addObject(Ref* object) { _objects.push_back(object); }

void AutoreleasePool::clear() {
  if (_clearing) return;
  _clearing = true;
  // A destructor run by a release may autorelease new objects; they land in
  // _objects again and wait for the next drain.
  std::vector<Ref*> drained;
  drained.swap(_objects);
  for (Ref* obj : drained) obj->release();
  _clearing = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace eng
