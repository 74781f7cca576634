/*
 * Builds the tweens that move, scale, turn and resize transforms. Most pair a getter with its
 * setter through Property; the rotations first shift the angles they read, so that each axis turns
 * the short way.
 */
#include "engine/animation/tweens/tweens.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

// V is deduced from the getter, the setter and the end value alike, so all three must agree on the
// exact type.
template <class T, class V>
Tween Property(Ref<T> object, V (T::*get)() const, void (T::*set)(V), V end, float seconds) {
  return Tweens::To(
      object, [=] { return (*object.*get)(); }, [=](V value) { (*object.*set)(value); }, end, seconds);
}

/// The same angles, each within half a turn of `goal`.
Vec3 AnglesNear(Vec3 angles, Vec3 goal) { return angles + glm::round((goal - angles) / 360.0F) * 360.0F; }

}  // namespace

Tween Tweens::Move(Ref<Transform> transform, Vec3 end, float seconds) {
  return Property(transform, &Transform::Position, &Transform::SetPosition, end, seconds);
}

Tween Tweens::LocalMove(Ref<Transform> transform, Vec3 end, float seconds) {
  return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}

Tween Tweens::Scale(Ref<Transform> transform, Vec3 end, float seconds) {
  return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, seconds);
}

Tween Tweens::Scale(Ref<Transform> transform, float end, float seconds) {
  // The one number is used for all three axes.
  return Scale(transform, Vec3(end), seconds);
}

Tween Tweens::Rotate(Ref<Transform> transform, Vec3 endDegrees, float seconds) {
  // From 350 to 10 degrees the difference is -340, which rounds to -1 turn, so the start reads as
  // -10 and the object turns 20 degrees forwards, not 340 back. An end more than half a turn away
  // is therefore never reached by the long way, and a full turn of 360 from 0 shows no motion.
  const auto angles = [=] { return AnglesNear(transform->EulerAngles(), endDegrees); };
  return To(
      transform, angles, [=](Vec3 value) { transform->SetEulerAngles(value); }, endDegrees, seconds);
}

Tween Tweens::LocalRotate(Ref<Transform> transform, Vec3 endDegrees, float seconds) {
  // The same shift on the angles relative to the parent: from 0 to 270 the start reads as 360, and
  // the turn is 90 degrees back.
  const auto angles = [=] { return AnglesNear(transform->LocalEulerAngles(), endDegrees); };
  return To(
      transform, angles, [=](Vec3 value) { transform->SetLocalEulerAngles(value); }, endDegrees, seconds);
}

Tween Tweens::AnchoredMove(Ref<RectTransform> rect, Vec2 end, float seconds) {
  return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, seconds);
}

Tween Tweens::SizeDelta(Ref<RectTransform> rect, Vec2 end, float seconds) {
  return Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, seconds);
}

}  // namespace engine
