/*
 * Finds or makes the one instance of a component type and remembers it between calls. `Get` tries
 * the remembered handle, then `Find`, then `Create`, and returns an id that the typed `Instance`
 * methods turn back into a reference.
 */
#include "shell/managers/instance_lookup.h"

#include "engine/prelude.h"
#include "engine/scene/world.h"

namespace VantorFramework {

engine::ObjectId InstanceLookup::Get(bool quitting) {
  // A type that had no instance never heard of the quit, and must not get one in the last steps either.
  if (!instance_ && !quitting) instance_ = Find();
  if (quitting || (!instance_ && engine::World::Current().IsQuitting())) {
    engine::LogWarning(
        "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning "
        "null.",
        type_.name);
    return {};
  }
  if (!instance_) instance_ = Create();
  return instance_.Id();
}

engine::Ref<engine::Component> InstanceLookup::Find() const {
  const auto found = engine::FindComponents(type_.cast);
  if (found.empty()) return nullptr;
  // Several instances are only logged: the first is still used and the others stay as they are.
  if (found.size() > 1) {
    engine::LogError(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it.");
  }
  const auto first = engine::Ref<engine::Component>::FromId(found.front());
  // Under `Created`, one found in a scene is neither renamed nor kept. When it goes with its
  // scene, the next `Get` searches again.
  if (adopt_ == Adopt::FoundOrCreated) {
    first->GetObject().SetName(type_.name);
    engine::KeepAcrossScenes(first->GetObject());
  }
  return first;
}

engine::Ref<engine::Component> InstanceLookup::Create() const {
  const auto object =
      engine::SceneObject::Create((adopt_ == Adopt::Created ? "(singleton) " : "") + type_.name);
  engine::KeepAcrossScenes(object);
  return object->AddComponent(type_);
}

}  // namespace VantorFramework
