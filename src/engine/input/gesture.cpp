/*
 * Reduces a gesture's fingers to a center and a pinch ratio, and projects screen points onto a
 * plane of constant z.
 */
#include "engine/input/gesture.h"

#include "engine/input/input.h"
#include "engine/render/cameras/camera.h"

namespace engine {

Vec2 Gesture::CenterOf(Vec2 Finger::*place) const {
  Vec2 center;
  for (const Finger& finger : fingers_) center += finger.*place / float(fingers_.size());
  return center;
}

// The mean distance from the center: fingers at x 0 and 200 give 100, a single finger gives 0.
float Gesture::SpreadOf(Vec2 Finger::*place) const {
  const Vec2 center = CenterOf(place);
  float spread = 0;
  for (const Finger& finger : fingers_)
    spread += glm::distance(finger.*place, center) / float(fingers_.size());
  return spread;
}

float Gesture::PinchRatio(float wheelSensitivity) const {
  const float before = SpreadOf(&Finger::lastPosition);
  const float now = SpreadOf(&Finger::position);
  // Both must be above 0, which also keeps the division valid; one finger therefore falls through
  // to the wheel, and a still wheel gives 1.
  if (before > 0 && now > 0) return before / now;
  return 1 + wheelSensitivity * glm::sign(Input::Wheel());
}

void ScreenDepth::Describe(Type<ScreenDepth>& type) {
  type.Field("camera", &ScreenDepth::camera).Field("depth", &ScreenDepth::depth);
}

Vec3 ScreenDepth::Convert(Vec2 screen) const {
  const Ref<Camera> eye = camera ? camera : Camera::Main();
  if (!eye) return {};
  const Ray ray = eye->ScreenPointToRay(screen);
  // With origin z -10, direction z 0.5 and depth 0, the point lies 20 along the ray.
  return ray.direction.z == 0 ? Vec3() : ray.PointAt((depth - ray.origin.z) / ray.direction.z);
}

}  // namespace engine
