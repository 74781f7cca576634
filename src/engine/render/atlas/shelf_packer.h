#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Hands out rectangles of a square, in rows of similar height. Nothing is given back singly.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : side_(side) {}

  /// The corner of a free rectangle, or none when there is no room.
  std::optional<Vec2Int> Take(Vec2Int size);

 private:
  struct Shelf {
    Vec2Int next;
    int height;
  };

  int side_;
  int usedHeight_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
