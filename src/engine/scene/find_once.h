#pragma once

#include "engine/scene/find.h"

namespace engine {

/// The first `T` of the loaded scenes, active or not. It is kept, and looked for again only once it is gone.
template <class T>
Ref<T> FindOnce() {
  static Ref<T> found;
  if (!found) found = FindComponent<T>(Inactive::Include);
  return found;
}

}  // namespace engine
