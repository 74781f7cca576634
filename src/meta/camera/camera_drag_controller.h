#pragma once

#include "engine/input/finger_filter.h"
#include "engine/scene/component.h"

namespace engine {
class VirtualCamera;
}

/// Pans the shop under the player's finger.
class CameraDragController : public engine::Component {
 public:
  static void Describe(engine::Type<CameraDragController>& type);

  engine::FingerFilter Use;
  engine::ScreenDepth ScreenDepth;

  float Sensitivity() const { return sensitivity_; }
  void SetSensitivity(float sensitivity) { sensitivity_ = sensitivity; }
  /// How fast the camera catches up with the finger; at once when negative.
  float Damping() const { return damping_; }
  void SetDamping(float damping) { damping_ = damping; }
  /// From 0 to 1: how much of its speed the camera keeps once the finger is lifted. It needs damping.
  float Inertia() const { return inertia_; }
  void SetInertia(float inertia) { inertia_ = inertia; }
  engine::Vec3 DefaultPosition() const { return defaultPosition_; }
  void SetDefaultPosition(engine::Vec3 position) { defaultPosition_ = position; }
  /// While false, fingers are ignored and movement that is still owed waits.
  bool CanBeMoved() const { return canBeMoved_; }
  void SetCanBeMoved(bool canBeMoved) { canBeMoved_ = canBeMoved; }

  void AddFinger(const engine::Finger& finger) { Use.AddFinger(finger); }
  void RemoveFinger(const engine::Finger& finger) { Use.RemoveFinger(finger); }
  void RemoveAllFingers() { Use.RemoveAllFingers(); }

  /// The frames that follow carry the camera to the default position.
  virtual void ResetRotation();
  /// Puts the camera amid the selected objects, if there are any.
  virtual void MoveToSelection();

 protected:
  void OnCreate() override;
  void OnEndOfFrame() override;

 private:
  float sensitivity_ = 1;
  float damping_ = -1;
  float inertia_ = 0;
  engine::Vec3 defaultPosition_{0};
  engine::Vec3 remainingDelta_{0};
  engine::Ref<engine::VirtualCamera> virtualCamera_;
  engine::Ref<engine::Camera> mainCamera_;
  bool canBeMoved_ = true;
};
