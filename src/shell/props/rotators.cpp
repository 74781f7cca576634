/*
 * Turns objects a little in each frame, by speed times the frame's time, so the pace does not
 * depend on the frame rate.
 */
#include "shell/props/rotators.h"

#include "engine/prelude.h"

using namespace engine;

namespace {

constexpr float kSpinDegreesPerSecond = 100;

void TurnAboutOwnZ(Transform& transform, float degrees) {
  // Multiplied on the right, the turn is about the object's own axis; normalizing keeps rounding
  // errors from building up.
  transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * FromEulerAngles({0, 0, degrees})));
}

}  // namespace

void VantorRotateUIObject::Describe(Type<VantorRotateUIObject>& type) {
  type.Field("speed", &VantorRotateUIObject::speed).Operation("SetSpeed", &VantorRotateUIObject::SetSpeed);
}

void VantorRotateUIObject::OnLateFrame() { TurnAboutOwnZ(GetTransform(), speed * Time::UnscaledDeltaTime()); }

void SpriteRotator::Describe(Type<SpriteRotator>& type) {
  type.Field("rotationSpeed", &SpriteRotator::rotationSpeed)
      .Field("counterClockwise", &SpriteRotator::counterClockwise);
}

void SpriteRotator::OnFrame() {
  TurnAboutOwnZ(GetTransform(), (counterClockwise ? rotationSpeed : -rotationSpeed) * Time::DeltaTime());
}

// Read once and then kept, since a rotation can come back as different but equal Euler angles.
void Rotate::OnStart() { angle_ = GetTransform().EulerAngles(); }

void Rotate::OnFrame() {
  // From 350, a frame of 0.2 seconds adds 20, and 370 wraps to 10.
  angle_.y = Repeat(angle_.y + kSpinDegreesPerSecond * Time::DeltaTime(), 360);
  GetTransform().SetEulerAngles(angle_);
}
