/*
 * Works out from a camera's view how far that camera may travel. While a scene is set up,
 * SetSideOfBounds moves the saved boxes side by side to what the camera sees. GetBoundsForCamera
 * then shrinks the front box by half the view, and GetClampedPosition holds a position inside the
 * result.
 */
#include "narrative/camera/camera_settings.h"

#include "engine/render/cameras/camera.h"
#include "engine/scene/transform.h"
#include "engine/types/space_codecs.h"

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

namespace {

// Built from two opposite corners of the viewport, so it covers the whole view for a camera that
// looks straight along z.
ViewBounds ViewAt(const Camera& camera, float distance) {
  return ViewBounds::FromCorners(camera.ViewportToWorldPoint({0, 0, distance}),
                                 camera.ViewportToWorldPoint({1, 1, distance}));
}

// Moves one side and flattens the box onto the view's depth: x from -4 to 4 with a view from 2 to
// 10 and Right gives -4 to 10.
ViewBounds WithSideOf(const ViewBounds& bounds, const ViewBounds& view, CameraSettings::Side side) {
  using enum CameraSettings::Side;
  Vec3 min = bounds.Min();
  Vec3 max = bounds.Max();
  if (side == Top) max.y = view.Max().y;
  if (side == Left) min.x = view.Min().x;
  if (side == Right) max.x = view.Max().x;
  if (side == Bottom) min.y = view.Min().y;
  min.z = max.z = view.center.z;
  return ViewBounds::FromCorners(min, max);
}

}  // namespace

void ViewBounds::Describe(engine::Type<ViewBounds>& type) {
  type.Field("center", &ViewBounds::center).Field("extents", &ViewBounds::extents);
}

void CameraSettings::Describe(engine::Type<CameraSettings>& type) {
  using Self = CameraSettings;
  type.Field("position", &Self::position_)
      .Field("rotation", &Self::rotation_)
      .Field("cullingMask", &Self::cullingMask_)
      .Field("fov", &Self::fov_)
      .Field("nearClipPlane", &Self::nearClipPlane_)
      .Field("farClipPlane", &Self::farClipPlane_)
      .Field("boundsPlaneDepth", &Self::boundsPlaneDepth_)
      .Field("focusTime", &Self::focusTime_)
      .Field("focusTimeEaseModifier", &Self::focusTimeEaseModifier_)
      .Field("draggableAxis", &Self::draggableAxis_)
      .Field("backMoveBounds", &Self::backMoveBounds_)
      .Field("frontMoveBounds", &Self::frontMoveBounds_);
}

Vec3 CameraSettings::GetClampedPosition(const ViewBounds& bounds, Vec3 position) {
  const Vec2 center = bounds.center;
  // Crossed sides leave no reach: around a centre of 3, extents of 2 clamp 9 to 5, while extents
  // of -2 give 3.
  const Vec2 reach = glm::max(Vec2(bounds.extents), 0.0F);
  return {glm::clamp(Vec2(position), center - reach, center + reach), position.z};
}

CameraSettings::Views CameraSettings::ComputeBounds(const Camera& camera) const {
  return {ViewAt(camera, camera.nearClipPlane),
          ViewAt(camera, boundsPlaneDepth_ - camera.GetTransform().Position().z)};
}

ViewBounds CameraSettings::GetBoundsForCamera(const Camera& camera) const {
  const ViewBounds view = ComputeBounds(camera).front;
  // The centre has to stay half a view away from the sides: extents of 10 less a view's 4 leave 6.
  return {{Vec2(frontMoveBounds_.center), view.center.z}, {Vec2(frontMoveBounds_.extents - view.extents), 0}};
}

// Leaves the bounds, their plane's depth and the focus timing as they were.
void CameraSettings::SetDefaultSettings(const Camera& camera) {
  position_ = camera.GetTransform().Position();
  rotation_ = camera.GetTransform().Rotation();
  cullingMask_ = camera.cullingMask;
  fov_ = camera.fieldOfView;
  nearClipPlane_ = camera.nearClipPlane;
  farClipPlane_ = camera.farClipPlane;
}

void CameraSettings::SetSideOfBounds(const Camera& camera, Side side) {
  const auto [back, front] = ComputeBounds(camera);
  // Without bounds yet, both boxes start as the whole current view. Read once before either is
  // written, so that they start together.
  const bool begun = HasSetBounds();
  backMoveBounds_ = WithSideOf(begun ? backMoveBounds_ : back, back, side);
  frontMoveBounds_ = WithSideOf(begun ? frontMoveBounds_ : front, front, side);
}
