/*
 * Creates copies of objects and ends the life of objects, components and assets. A copy is built
 * and posed in full before its steps run. Destruction is normally scheduled in the graveyard, and
 * DestroyImmediate later picks the way that suits the kind of target.
 */
#include "engine/scene/lifetime.h"

#include "engine/assets/asset_library.h"
#include "engine/core/log.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

ObjectId detail::Instantiate(Ref<Object> original, Ref<Transform> parent, Keep keep, const Vec3* position,
                             const Quat* rotation) {
  const auto component = original.As<Component>();
  // Given a component, its whole object is copied, and the result is the id of the matching
  // component in the copy.
  const SceneObject& source = component ? component->GetObject() : *original.As<SceneObject>();
  Remap remap;
  SceneObject& copy =
      Hierarchy::Adopt(GetSystem<SceneLoader>().HomeFor(parent), Hierarchy::Copy(source, remap));
  copy.SetName(source.Name() + "(Clone)");

  Transform& transform = copy.GetTransform();
  if (keep == Keep::WorldPose) transform.SetWorldPose(source.GetTransform().GetWorldPose());
  // These come after the kept world pose, so a given position or rotation replaces just that part
  // of it.
  if (position) transform.SetPosition(*position);
  if (rotation) transform.SetRotation(*rotation);

  const ObjectId result = remap(original.Id());
  // Create and enable steps run in here, so the name and pose must be set by now.
  Hierarchy::Refresh(copy);
  return result;
}

void Destroy(Ref<Object> target, double delay) {
  // Even with no delay the target lives on until the graveyard next destroys what is due.
  if (target) World::Current().GetGraveyard().Schedule(target, Time::Now() + delay);
}

void DestroyImmediate(Ref<Object> target) {
  if (const auto object = target.As<SceneObject>()) {
    Hierarchy::Destroy(*object);
  } else if (const auto asset = target.As<Asset>()) {
    // Assets are discarded through their library, not the tree.
    GetSystem<AssetLibrary>().Discard(*asset);
  } else if (const auto component = target.As<Component>(); component && !target.As<Transform>()) {
    Hierarchy::Destroy(*component);
  } else if (target) {
    // A transform ends up here, because its object cannot exist without it. An empty target passes
    // every test and does nothing.
    LogError("{} cannot be destroyed by itself", target->LogName());
  }
}

void KeepAcrossScenes(Ref<SceneObject> object) {
  // An object with a parent would be torn from it, so just top objects of a scene are moved.
  if (object->GetTransform().Parent() || !object->GetScene()) return;
  Hierarchy::Move(*object, GetSystem<SceneLoader>().Survivors());
}

}  // namespace engine
