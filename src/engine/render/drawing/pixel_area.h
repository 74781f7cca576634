#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// An upright area of whole pixels, from the bottom left; `max` is just outside it.
struct PixelArea {
  Vec2Int min{0};
  Vec2Int max{0};

  static PixelArea Of(Vec2Int size) { return {{0, 0}, size}; }

  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  std::int64_t Pixels() const { return IsEmpty() ? 0 : std::int64_t(max.x - min.x) * (max.y - min.y); }
  PixelArea Overlap(const PixelArea& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  /// The least area that holds both.
  PixelArea Around(const PixelArea& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }

  bool operator==(const PixelArea&) const = default;
};

}  // namespace engine
