#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/rect.h"

namespace engine {

class DrawList;
class Texture;

/// Immediate-mode drawing over everything else, for debug views. Unlike the rest of the engine, it counts
/// pixels from the top left, with y down.
class Gui {
 public:
  /// Raised for each picture, with the matrix and the colours at their defaults. Draw only from a listener.
  static inline Event<> pass;

  static inline Mat4 matrix{1};
  /// Tints what is drawn.
  static inline Color color = Color::White();
  /// What a caller draws in when it is given no colour.
  static inline Color contentColor = Color::White();

  // Each acts on the result of the present `matrix`. Positive angles turn clockwise.
  static void ScaleAroundPivot(Vec2 scale, Vec2 pivot);
  static void RotateAroundPivot(float degrees, Vec2 pivot);

  /// `area` runs down from its top left. Outside the pass this draws nothing.
  static void DrawTexture(const Rect& area, const Texture& texture);

  // For the render system.
  static void RunPass(DrawList& list);
};

}  // namespace engine
