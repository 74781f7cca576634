#pragma once

#include "engine/core/rect.h"

namespace engine {

/// The game's own area of the display, in pixels. It is always portrait: a window between 9:21 and 3:4 is
/// filled, and any other shape gets bars.
class Screen {
 public:
  static Vec2Int Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  static float Aspect() { return float(Width()) / float(Height()); }

  /// The part that no notch covers; the whole screen unless `SetSafeInsets` says otherwise.
  static Rect SafeArea();
  static void SetSafeInsets(float top, float bottom);

  /// Pixels to the inch, as on a phone of the same pixel height.
  static float Dpi();

  /// Fits the screen into a display. The render system does this before each frame.
  static void FitInto(Vec2Int drawableSize);

  /// Where the screen's bottom left corner lies on the display, from the display's bottom left.
  static Vec2Int Origin();

  /// Between the display's pixels from its top left, as pointers report them, and screen positions.
  static Vec2 FromDisplay(Vec2 displayPixel);
  static Vec2 ToDisplay(Vec2 screenPosition);
};

}  // namespace engine
