/*
 * Answers where actors stand and how a marker affects their scale, and places markers by screen
 * width. A marker's own component shifts it when created, and the stage controller reads the
 * marker's transform at each call, so a position asked for earlier is the unshifted one.
 */
#include "narrative/actors/n_stage_controller.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/cameras/camera.h"

using engine::ToText;
using engine::Vec3;

void NStageController::Describe(engine::Type<NStageController>& type) {
  type.Field("positions", &NStageController::positions);
}

Vec3 NStageController::GetStagePositionScale(ScreenAlign align) const {
  // A scale of 1 leaves an actor unchanged when multiplied.
  return align == ScreenAlign::None ? Vec3(1) : positions.at(align)->LocalScale();
}

bool NStageController::IsPointUsingAbsoluteScale(ScreenAlign align) const {
  if (align == ScreenAlign::None) return false;
  const auto placement = positions.at(align)->GetComponent<SetXPositionAspectRatioDependant>();
  return placement && placement->UseAbsoluteScale();
}

void SetXPositionAspectRatioDependant::Describe(engine::Type<SetXPositionAspectRatioDependant>& type) {
  type.Field("screenRange", &SetXPositionAspectRatioDependant::screenRange_)
      .Field("useAbsoluteScale", &SetXPositionAspectRatioDependant::useAbsoluteScale_);
}

void SetXPositionAspectRatioDependant::OnCreate() {
  const auto camera = engine::Camera::Main();
  const Vec3 position = GetTransform().Position();
  // The edges are measured at the marker's own depth, since a perspective camera sees a wider
  // strip of world further away.
  const float distance = camera->WorldToViewportPoint(position).z;
  const float left = camera->ViewportToWorldPoint({0, 0, distance}).x;
  screenSizePoints_ = {left, camera->ViewportToWorldPoint({1, 0, distance}).x};
  engine::Log("Screen:({:.2f}, {:.2f})", left, screenSizePoints_.y);

  // With edges at -8 and 8, one percent is 0.16, so a range of 25 gives x = -8 + 4 = -4. The range
  // is not clamped: below 0 or above 100 puts the marker off screen.
  const float onePercent = (screenSizePoints_.y - left) / 100;
  const float x = left + onePercent * screenRange_;
  engine::Log("One Percent of the screen is:{0} Final Position: {1} + ({2}+{0}) = {3}", ToText(onePercent),
              ToText(left), screenRange_, ToText(x));
  GetTransform().SetPosition({x, position.y, position.z});
}
