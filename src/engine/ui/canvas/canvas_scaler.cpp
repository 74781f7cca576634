#include "engine/ui/canvas/canvas_scaler.h"

namespace engine {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
  type.Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  const Vec2 ratio = screenSize / glm::max(referenceResolution, 1.0F);
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
  if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
  // A geometric blend, so that halfway between twice and half is the same size.
  return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

}  // namespace engine
