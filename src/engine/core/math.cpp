#include "engine/core/math.h"

namespace engine {

Quat FromEulerAngles(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  const Quat aboutZ = glm::angleAxis(angles.z, Vec3(0, 0, 1));
  if (angles.x == 0 && angles.y == 0) return aboutZ;
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 ToEulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
  // Looking straight up or down, y and z turn about the same axis; y takes all of it.
  const bool gimbalLock = std::abs(sinX) > 0.999999F;
  const Vec3 angles = glm::degrees(
      gimbalLock ? Vec3(std::copysign(kPi / 2, sinX), std::atan2(-m[0][2], m[0][0]), 0)
                 : Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
  // Rounding noise just below zero must not come out as a full turn.
  const auto wrap = [](float angle) { return angle < -1e-4F ? angle + 360 : std::max(0.0F, angle); };
  return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

}  // namespace engine
