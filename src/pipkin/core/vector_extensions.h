/*
 * Changes, combines and converts vectors by value. The setters for one axis go through `WithAxis`,
 * and the functions that add to or multiply one axis compute its new value and pass it to the
 * matching setter.
 */
#pragma once

#include <concepts>

#include "engine/core/math.h"

// Each gives a changed copy.
namespace Pipkin {
inline namespace CoreExtensions {

// Admits just these two types, so a call with a `Vec4` does not compile.
template <class V>
concept Vector = std::same_as<V, engine::Vec2> || std::same_as<V, engine::Vec3>;

template <Vector V>
V WithAxis(V vector, int axis, float value) {
  // The axis is not checked: a `Vec2` has 0 and 1 only, which is why the functions for z take a
  // `Vec3`.
  vector[axis] = value;
  return vector;
}

auto SetX(Vector auto vector, float x) { return WithAxis(vector, 0, x); }
auto SetY(Vector auto vector, float y) { return WithAxis(vector, 1, y); }
inline engine::Vec3 SetZ(engine::Vec3 vector, float z) { return WithAxis(vector, 2, z); }
auto SetAll(Vector auto vector, float value) { return decltype(vector)(value); }

auto AddToX(Vector auto vector, float amount) { return SetX(vector, vector.x + amount); }
auto AddToY(Vector auto vector, float amount) { return SetY(vector, vector.y + amount); }
inline engine::Vec3 AddToZ(engine::Vec3 vector, float amount) { return SetZ(vector, vector.z + amount); }
auto AddFloat(Vector auto vector, float amount) { return vector + amount; }

auto MultX(Vector auto vector, float factor) { return SetX(vector, vector.x * factor); }
auto MultY(Vector auto vector, float factor) { return SetY(vector, vector.y * factor); }
inline engine::Vec3 MultZ(engine::Vec3 vector, float factor) { return SetZ(vector, vector.z * factor); }
// Works by component, so (2, 3) and (4, 5) give (8, 15). Both vectors need the same size.
auto Mult(Vector auto vector, Vector auto factors) { return vector * factors; }
auto Divide(Vector auto vector, Vector auto divisors) { return vector / divisors; }

inline engine::Vec2 xy(engine::Vec3 vector) { return {vector.x, vector.y}; }
// Drops the height: (1, 2, 3) becomes (1, 3).
inline engine::Vec2 xz(engine::Vec3 vector) { return {vector.x, vector.z}; }
inline engine::Vec3 xyz(engine::Vec4 vector) { return vector; }
inline engine::Vec2 ToVector2(engine::Vec3 vector) { return xy(vector); }
inline engine::Vec3 ToVector3(engine::Vec2 vector, float z = 0) { return {vector, z}; }

}  // namespace CoreExtensions
}  // namespace Pipkin
