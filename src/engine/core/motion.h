#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math.h"

namespace engine {

/// Whether two floats differ by no more than their rounding errors.
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <=
         std::max(1e-6F * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

/// The shortest turn from one angle to another, in -180..180 degrees.
inline float DeltaAngle(float from, float to) { return 180 - Repeat(180 - (to - from), 360); }

// The rest take floats and vectors alike.

template <class T>
T ClampMagnitude(const T& value, float longest) {
  const float length = glm::length(value);
  return length > longest && length > 0 ? value * (longest / length) : value;
}

/// Length 1 in the same direction, or zero for what is too short to have one.
template <class T>
T Normalized(const T& value) {
  const float length = glm::length(value);
  return length > 1e-5F ? value / length : T(0);
}

/// Steps at most `longestStep` towards the target, and lands on it exactly.
template <class T>
T MoveTowards(const T& current, const T& target, float longestStep) {
  if (glm::length(target - current) <= longestStep) return target;
  return current + ClampMagnitude(target - current, longestStep);
}

/// One step of a critically damped spring that reaches the target in about `smoothTime` and never passes it.
/// The caller keeps `velocity` between steps.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4F);
  const float decay = std::exp(-stiffness * deltaTime);
  const T offset = current - target;
  const T drift = (velocity + offset * stiffness) * deltaTime;
  const T remaining = (offset + drift) * decay;
  const bool passed = glm::dot(offset, remaining) < 0;
  velocity = passed ? T(0) : (velocity - drift * stiffness) * decay;
  return passed ? target : target + remaining;
}

}  // namespace engine
