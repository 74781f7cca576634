#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

// These walk every loaded scene and then the objects that survive scene loads: keep what they find.
namespace engine {

/// The first active object of that name, or at a path of names such as "Canvas/Title".
Ref<SceneObject> FindObject(std::string_view path);

ObjectId FindComponent(Caster cast, Inactive inactive = Inactive::Skip);
std::vector<ObjectId> FindComponents(Caster cast, Inactive inactive = Inactive::Skip);

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
  return Ref<T>::FromId(FindComponent(&CastTo<T>, inactive));
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  return SceneObject::RefsFrom<T>(FindComponents(&CastTo<T>, inactive));
}

}  // namespace engine
