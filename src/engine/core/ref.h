#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/type_name.h"

namespace engine {

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

/// The only way to keep an object: a weak handle that reads as none once its target is destroyed.
/// `T` is an `Object` or an interface that objects implement. It may be only declared until the `Ref` is
/// followed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : id_(IdOf(target)) {}

  template <class U>
  requires std::derived_from<U, T> Ref(U& target) : id_(IdOf(&target)) {}

  template <class U>
  requires(std::same_as<T, Object> || std::convertible_to<U*, T*>) Ref(Ref<U> other) : id_(other.Id()) {}

  /// For code that has already checked the type of the object with that id.
  static Ref FromId(ObjectId id) {
    Ref ref;
    ref.id_ = id;
    return ref;
  }

  explicit operator bool() const { return Object::WithId(id_) != nullptr; }

  /// The target, or null. Use the pointer at once; keep the `Ref`.
  T* Get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(Object::WithId(id_));
    } else {
      return dynamic_cast<T*>(Object::WithId(id_));
    }
  }

  /// Throws `EmptyRefError` when there is no target.
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowEmptyRef(TypeName<T>());
    return target;
  }
  T& operator*() const { return *operator->(); }

  /// The same target as another type; none when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Object::WithId(id_)) ? Ref<U>::FromId(id_) : nullptr;
  }

  ObjectId Id() const { return id_; }

  /// A `Ref` whose target is gone equals an empty one.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Object::WithId(id_) == Object::WithId(other.Id());
  }
  bool operator==(const T* target) const { return Get() == target; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class U>
  static ObjectId IdOf(U* target) {
    if constexpr (std::is_base_of_v<Object, U>) {
      return target ? static_cast<const Object*>(target)->Id() : ObjectId{};
    } else {
      return IdOf(dynamic_cast<Object*>(target));
    }
  }

  ObjectId id_;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.Id().slot; }
};
