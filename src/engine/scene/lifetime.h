#pragma once

#include "engine/scene/transform.h"

namespace engine {

namespace detail {
ObjectId Instantiate(Ref<Object> original, Ref<Transform> parent, Keep keep, const Vec3* position,
                     const Quat* rotation);
}

/// A deep copy of a template or live object, named as it is plus "(Clone)". Described fields are copied, and
/// their references into the original point into the copy. Given a component, it copies that component's
/// object and returns the component's copy. If the copy is active, its create and enable steps run inside the
/// call.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}, Keep keep = Keep::LocalPose) {
  return Ref<T>::FromId(detail::Instantiate(original, parent, keep, nullptr, nullptr));
}

/// The same, placed in the world before any of its steps run.
template <class T>
Ref<T> Instantiate(Ref<T> original, Vec3 position, Quat rotation, Ref<Transform> parent = {}) {
  return Ref<T>::FromId(detail::Instantiate(original, parent, Keep::LocalPose, &position, &rotation));
}

/// Destroys an object with all below it, a single component or an asset. That happens once this frame's steps
/// are over, or those of the frame in which `delay` game seconds have passed; until then the target works as
/// before.
void Destroy(Ref<Object> target, double delay = 0);

/// The same, inside the call. Code of the target that is still running may safely run to its end.
void DestroyImmediate(Ref<Object> target);

/// Moves a top object out of its scene, so that no scene load destroys it. One with a parent stays where it
/// is.
void KeepAcrossScenes(Ref<SceneObject> object);

}  // namespace engine
