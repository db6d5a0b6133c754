#pragma once

#include <cstdint>

namespace eng {

// A count that moves whenever something changes what a frame would draw: a
// node's place, look, picture, text or children, a particle's life, a scene
// switch.  A frame that finds it where the last drawn frame left it can keep
// that picture instead of drawing the same one again.  Frame thread only.
namespace detail {
inline uint64_t g_sceneRevision = 1;
}

inline void markSceneChanged() { ++detail::g_sceneRevision; }
inline uint64_t sceneRevision() { return detail::g_sceneRevision; }

// Assigns and marks the scene changed only when the value differs, so that
// a screen setting the same value every frame costs no redraw.
template <class T, class U>
inline void assignMarking(T& field, const U& value) {
  if (field == value) return;
  field = value;
  markSceneChanged();
}

}  // namespace eng
