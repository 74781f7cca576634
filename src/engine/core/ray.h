/*
 * Describes a half-line, on which `PointAt` measures true distance because the direction has
 * length 1.
 */
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  /// Of length 1.
  Vec3 direction{0, 0, 1};

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
