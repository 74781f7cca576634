#include "shell/layout/rect_transform_extensions.h"

#include <utility>

#include "engine/scene/rect_transform.h"

using namespace engine;

namespace {

/// Both kinds of preset start with the nine points of a grid, in reading order.
Vec2 GridPoint(int index) { return Vec2(index % 3, 2 - index / 3) / 2.0F; }

std::pair<Vec2, Vec2> AnchorsOf(AnchorPresets preset) {
  switch (preset) {
    using enum AnchorPresets;
    case VertStretchLeft:
      return {{0, 0}, {0, 1}};
    case VertStretchRight:
      return {{1, 0}, {1, 1}};
    case VertStretchCenter:
      return {{0.5F, 0}, {0.5F, 1}};
    case HorStretchTop:
      return {{0, 1}, {1, 1}};
    case HorStretchMiddle:
      return {{0, 0.5F}, {1, 0.5F}};
    case HorStretchBottom:
    case BottomStretch:
      return {{0, 0}, {1, 0}};
    case StretchAll:
      return {{0, 0}, {1, 1}};
    default:
      return {GridPoint(int(preset)), GridPoint(int(preset))};
  }
}

}  // namespace

void RectTransformExtensions::SetAnchor(RectTransform& source, AnchorPresets allign, int offsetX,
                                        int offsetY) {
  source.SetAnchoredPosition(Vec2(offsetX, offsetY));
  const auto [min, max] = AnchorsOf(allign);
  source.SetAnchors(min, max);
}

void RectTransformExtensions::SetPivot(RectTransform& source, PivotPresets preset) {
  source.SetPivot(GridPoint(int(preset)));
}
