#pragma once

#include "engine/render/drawing/draw_list.h"

namespace engine {

class Sprite;

// The ways to lay a sprite over a local rectangle, for world sprites and UI images alike. A null sprite is
// plain colour. `unitSize` is the local length of one unit of the art: 1 on a canvas, 0.01 in the world.

void DrawSimple(DrawList& list, const Sprite* sprite, const Rect& area, Color color);

/// Stretches only what lies between the sprite's borders. Borders that do not fit shrink, keeping their
/// shape.
void DrawSliced(DrawList& list, const Sprite* sprite, const Rect& area, Color color, float unitSize,
                bool fillCenter = true);

/// Repeats the whole sprite from the bottom left, cutting the last row and column.
void DrawTiled(DrawList& list, const Sprite* sprite, const Rect& area, Color color, float unitSize);

enum class FillMethod { Linear, Radial90, Radial180, Radial360 };

/// The edge where a fill starts. `Radial180` turns about its middle, `Radial90` about its clockwise end
/// (`Bottom` is the bottom left corner), and `Radial360` starts out pointing at it.
enum class FillOrigin { Bottom, Left, Top, Right };

struct Fill {
  FillMethod method = FillMethod::Linear;
  FillOrigin origin = FillOrigin::Left;
  float amount = 1;
  bool clockwise = true;
};

/// Shows a share of the stretched sprite.
void DrawFilled(DrawList& list, const Sprite* sprite, const Rect& area, Color color, const Fill& fill);

}  // namespace engine
