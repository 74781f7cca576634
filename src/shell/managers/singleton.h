#pragma once

#include "engine/scene/per_world.h"
#include "shell/managers/instance_lookup.h"

namespace VantorFramework {

/// Gives `T`, which derives from it, one instance. One placed in a scene stays as it is; one that has to be
/// created survives scene loads.
template <class T>
class Singleton : public engine::Component {
 public:
  /// Set as the world that runs begins to quit; the next world starts without it.
  static inline engine::PerWorld<bool> applicationIsQuitting;

  /// None, with a warning, once the game has begun to quit.
  static engine::Ref<T> Instance() {
    // Its instance is a handle that reads as none once its world has gone.
    static InstanceLookup lookup(engine::TypeOf<T>(), InstanceLookup::Adopt::Created);
    return engine::Ref<T>::FromId(lookup.Get(*applicationIsQuitting));
  }

 protected:
  void OnAppQuit() override { *applicationIsQuitting = true; }
};

}  // namespace VantorFramework
