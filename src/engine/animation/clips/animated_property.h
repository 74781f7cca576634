#pragma once

#include <string>

#include "engine/types/codec.h"

namespace engine {

class SceneObject;

/// One number, or one value that cannot be blended, of an object at or below an animator.
struct AnimatedProperty {
  enum class Kind { Position, Rotation, Scale, Size, NumberField, Active, Enabled, OtherField };

  /// Names from the animator's object down; empty for that object itself.
  std::string path;
  Kind kind = Kind::Position;
  /// Which number of a vector or colour.
  int axis = 0;
  const TypeInfo* component = nullptr;
  const FieldInfo* field = nullptr;

  bool IsNumber() const { return kind <= Kind::NumberField; }
  /// Of a property that is no number.
  const ValueType& Type() const { return field ? *field->type : kValueType<bool>; }

  bool operator==(const AnimatedProperty&) const = default;
};

/// An `AnimatedProperty` of one particular object. Use it only while it reads as true.
class BoundProperty {
 public:
  /// Logs an error when `root` has no such descendant or component.
  BoundProperty(const AnimatedProperty& property, SceneObject& root);

  explicit operator bool() const { return static_cast<bool>(target_); }
  const AnimatedProperty& Property() const { return *property_; }

  float Number() const;
  void SetNumber(float number) const;

  // `value` points to one of the property's `Type`.
  void CopyValueTo(void* value) const;
  void SetValue(const void* value) const;

 private:
  Vec3 Vector() const;
  void SetVector(Vec3 vector) const;

  const AnimatedProperty* property_;
  /// The component that the property names, else the transform.
  Ref<Object> target_;
  void* field_ = nullptr;
};

}  // namespace engine
