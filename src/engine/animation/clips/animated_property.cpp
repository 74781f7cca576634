/*
 * Resolves a property description to a live object once, so that later reads and writes go
 * straight to it. If the property names a field, the constructor also keeps a pointer to that
 * field's value, and both directions use it first. Without one, the kind decides which transform
 * or component accessor is called. Numbers pass through Number and SetNumber, other values through
 * CopyValueTo and SetValue, and the caller picks the pair by the kind.
 */
#include "engine/animation/clips/animated_property.h"

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

Ref<Object> FindTarget(const AnimatedProperty& property, Transform& root) {
  const Ref<Transform> transform = property.path.empty() ? Ref(root) : root.Find(property.path);
  // Size is refused here on a transform without a rect, which lets Vector and SetVector use the
  // rect unchecked for that kind.
  if (!transform || (property.kind == Kind::Size && !transform->AsRect())) return nullptr;
  if (!property.component) return transform;
  return Ref<Object>::FromId(transform->GetObject().FindHere(property.component->cast));
}

/// From -180 to 180, so that a slight tilt either way blends the short way.
Vec3 SignedAngles(const Transform& transform) {
  // An angle of 350 becomes mod(530, 360) - 180 = -10, while 180 itself comes out as -180.
  return glm::mod(transform.LocalEulerAngles() + 180.0F, 360.0F) - 180.0F;
}

}  // namespace

BoundProperty::BoundProperty(const AnimatedProperty& property, SceneObject& root)
    : property_(&property), target_(FindTarget(property, root.GetTransform())) {
  if (!target_) {
    const std::string wanted = property.component ? property.component->name : "object that fits";
    LogError("{}: a clip finds no {} at \"{}\"", root.LogName(), wanted, property.path);
  } else if (property.field) {
    field_ = FindField(*target_, property.field->name).value;
  }
}

float BoundProperty::Number() const {
  // The axis steps through the floats of the field, so axis 3 of a colour is its alpha.
  return field_ ? static_cast<float*>(field_)[property_->axis] : Vector()[property_->axis];
}

void BoundProperty::SetNumber(float number) const {
  if (field_) {
    static_cast<float*>(field_)[property_->axis] = number;
    return;
  }
  Vec3 vector = Vector();
  // The exchange yields the old number, so the transform is set only on a real change, with the
  // other axes written back as they were read.
  if (std::exchange(vector[property_->axis], number) != number) SetVector(vector);
}

void BoundProperty::CopyValueTo(void* value) const {
  if (field_) return property_->Type().copy(field_, value, {});
  // Active names no component, so its target is the transform, which here only leads to the
  // object.
  const auto& component = static_cast<Component&>(*target_);
  *static_cast<bool*>(value) =
      property_->kind == Kind::Active ? component.GetObject().ActiveSelf() : component.Enabled();
}

void BoundProperty::SetValue(const void* value) const {
  if (field_) return property_->Type().copy(value, field_, {});
  auto& component = static_cast<Component&>(*target_);
  const bool on = *static_cast<const bool*>(value);
  property_->kind == Kind::Active ? component.GetObject().SetActive(on) : component.SetEnabled(on);
}

Vec3 BoundProperty::Vector() const {
  auto& transform = static_cast<Transform&>(*target_);
  const RectTransform* rect = transform.AsRect();
  switch (property_->kind) {
    case Kind::Rotation:
      return SignedAngles(transform);
    case Kind::Scale:
      return transform.LocalScale();
    case Kind::Size:
      return {rect->SizeDelta(), 0};
    default:
      return rect ? Vec3(rect->AnchoredPosition(), 0) : transform.LocalPosition();
  }
}

void BoundProperty::SetVector(Vec3 vector) const {
  auto& transform = static_cast<Transform&>(*target_);
  RectTransform* rect = transform.AsRect();
  switch (property_->kind) {
    case Kind::Rotation:
      return transform.SetLocalEulerAngles(vector);
    case Kind::Scale:
      return transform.SetLocalScale(vector);
    case Kind::Size:
      return rect->SetSizeDelta(vector);
    default:
      return rect ? rect->SetAnchoredPosition(vector) : transform.SetLocalPosition(vector);
  }
}

}  // namespace engine
