#pragma once

#include "engine/render/drawing/draw_list.h"

namespace engine {

struct RibbonPoint {
  Vec3 position;
  float width = 1;
  Color color = Color::White();
};

/// A band with smooth edges through local points, flat in x and y. The artwork, if any, is stretched along it
/// with its left edge at the first point.
void DrawRibbon(DrawList& list, const Artwork* artwork, std::span<const RibbonPoint> points);

}  // namespace engine
