#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Space is left-handed: x to the right, y up, z away from the viewer. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Blends by `t`, which is first clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0F : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into 0..length, also when it is negative.
inline float Repeat(float value, float length) {
  return std::clamp(value - std::floor(value / length) * length, 0.0F, length);
}

/// The rotation about z, then x, then y.
Quat FromEulerAngles(Vec3 degrees);

/// The angles that give `rotation`, each in 0..360.
Vec3 ToEulerAngles(Quat rotation);

}  // namespace engine
