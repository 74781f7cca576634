#pragma once

#include "engine/scene/component.h"

namespace engine {
class VirtualCamera;
}

/// Zooms the shop by a pinch or the mouse wheel.
class PinchCameraZoom : public engine::Component {
 public:
  static void Describe(engine::Type<PinchCameraZoom>& type);

  engine::Ref<engine::VirtualCamera> Camera;
  bool IgnoreGuiFingers = true;
  /// 0 takes any number.
  int RequiredFingerCount = 0;
  float WheelSensitivity = 0;
  /// The size that the next pinch goes on from. It starts as the camera's.
  float Zoom = 50;
  bool ZoomClamp = false;
  float ZoomMin = 10;
  float ZoomMax = 60;
  /// The camera's depth at `ZoomMax` and at `ZoomMin`.
  float maxZPosition = 0;
  float minZPosition = 0;

  bool CanBeZoomed() const { return canBeZoomed_; }
  void EnableZoom(bool enable) { canBeZoomed_ = enable; }
  /// Sizes the camera, and leaves `Zoom` as it is.
  void SetZoom(float size);

 protected:
  void OnEndOfFrame() override;

 private:
  void OnStart() override;
  void FollowZoomInDepth();

  bool canBeZoomed_ = true;
};
