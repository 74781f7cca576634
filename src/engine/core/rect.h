#pragma once

#include "engine/core/math.h"

namespace engine {

/// An upright rectangle, from its bottom left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.0F; }

  /// The left and bottom edges are inside, the other two are not.
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace engine
