#pragma once

#include "engine/core/ref.h"

namespace engine {

/// A part of the engine that the frame loop drives: input, tweens, layout, drawing. Within each phase,
/// systems run in the order they were added to the `World`.
class System : public Object {
 public:
  /// Before any component's step: deliver input, timers and replies here.
  virtual void BeginFrame() {}
  /// After the frame steps and routines: animate here.
  virtual void Animate() {}
  /// After the late steps and the destruction of objects: lay out and follow here.
  virtual void Settle() {}
  virtual void Draw() {}

  virtual void OnPause(bool /*paused*/) {}
  /// After the components have heard of a pause, a loss of focus or the quit: save here.
  virtual void OnSuspend() {}
};

namespace detail {
template <class T>
inline Ref<T> currentSystem;
}

/// The world's system of that type. It throws `EmptyRefError` while there is none.
template <class T>
T& GetSystem() {
  return *detail::currentSystem<T>;
}

/// The same for code that may run without one, such as destructors.
template <class T>
T* FindSystem() {
  return detail::currentSystem<T>.Get();
}

}  // namespace engine
