/*
 * Turns transforms, either to a fixed rotation or at a steady rate. Fixed turns are PropertyCase
 * aliases over Euler angles or quaternions, and the look-at functions first work out a quaternion
 * for them. RotateConstant has no end rotation: it uses resultValue as a rate and adds a small
 * turn at each step.
 */
#include "engine/scene/time.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/shapes/tween_case_function.h"

namespace Pipkin {

using engine::Component;
using engine::Quat;
using engine::Ref;
using engine::Transform;
using engine::Vec3;

namespace {

using RotateAngle = PropertyCase<Accessors<Transform, &Transform::EulerAngles, &Transform::SetEulerAngles>>;
using RotateQuaternion = PropertyCase<Accessors<Transform, &Transform::Rotation, &Transform::SetRotation>>;
using LocalRotateAngle =
    PropertyCase<Accessors<Transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>>;
using LocalRotate =
    PropertyCase<Accessors<Transform, &Transform::LocalRotation, &Transform::SetLocalRotation>>;
using LookAt = RotateQuaternion;
using LookAt2D = RotateQuaternion;

class RotateConstant final : public TweenCaseFunction<Transform, Vec3> {
 public:
  using TweenCaseFunction::TweenCaseFunction;

  void Invoke(float) override {
    // resultValue is in degrees per second: 90 with a frame of 0.02 seconds turns by 1.8 degrees.
    const Quat step = engine::FromEulerAngles(resultValue * engine::Time::DeltaTime());
    // Multiplying on the right turns about the object's own axes. Normalizing keeps rounding
    // errors from building up over many steps.
    tweenObject->SetLocalRotation(glm::normalize(tweenObject->LocalRotation() * step));
  }
  // resultValue is a rate, not a rotation, so it must not be written on completion.
  void DefaultComplete() override {}
};

Quat FlatLookRotation(Vec3 direction, LookAtType type) {
  const float degrees = glm::degrees(std::atan2(direction.y, direction.x));
  // The right side lies at 0 degrees and the upper side at 90, hence the subtraction. For
  // direction (0, 1), Up gives 0 and Right gives 90; Forward is treated as Right, and z is
  // ignored.
  return engine::FromEulerAngles({0, 0, type == LookAtType::Up ? degrees - 90 : degrees});
}

}  // namespace

Quat LookRotation(Vec3 direction) {
  // A positive turn about x tips the z axis down, so y is negated. Direction (0, 1, 0) gives a
  // pitch of -90 and (1, 0, 0) a yaw of 90. Length does not matter, and a zero direction gives no
  // turn.
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  return engine::FromEulerAngles(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

inline namespace TransformTweenCases {

TweenCasePtr DORotate(Ref<Component> component, Vec3 degrees, const Timing& timing) {
  return StartCase<RotateAngle>(timing, component->GetTransform(), degrees);
}

TweenCasePtr DORotate(Ref<Component> component, Quat rotation, const Timing& timing) {
  return StartCase<RotateQuaternion>(timing, component->GetTransform(), rotation);
}

TweenCasePtr DOLocalRotate(Ref<Component> component, Vec3 degrees, const Timing& timing) {
  return StartCase<LocalRotateAngle>(timing, component->GetTransform(), degrees);
}

TweenCasePtr DOLocalRotate(Ref<Component> component, Quat rotation, const Timing& timing) {
  return StartCase<LocalRotate>(timing, component->GetTransform(), rotation);
}

TweenCasePtr DOLookAt(Ref<Component> component, Vec3 point, const Timing& timing) {
  // The aim is worked out once, at the call, so later moves of the point or the component do not
  // change it.
  return StartCase<LookAt>(timing, component->GetTransform(),
                           LookRotation(point - component->GetTransform().Position()));
}

TweenCasePtr DOLookAt2D(Ref<Component> component, Vec3 point, LookAtType type, const Timing& timing) {
  return StartCase<LookAt2D>(timing, component->GetTransform(),
                             FlatLookRotation(point - component->GetTransform().Position(), type));
}

TweenCasePtr DORotateConstant(Ref<Component> component, Vec3 degreesPerSecond, const Timing& timing) {
  return StartCase<RotateConstant>(timing, component->GetTransform(), degreesPerSecond);
}

}  // namespace TransformTweenCases
}  // namespace Pipkin
