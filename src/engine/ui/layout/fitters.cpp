/*
 * Resizes an object's own rectangle through `ResizeAlong`, either to the measured wish of its
 * content or to a ratio of width to height, based on its own size or its parent's.
 */
#include "engine/ui/layout/fitters.h"

namespace engine {

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
  type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::Fit(Axis axis) {
  const FitMode mode = axis == kHorizontal ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  const LayoutSize size = MeasureLayout(Rectangle(), axis);
  ResizeAlong(Rectangle(), axis, mode == FitMode::MinSize ? size.min : size.preferred);
}

void AspectRatioFitter::Describe(Type<AspectRatioFitter>& type) {
  type.Field("aspectMode", &AspectRatioFitter::aspectMode)
      .Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

// Sets both sides whichever axis is passed, since one follows from the other. A ratio that is
// zero, negative or NaN changes nothing.
void AspectRatioFitter::Fit(Axis) {
  if (!(aspectRatio > 0)) return;
  const float width = FittedWidth();
  ResizeAlong(Rectangle(), kHorizontal, width);
  ResizeAlong(Rectangle(), kVertical, width / aspectRatio);
}

float AspectRatioFitter::FittedWidth() const {
  const Vec2 own = Rectangle().Size();
  const auto parent = GetTransform().Parent().As<RectTransform>();
  // Without a parent rectangle its own size stands in for the room.
  const Vec2 room = parent ? parent->Size() : own;
  switch (aspectMode) {
    case AspectMode::WidthControlsHeight:
      return own.x;
    case AspectMode::HeightControlsWidth:
      return own.y * aspectRatio;
    // A parent of 400 by 200 and a ratio of 1.5 give min(400, 300) = 300 here, and 400 when
    // enveloping.
    case AspectMode::FitInParent:
      return std::min(room.x, room.y * aspectRatio);
    case AspectMode::EnvelopeParent:
      return std::max(room.x, room.y * aspectRatio);
  }
  return own.x;
}

}  // namespace engine
