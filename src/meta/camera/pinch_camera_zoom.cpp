/*
 * Scales the virtual camera's size by the player's pinch and shifts its depth to match. `Zoom` is
 * the running value that a pinch multiplies; the camera only receives it, so a size set elsewhere
 * is overwritten at the next gesture unless `Zoom` is set too.
 */
#include "meta/camera/pinch_camera_zoom.h"

#include "engine/input/finger_filter.h"
#include "engine/prelude.h"
#include "engine/render/cameras/virtual_camera.h"

void PinchCameraZoom::Describe(engine::Type<PinchCameraZoom>& type) {
  type.Field("Camera", &PinchCameraZoom::Camera)
      .Field("IgnoreGuiFingers", &PinchCameraZoom::IgnoreGuiFingers)
      .Field("RequiredFingerCount", &PinchCameraZoom::RequiredFingerCount)
      .Field("WheelSensitivity", &PinchCameraZoom::WheelSensitivity)
      .Field("Zoom", &PinchCameraZoom::Zoom)
      .Field("ZoomClamp", &PinchCameraZoom::ZoomClamp)
      .Field("ZoomMin", &PinchCameraZoom::ZoomMin)
      .Field("ZoomMax", &PinchCameraZoom::ZoomMax)
      .Field("_CanBeZoomed", &PinchCameraZoom::canBeZoomed_)
      .Field("maxZPosition", &PinchCameraZoom::maxZPosition)
      .Field("minZPosition", &PinchCameraZoom::minZPosition)
      .Operation("EnableZoom", &PinchCameraZoom::EnableZoom)
      .Operation("SetZoom", &PinchCameraZoom::SetZoom);
}

// Replaces any `Zoom` given in the scene by the camera's real size, so that the first pinch does
// not jump.
void PinchCameraZoom::OnStart() { Zoom = Camera->orthographicSize; }

void PinchCameraZoom::SetZoom(float size) {
  if (Camera) Camera->orthographicSize = size;
}

void PinchCameraZoom::OnEndOfFrame() {
  if (!canBeZoomed_) return;
  engine::FingerFilter fingers;
  fingers.ignoreBeganOverUi = IgnoreGuiFingers;
  fingers.ignoreOverUi = true;
  fingers.requiredFingerCount = RequiredFingerCount;
  const engine::Gesture gesture = fingers.Read();
  // With no gesture the camera is left alone, which lets a size set by script stand.
  if (gesture.IsEmpty()) return;

  Zoom *= gesture.PinchRatio(WheelSensitivity);
  // Limits the running value itself, so pinching on past a limit builds up nothing that must be
  // undone first.
  if (ZoomClamp) Zoom = glm::clamp(Zoom, ZoomMin, ZoomMax);
  SetZoom(Zoom);
  FollowZoomInDepth();
}

void PinchCameraZoom::FollowZoomInDepth() {
  engine::Transform& rig = Camera->GetTransform();
  // With limits of 2 and 6, a `Zoom` of 3 puts the camera a quarter of the way from `minZPosition`
  // to `maxZPosition`. The limits matter here even when `ZoomClamp` is off.
  const float depth = engine::Lerp(minZPosition, maxZPosition, engine::InverseLerp(ZoomMin, ZoomMax, Zoom));
  rig.SetPosition({engine::Vec2(rig.Position()), depth});
}
