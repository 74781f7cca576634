#pragma once

#include <vector>

#include "engine/core/math.h"

/// `t` is clamped to 0..1.
namespace Pipkin::Bezier {

inline engine::Vec3 EvaluateQuadratic(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, float t) {
  return engine::Lerp(engine::Lerp(a, b, t), engine::Lerp(b, c, t), t);
}

inline engine::Vec3 EvaluateCubic(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, float t) {
  return engine::Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

/// Halfway between the chord and the way through the control points.
inline float AproximateLength(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3) {
  return (glm::distance(p0, p3) + glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3)) / 2;
}

/// Of the first four points. Throws when there are fewer.
inline float AproximateLength(const std::vector<engine::Vec3>& points) {
  return AproximateLength(points.at(0), points.at(1), points.at(2), points.at(3));
}

}  // namespace Pipkin::Bezier
