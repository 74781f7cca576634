/*
 * Shortcuts for code that works with templates and copies rather than with pools. `GetPool` finds
 * or creates a pool from a template, and the setters wrap a transform call and return the same
 * object, so calls can be nested. The object is dereferenced unchecked, so a null from an
 * exhausted pool must be caught before it is passed in.
 */
#pragma once

#include "pipkin/pools/pool.h"

namespace Pipkin::PoolExtensions {

using ObjectRef = PoolBase::ObjectRef;

/// The pool that has the template's name; a new one when there is none.
inline std::shared_ptr<IPool> GetPool(ObjectRef original) {
  // The lookup goes by name, not by template: two different templates both called "Coin" share the
  // pool made for the first. The template must not be null.
  const std::string& name = original->Name();
  return PoolManager::HasPool(name) ? PoolManager::GetPoolByName(name) : Pool::Create(original);
}

// Takes the pointer by value, which keeps the pool alive while the manager drops its own
// references. Null is ignored here without the log that `DestroyPool` writes.
inline void Destroy(std::shared_ptr<IPool> pool) {
  if (pool) PoolManager::DestroyPool(std::move(pool));
}

// The rest place a fetched copy, and give it back for the next call.

inline ObjectRef SetPosition(ObjectRef object, engine::Vec3 position) {
  object->GetTransform().SetPosition(position);
  return object;
}

inline ObjectRef SetLocalPosition(ObjectRef object, engine::Vec3 position) {
  object->GetTransform().SetLocalPosition(position);
  return object;
}

inline ObjectRef SetScale(ObjectRef object, engine::Vec3 scale) {
  // Sets the local scale, so the parent's scale still applies on top.
  object->GetTransform().SetLocalScale(scale);
  return object;
}

inline ObjectRef SetEulerAngles(ObjectRef object, engine::Vec3 degrees) {
  object->GetTransform().SetEulerAngles(degrees);
  return object;
}

inline ObjectRef SetLocalEulerAngles(ObjectRef object, engine::Vec3 degrees) {
  object->GetTransform().SetLocalEulerAngles(degrees);
  return object;
}

inline ObjectRef SetRotation(ObjectRef object, engine::Quat rotation) {
  object->GetTransform().SetRotation(rotation);
  return object;
}

inline ObjectRef SetLocalRotation(ObjectRef object, engine::Quat rotation) {
  object->GetTransform().SetLocalRotation(rotation);
  return object;
}

inline ObjectRef SetParent(ObjectRef object, engine::Ref<engine::Transform> parent) {
  object->GetTransform().SetParent(parent);
  return object;
}

inline ObjectRef SetPositionAndRotation(ObjectRef object, engine::Vec3 position, engine::Quat rotation) {
  return SetRotation(SetPosition(object, position), rotation);
}

}  // namespace Pipkin::PoolExtensions
