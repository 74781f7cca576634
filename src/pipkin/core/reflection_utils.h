#pragma once

#include <string_view>
#include <vector>

#include "engine/types/type.h"

/// Reaches fields by name. A description does not say which fields are private, so only the instance and
/// static parts of the flags narrow a search. A field that is not found, or has another type, is left alone.
namespace Pipkin::ReflectionUtils {

enum BindingFlags { kInstance = 1, kStatic = 2, kPublic = 4, kPrivate = 8 };

inline constexpr int FLAGS_INSTANCE_PRIVATE = kInstance | kPrivate;
inline constexpr int FLAGS_INSTANCE_PUBLIC = kInstance | kPublic;
inline constexpr int FLAGS_STATIC_PRIVATE = kStatic | kPrivate;
inline constexpr int FLAGS_STATIC_PUBLIC = kStatic | kPublic;
inline constexpr int FLAGS_INSTANCE = FLAGS_INSTANCE_PRIVATE | FLAGS_INSTANCE_PUBLIC;
inline constexpr int FLAGS_STATIC = FLAGS_STATIC_PRIVATE | FLAGS_STATIC_PUBLIC;

/// A described field; null when there is none.
template <class V, class T>
V* GetInstanceComponent(T& instance, std::string_view field, int flags = FLAGS_INSTANCE) {
  return flags & kInstance ? engine::FieldAs<V>(engine::TypeOf<T>().FindField(&instance, field)) : nullptr;
}

/// A static field, which `T` offers through `static engine::BoundField FindStatic(std::string_view)`.
template <class T, class V>
V* GetStaticComponent(std::string_view field, int flags = FLAGS_STATIC) {
  return flags & kStatic ? engine::FieldAs<V>(T::FindStatic(field)) : nullptr;
}

template <class T, class V>
void InjectInstanceComponent(T& instance, std::string_view field, V value, int flags = FLAGS_INSTANCE) {
  if (V* found = GetInstanceComponent<V>(instance, field, flags)) *found = std::move(value);
}

template <class T, class V>
void InjectStaticComponent(std::string_view field, V value, int flags = FLAGS_STATIC) {
  if (V* found = GetStaticComponent<T, V>(field, flags)) *found = std::move(value);
}

/// The described bases, nearest first.
inline std::vector<const engine::TypeInfo*> GetParentTypes(const engine::TypeInfo& type) {
  std::vector<const engine::TypeInfo*> parents;
  for (const engine::TypeInfo* parent = type.base; parent; parent = parent->base) parents.push_back(parent);
  return parents;
}

}  // namespace Pipkin::ReflectionUtils
