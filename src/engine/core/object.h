#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

/// Names one object for good: no later object gets the same id. The default id names none.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  auto operator<=>(const ObjectId&) const = default;
};

/// Anything that a `Ref` can point to or that can own a `Callback`: scene objects, components, assets, and
/// plain classes that listen to events. Objects are made, looked up and destroyed on the main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// The object with that id, or null once it has been destroyed.
  static Object* WithId(ObjectId id);

  ObjectId Id() const { return id_; }

  /// Where a reader of the log would look for this object.
  virtual std::string LogName() const;

 protected:
  /// Makes every `Ref` to this object read as none, ahead of its destructor.
  void Expire();

 private:
  ObjectId id_;
};

/// Gives `object` as the type that the function stands for, or null when it is not one.
using Caster = void* (*)(Object& object);

template <class T>
void* CastTo(Object& object) {
  return dynamic_cast<T*>(&object);
}

}  // namespace engine
