#pragma once

#include <string>

#include "engine/core/math.h"

namespace Pipkin {

namespace ExtendedRandom {
bool TrueFalse();
}

namespace UniqueIDUtils {
std::string GetUniqueID();
}

inline namespace CoreExtensions {

/// A point in an upright box.
engine::Vec3 GetRandomPosition(engine::Vec3 center, engine::Vec3 size);
/// The same for the box turned about its centre and then moved.
engine::Vec3 GetRandomPosition(engine::Vec3 center, engine::Vec3 size, engine::Quat rotation,
                               engine::Vec3 offset);

// In the plane of x and z, at a whole number of degrees.
engine::Vec3 GetRandomPositionAroundObject(engine::Vec3 position, float radius);
engine::Vec3 GetRandomPositionAroundObject(engine::Vec3 position, float minRadius, float maxRadius);

template <class Number>
Number SetRandomSign(Number value) {
  return ExtendedRandom::TrueFalse() ? value : -value;
}

}  // namespace CoreExtensions
}  // namespace Pipkin
