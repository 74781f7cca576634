/*
 * Keeps the top edge of what was handed out as a row of steps. Take tries a rectangle at the left
 * end of each step and picks the lowest place, then Raise lifts the outline there, so that the
 * next call finds it filled.
 */
#include "engine/render/atlas/skyline_packer.h"

#include <algorithm>
#include <limits>

namespace engine {

std::optional<Vec2Int> SkylinePacker::Take(Vec2Int size) {
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  std::optional<std::size_t> best;
  Vec2Int corner{0, std::numeric_limits<int>::max()};
  for (std::size_t first = 0; first < outline_.size() && outline_[first].x + size.x <= area_.x; ++first) {
    const int y = LowestAt(first, size.x);
    // Strictly lower, so of equally low places the leftmost wins.
    if (y < corner.y && y + size.y <= area_.y) best = first, corner = {outline_[first].x, y};
  }
  if (!best) return std::nullopt;
  Raise(*best, corner, size);
  return corner;
}

int SkylinePacker::LowestAt(std::size_t first, int width) const {
  int y = 0;
  const int end = outline_[first].x + width;
  for (std::size_t step = first; step < outline_.size() && outline_[step].x < end; ++step)
    y = std::max(y, outline_[step].y);
  return y;
}

/// The steps under the new rectangle give way to one at its top; one that juts out beyond it is cut.
void SkylinePacker::Raise(std::size_t first, Vec2Int corner, Vec2Int size) {
  const int end = corner.x + size.x;
  std::size_t last = first;
  while (last < outline_.size() && outline_[last].x + outline_[last].width <= end) ++last;
  // On a fresh area 10 wide, a rectangle of 4 by 3 cuts the one step to x 4 and width 6, and a
  // step at y 3 goes in before it.
  if (last < outline_.size() && outline_[last].x < end) {
    outline_[last].width -= end - outline_[last].x;
    outline_[last].x = end;
  }
  const auto at =
      outline_.erase(outline_.begin() + std::ptrdiff_t(first), outline_.begin() + std::ptrdiff_t(last));
  const auto raised = outline_.insert(at, Step{corner.x, corner.y + size.y, size.x});
  // Neighbours of equal height are joined on both sides, which keeps the outline short.
  if (const auto next = raised + 1; next != outline_.end() && next->y == raised->y) {
    raised->width += next->width;
    outline_.erase(next);
  }
  if (raised != outline_.begin() && (raised - 1)->y == raised->y) {
    (raised - 1)->width += raised->width;
    outline_.erase(raised);
  }
}

}  // namespace engine
