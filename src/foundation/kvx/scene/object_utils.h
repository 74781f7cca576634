#pragma once

#include <memory>

#include "engine/scene/call_list.h"
#include "engine/scene/transform.h"

namespace KVX_Framework {

template <class... Args>
using MotorEventT = engine::CallList<Args...>;

namespace ExtensionMethods {

inline void GlobalReset(engine::Transform& transform) {
  transform.SetPosition(engine::Vec3(0));
  transform.SetEulerAngles(engine::Vec3(0));
  transform.SetLocalScale(engine::Vec3(1));
}

inline void LocalReset(engine::Transform& transform) {
  transform.SetLocalPosition(engine::Vec3(0));
  transform.SetLocalEulerAngles(engine::Vec3(0));
  transform.SetLocalScale(engine::Vec3(1));
}

/// A shallow copy, or null for null. A class with subclasses is refused, since its copy would be cut down to
/// it.
template <class T>
requires(!std::is_polymorphic_v<T> ||
         std::is_final_v<T>) std::shared_ptr<T> CloneObject(const std::shared_ptr<T>& obj) {
  return obj ? std::make_shared<T>(*obj) : nullptr;
}

}  // namespace ExtensionMethods
}  // namespace KVX_Framework

namespace VeziRivezurev::Utils::ObjectUtils {

template <class T>
engine::Ref<T> GetOrAddComponent(engine::SceneObject& sceneObject) {
  return sceneObject.GetOrAddComponent<T>();
}

}  // namespace VeziRivezurev::Utils::ObjectUtils
