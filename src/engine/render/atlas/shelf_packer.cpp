/*
 * Puts each rectangle at the end of the lowest shelf that holds it, or opens a new shelf.
 */
#include "engine/render/atlas/shelf_packer.h"

namespace engine {

std::optional<Vec2Int> ShelfPacker::Take(Vec2Int size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= size.y && shelf.next.x + size.x <= side_;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  // A height of 13 becomes 16, and a shelf over 24 high is then passed over while a new one fits.
  const int height = (size.y + 7) / 8 * 8;
  const bool isWasteful = !best || best->height > height * 3 / 2;
  if (isWasteful && size.x <= side_ && usedHeight_ + height <= side_) {
    best = &shelves_.emplace_back(Shelf{{0, usedHeight_}, height});
    usedHeight_ += height;
  }
  if (!best) return std::nullopt;
  return std::exchange(best->next, best->next + Vec2Int(size.x, 0));
}

}  // namespace engine
