#pragma once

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

}  // namespace engine
