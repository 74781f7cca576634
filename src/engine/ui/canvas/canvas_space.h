#pragma once

#include <optional>

#include "engine/scene/rect_transform.h"

// Between screen positions and rectangles. `camera` is the canvas's `EventCamera`: none for an overlay, whose
// world units are screen pixels.
namespace engine {

class Camera;

Vec2 WorldToScreenPoint(Ref<Camera> camera, Vec3 world);

/// Where the line of sight through `screenPoint` meets the rectangle's plane; none when it does not.
std::optional<Vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rectangle, Vec2 screenPoint,
                                                       Ref<Camera> camera);
std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rectangle, Vec2 screenPoint,
                                                       Ref<Camera> camera);
bool RectangleContainsScreenPoint(const RectTransform& rectangle, Vec2 screenPoint, Ref<Camera> camera);

/// The screen position of a rectangle's middle, whichever kind of canvas it is on.
Vec2 ScreenCenterOf(const RectTransform& rectangle);

/// The upright box around `rectangle` in the local units of `space`.
Rect BoundsIn(const Transform& space, const RectTransform& rectangle);

}  // namespace engine
