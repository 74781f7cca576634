/*
 * Picks a window's opening size from the wanted size and the desktop's usable area.
 */
#include "engine/host/fit_to_desktop.h"

#include <algorithm>

namespace engine {

Vec2Int FitToDesktop(Vec2Int wanted, Vec2Int usable) {
  const Vec2Int room{usable.x, usable.y * 9 / 10};
  // Dividing first keeps the shape exact: a usable height of 1080 leaves 972, then 60 units, so
  // 540 x 960.
  if (wanted == Vec2Int(0)) return Vec2Int(9, 16) * (room.y / 16);
  if (wanted.x <= usable.x && wanted.y <= usable.y) return wanted;
  const double scale = std::min(double(room.x) / wanted.x, double(room.y) / wanted.y);
  return glm::max(Vec2Int(glm::dvec2(wanted) * scale), 1);
}

}  // namespace engine
