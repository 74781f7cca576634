#pragma once

#include "engine/scene/find.h"
#include "engine/scene/lifetime.h"

namespace engine {

/// For the create step of a component of which there is one: the first becomes `instance` and is kept across
/// scenes. A later one destroys its own object, and gets false.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& candidate) {
  if (instance && instance != &candidate) {
    Destroy(candidate.GetObject());
    return false;
  }
  instance = candidate;
  KeepAcrossScenes(candidate.GetObject());
  return true;
}

/// `instance`, which when it is none becomes the first in the scenes, else a new one on an object of that
/// name.
template <class T>
Ref<T> FindOrCreateInstance(Ref<T>& instance, const std::string& objectName) {
  if (!instance) instance = FindComponent<T>();
  if (!instance) instance = SceneObject::Create(objectName)->AddComponent<T>();
  return instance;
}

}  // namespace engine
