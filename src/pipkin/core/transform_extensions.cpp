/*
 * Shorthands for changing one part of a transform or rectangle. The setters for a single axis read
 * the whole vector, replace that axis through the vector helpers and store it back, so the other
 * axes keep their values. Those that take a component work on its rectangle, which it must have.
 */
#include "pipkin/core/transform_extensions.h"

#include "engine/render/cameras/camera.h"
#include "pipkin/core/vector_extensions.h"

namespace Pipkin {
inline namespace CoreExtensions {

using engine::Component;
using engine::Transform;
using engine::Vec3;

void ResetLocal(Transform& transform) {
  transform.SetLocalPosition(Vec3(0));
  transform.SetLocalEulerAngles(Vec3(0));
  transform.SetLocalScale(Vec3(1));
}

void ResetGlobal(Transform& transform) {
  transform.SetPosition(Vec3(0));
  transform.SetEulerAngles(Vec3(0));
  // Only the local scale is reset, so a scaled parent still affects the size in the world.
  transform.SetLocalScale(Vec3(1));
}

void SetPositionX(Transform& transform, float x) { transform.SetPosition(SetX(transform.Position(), x)); }
void SetPositionY(Transform& transform, float y) { transform.SetPosition(SetY(transform.Position(), y)); }
void SetPositionZ(Transform& transform, float z) { transform.SetPosition(SetZ(transform.Position(), z)); }

void FlipX(Transform& transform, bool flip) {
  // Negates the present scale, so a second call with `flip` undoes the first, and a call without
  // it does not turn the object back.
  if (flip) transform.SetLocalScale(MultX(transform.LocalScale(), -1));
}

void FlipY(Transform& transform, bool flip) {
  if (flip) transform.SetLocalScale(MultY(transform.LocalScale(), -1));
}

engine::Ref<Transform> TryGetChild(const Transform& transform, int index) {
  // An index out of range, negative ones included, gives null.
  return index >= 0 && index < transform.ChildCount() ? transform.Child(index) : nullptr;
}

float GetWidth(const Component& element) { return element.GetRectTransform()->Size().x; }

void SetWidth(Component& element, float width) {
  const auto rect = element.GetRectTransform();
  rect->SetSize(SetX(rect->Size(), width));
}

float GetAnchoredPositionX(const Component& element) {
  return element.GetRectTransform()->AnchoredPosition().x;
}

void SetAnchoredPositionX(Component& element, float x) {
  const auto rect = element.GetRectTransform();
  rect->SetAnchoredPosition(SetX(rect->AnchoredPosition(), x));
}

void SetAnchoredPositionY(Component& element, float y) {
  const auto rect = element.GetRectTransform();
  rect->SetAnchoredPosition(SetY(rect->AnchoredPosition(), y));
}

// Needs a main camera at the time of the call.
Vec3 ToWorldPosition(Vec3 screenPoint) { return engine::Camera::Main()->ScreenToWorldPoint(screenPoint); }

}  // namespace CoreExtensions
}  // namespace Pipkin
