#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Scales the top canvas of its object, so that what was authored for one screen fits any other.
class CanvasScaler final : public Component {
 public:
  enum class ScreenMatchMode {
    MatchWidthOrHeight,
    Expand,  ///< The canvas is never smaller than the reference.
    Shrink,  ///< It is never larger.
  };

  static void Describe(Type<CanvasScaler>& type);

  Vec2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  /// 0 keeps the reference's width, 1 its height.
  float matchWidthOrHeight = 0;

  /// Pixels to a canvas unit on a screen of this size.
  float ScaleFor(Vec2 screenSize) const;
};

}  // namespace engine
