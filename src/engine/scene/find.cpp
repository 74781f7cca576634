/*
 * Searches the trees under the scene loader's holders for objects by name or path, and for
 * components by cast. Object searches go depth first and stop at the first match. Component
 * searches visit the top objects and leave the deeper walk to them.
 */
#include "engine/scene/find.h"

#include "engine/scene/scene_loader.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

template <class Test>
Ref<SceneObject> FirstActiveBelow(const SceneObject& parent, Test test) {
  for (const auto& child : parent.OwnedChildren()) {
    // An inactive child hides its whole subtree, as nothing below it can be active.
    if (!child->ActiveInHierarchy()) continue;
    if (test(*child)) return *child;
    if (const auto found = FirstActiveBelow(*child, test)) return found;
  }
  return nullptr;
}

template <class Test>
Ref<SceneObject> FirstActive(Test test) {
  for (const SceneObject* holder : GetSystem<SceneLoader>().Holders()) {
    if (const auto found = FirstActiveBelow(*holder, test)) return found;
  }
  return nullptr;
}

// Compares names from the last one upwards. For "Canvas/Title" the object must be named "Title"
// and its parent "Canvas". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
bool IsAtPath(const SceneObject& object, std::string_view path) {
  const auto slash = path.rfind('/');
  if (object.Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  const auto parent = object.GetTransform().Parent();
  // At the top, just a leading slash may be left over: "/Canvas" fits a Canvas without a parent,
  // while "Canvas" fits one at any depth.
  return parent ? IsAtPath(parent->GetObject(), path.substr(0, slash)) : slash == 0;
}

/// The holders' own transforms are left out: they are no part of a scene.
template <class Visit>
void ForEachTopObject(Inactive inactive, Visit visit) {
  for (const SceneObject* holder : GetSystem<SceneLoader>().Holders()) {
    for (const auto& object : holder->OwnedChildren()) {
      if (object->ActiveInHierarchy() || inactive == Inactive::Include) visit(*object);
    }
  }
}

}  // namespace

Ref<SceneObject> FindObject(std::string_view path) {
  return FirstActive([path](const SceneObject& object) { return IsAtPath(object, path); });
}

ObjectId FindComponent(Caster cast, Inactive inactive) {
  ObjectId found;
  ForEachTopObject(inactive, [&](const SceneObject& object) {
    // The walk cannot be stopped, so later objects are skipped once something is found.
    if (found == ObjectId{}) found = object.FindBelow(cast, inactive);
  });
  return found;
}

std::vector<ObjectId> FindComponents(Caster cast, Inactive inactive) {
  std::vector<ObjectId> found;
  ForEachTopObject(inactive, [&](const SceneObject& object) { object.CollectBelow(cast, inactive, found); });
  return found;
}

}  // namespace engine
