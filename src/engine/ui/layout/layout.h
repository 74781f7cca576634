#pragma once

#include "engine/scene/rect_transform.h"

// Visible canvases are laid out once a frame, after the late steps: all widths first, then all heights.
namespace engine {

/// Also the index of that coordinate in a `Vec2`.
enum Axis { kHorizontal, kVertical };

/// What a rectangle asks of layout along one axis.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  /// Its weight in sharing out the space that is left over.
  float flexible = 0;
};

/// From the object's graphic and layout group, overruled by its `LayoutElement`.
LayoutSize MeasureLayout(const RectTransform& rectangle, Axis axis);

/// Leaves the rectangle untouched when it has that size already.
void ResizeAlong(RectTransform& rectangle, Axis axis, float size);

/// Lays out `root` and all below it inside the call, and takes back children that were moved by other means.
void ForceRebuildLayout(RectTransform& root);

/// The frame's own pass, which leaves out disabled canvases.
void UpdateLayout(RectTransform& root);

}  // namespace engine
