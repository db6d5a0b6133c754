#pragma once

#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace eng {

// Intrusive reference count shared by every object of the scene graph.  An
// object starts owned once by its creator; factories hand it to the pool
// (autorelease) so that whoever keeps it (a parent, the Director, an action)
// takes the lasting reference and the pool's one goes at the end of the frame.
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  void release();
  Ref* autorelease();
  unsigned getReferenceCount() const { return _referenceCount; }

 private:
  unsigned _referenceCount = 1;
};

// The one pool, drained by the Director at the end of every frame (and by the
// headless host and tests when they need a clean slate).
class AutoreleasePool {
 public:
  static AutoreleasePool* getInstance();
  void addObject(Ref* object);
  // Releases every pooled object once.  Objects autoreleased while draining
  // stay for the next drain.
  void clear();
  bool contains(const Ref* object) const;
  std::size_t size() const { return _objects.size(); }

 private:
  std::vector<Ref*> _objects;
  bool _clearing = false;
};

// Retaining smart pointer for members: holds one reference for as long as it
// points at the object.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : _p(p) { if (_p) _p->retain(); }  // NOLINT: implicit by design
  RefPtr(const RefPtr& o) : RefPtr(o._p) {}
  RefPtr(RefPtr&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
  ~RefPtr() { if (_p) _p->release(); }
  RefPtr& operator=(T* p) {
    if (p) p->retain();
    if (_p) _p->release();
    _p = p;
    return *this;
  }
  RefPtr& operator=(const RefPtr& o) { return *this = o._p; }
  RefPtr& operator=(RefPtr&& o) noexcept {
    if (this != &o) {
      if (_p) _p->release();
      _p = std::exchange(o._p, nullptr);
    }
    return *this;
  }
  T* get() const { return _p; }
  T* operator->() const { return _p; }
  T& operator*() const { return *_p; }
  explicit operator bool() const { return _p != nullptr; }
  operator T*() const { return _p; }  // NOLINT: reads like a raw pointer
  void reset() { *this = nullptr; }

 private:
  T* _p = nullptr;
};

// Allocates without throwing, runs `init(object)` and hands back the object
// autoreleased, or nullptr when allocation or init fails.  For creators of
// the initWith... kind:
//   createAutoreleasedBy<Sprite>([&](Sprite& s) { return s.initWithFile(name); })
template <class T, class Init>
T* createAutoreleasedBy(Init&& init) {
  T* obj = new (std::nothrow) T();
  if (obj && init(*obj)) {
    obj->autorelease();
    return obj;
  }
  delete obj;
  return nullptr;
}

// The same with init() and the given arguments.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
  return createAutoreleasedBy<T>([&](T& obj) { return obj.init(std::forward<Args>(args)...); });
}

}  // namespace eng

// The usual `static T* create()` of a class whose init() takes nothing.
#define ENG_CREATE_FUNC(Type) \
  static Type* create() { return ::eng::createAutoreleased<Type>(); }
