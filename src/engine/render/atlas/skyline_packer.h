#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Hands out rectangles of an area, each as low as it fits on the outline of those before it, so that
/// the rows in use stay few. Nothing is given back singly.
class SkylinePacker {
 public:
  explicit SkylinePacker(Vec2Int area) : area_(area), outline_{{0, 0, area.x}} {}

  /// The corner of a free rectangle, or none when there is no room.
  std::optional<Vec2Int> Take(Vec2Int size);

 private:
  /// The top of what was handed out, at `y` from `x` for `width`.
  struct Step {
    int x, y, width;
  };

  /// Where a rectangle `width` wide starting at step `first` would lie.
  int LowestAt(std::size_t first, int width) const;
  void Raise(std::size_t first, Vec2Int corner, Vec2Int size);

  Vec2Int area_;
  std::vector<Step> outline_;  ///< Left to right, covering the whole width.
};

}  // namespace engine
