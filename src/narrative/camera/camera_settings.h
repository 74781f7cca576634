#pragma once

#include "engine/types/type.h"
#include "foundation/kvx/easing/easing_curves.h"

namespace engine {
class Camera;
}

/// An upright box. A negative extent means that its sides have crossed.
struct ViewBounds {
  static void Describe(engine::Type<ViewBounds>& type);
  static ViewBounds FromCorners(engine::Vec3 min, engine::Vec3 max) {
    return {(min + max) / 2.0F, (max - min) / 2.0F};
  }

  engine::Vec3 center{0};
  engine::Vec3 extents{0};

  engine::Vec3 Min() const { return center - extents; }
  engine::Vec3 Max() const { return center + extents; }
};

/// How the camera sees one narrative scene, and how far it may be dragged.
class CameraSettings {
 public:
  enum class DragAxis { Horizontal, Vertical, All };
  enum class Side { Top, Left, Right, Bottom };

  /// What a camera sees at its near plane and on the bounds plane.
  struct Views {
    ViewBounds back;
    ViewBounds front;
  };

  static void Describe(engine::Type<CameraSettings>& type);

  /// Keeps z. Between sides that have crossed, as when the view is wider than the scene, it takes the middle.
  static engine::Vec3 GetClampedPosition(const ViewBounds& bounds, engine::Vec3 position);

  engine::Vec3 Position() const { return position_; }
  engine::Quat Rotation() const { return rotation_; }
  int CullingMask() const { return cullingMask_; }
  float FOV() const { return fov_; }
  float NearClipPlane() const { return nearClipPlane_; }
  float FarClipPlane() const { return farClipPlane_; }
  float BoundsPlaneDepth() const { return boundsPlaneDepth_; }
  float FocusTime() const { return focusTime_; }
  KVX_Framework::EasingCurves::List FocusTimeEaseModifier() const { return focusTimeEaseModifier_; }
  DragAxis DraggableAxis() const { return draggableAxis_; }
  const ViewBounds& BackMoveBounds() const { return backMoveBounds_; }
  /// The area of the bounds plane that the view stays inside.
  const ViewBounds& FrontMoveBounds() const { return frontMoveBounds_; }
  bool HasSetBounds() const { return frontMoveBounds_.extents.x != 0 && frontMoveBounds_.extents.y != 0; }

  Views ComputeBounds(const engine::Camera& camera) const;
  /// Where the camera's centre may go.
  ViewBounds GetBoundsForCamera(const engine::Camera& camera) const;

  // For authoring: takes over the camera's view; moves one side of the bounds to that side of its view.
  void SetDefaultSettings(const engine::Camera& camera);
  void SetSideOfBounds(const engine::Camera& camera, Side side);

 private:
  engine::Vec3 position_{0};
  engine::Quat rotation_{1, 0, 0, 0};
  int cullingMask_ = 0;
  float fov_ = 0;
  float nearClipPlane_ = 0;
  float farClipPlane_ = 0;
  float boundsPlaneDepth_ = 0;
  float focusTime_ = 0;
  KVX_Framework::EasingCurves::List focusTimeEaseModifier_ = KVX_Framework::EasingCurves::List::Linear;
  DragAxis draggableAxis_ = DragAxis::Horizontal;
  ViewBounds backMoveBounds_;
  ViewBounds frontMoveBounds_;
};
