#pragma once

namespace engine {
class RectTransform;
}

enum class AnchorPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottonCenter,
  BottomRight,
  BottomStretch,
  VertStretchLeft,
  VertStretchRight,
  VertStretchCenter,
  HorStretchTop,
  HorStretchMiddle,
  HorStretchBottom,
  StretchAll,
};

enum class PivotPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

struct RectTransformExtensions {
  /// The offsets become the anchored position. `BottomStretch` is the same as `HorStretchBottom`.
  static void SetAnchor(engine::RectTransform& source, AnchorPresets allign, int offsetX = 0,
                        int offsetY = 0);
  static void SetPivot(engine::RectTransform& source, PivotPresets preset);
};
