/*
 * Turns finger movement into a distance that the camera still owes, and pays off part of it at the
 * end of each frame. `ResetRotation` uses the same debt to glide home, while `MoveToSelection`
 * sets the position directly.
 */
#include "meta/camera/camera_drag_controller.h"

#include "engine/prelude.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/virtual_camera.h"

using engine::Vec3;

void CameraDragController::Describe(engine::Type<CameraDragController>& type) {
  type.Field("Use", &CameraDragController::Use)
      .Field("ScreenDepth", &CameraDragController::ScreenDepth)
      .Field("sensitivity", &CameraDragController::sensitivity_)
      .Field("damping", &CameraDragController::damping_)
      .Field("inertia", &CameraDragController::inertia_)
      .Field("defaultPosition", &CameraDragController::defaultPosition_)
      .Field("remainingDelta", &CameraDragController::remainingDelta_)
      .Field("_VirtualCamera", &CameraDragController::virtualCamera_)
      .Field("_MainCamera", &CameraDragController::mainCamera_)
      .Field("_CanBeMoved", &CameraDragController::canBeMoved_)
      .Operation("ResetRotation", &CameraDragController::ResetRotation)
      .Operation("MoveToSelection", &CameraDragController::MoveToSelection);
}

void CameraDragController::OnCreate() {
  if (!Use.requiredSelectable) Use.requiredSelectable = GetComponent<engine::TouchSelectable>();
}

void CameraDragController::OnEndOfFrame() {
  if (!canBeMoved_) return;
  const engine::Gesture gesture = Use.Read();
  // Subtracted because the camera goes against the finger, which makes the world seem to stick to
  // it.
  remainingDelta_ -= ScreenDepth.ConvertDelta(gesture.LastCenter(), gesture.Center()) * sensitivity_;

  // The exponential makes the pace independent of the frame rate. With a damping of 10 and a frame
  // of 0.1 seconds the share is about 0.63, so of 10 units owed 6.3 are moved and 3.7 are left.
  const float share = damping_ < 0 ? 1 : 1 - std::exp(-damping_ * engine::Time::DeltaTime());
  const Vec3 left = engine::Lerp(remainingDelta_, Vec3(0), share);
  // The real camera is already inside the bounds, so dragging against an edge builds nothing up.
  virtualCamera_->GetTransform().SetPosition(mainCamera_->GetTransform().Position() + remainingDelta_ - left);

  const bool glides = gesture.IsEmpty() && inertia_ > 0 && damping_ > 0;
  // In that example an inertia of 0.5 leaves 6.85 owed instead of 3.7, so the glide dies away more
  // slowly. At 1 the debt never shrinks, and the camera keeps going until a finger comes down.
  remainingDelta_ = glides ? engine::Lerp(left, remainingDelta_, inertia_) : left;
}

void CameraDragController::ResetRotation() {
  // Replaces whatever was still owed, so an unfinished drag does not shift the goal.
  remainingDelta_ = defaultPosition_ - virtualCamera_->GetTransform().Position();
}

void CameraDragController::MoveToSelection() {
  const auto selection = engine::TouchSelectable::Selection();
  // Without this the mean below would divide by zero.
  if (selection.empty()) return;
  Vec3 sum{0};
  for (const auto selected : selection) sum += selected->GetTransform().Position();
  virtualCamera_->GetTransform().SetPosition(sum / float(selection.size()));
}
