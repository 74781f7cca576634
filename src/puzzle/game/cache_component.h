#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

/// Finds one of a game controller's sub-controllers on its own object. A missing one is logged.
template <class T>
bool CacheComponent(const engine::Component& holder, engine::Ref<T>& component) {
  component = holder.GetComponent<T>();
  if (!component)
    engine::LogError("Scripts Holder doesn't have {0} script added to it", engine::TypeName<T>());
  return static_cast<bool>(component);
}

template <class Controller>
void InitSubController(const engine::Component& holder) {
  if (engine::Ref<Controller> controller; CacheComponent(holder, controller)) controller->Init();
}
