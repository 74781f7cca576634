#pragma once

#include "engine/scene/rect_transform.h"

namespace engine {
class ScrollView;
}

// Offsets are in the viewport's units. The content moves only along the axes that the view scrolls on.
namespace Pipkin {
inline namespace CoreExtensions {

/// The anchored position of the content that brings a point of the world, shifted by `offset`, to where the
/// content's own origin is when it has not been scrolled.
engine::Vec2 SnappedContentPosition(const engine::ScrollView& view, engine::Vec3 point, engine::Vec2 offset);

void SnapToTarget(engine::ScrollView& view, const engine::RectTransform& target, float offsetX = 0,
                  float offsetY = 0);

// That edge of the target, shifted by the offset, comes to lie on the same edge of the viewport.
void SnapTargetTop(engine::ScrollView& view, const engine::RectTransform& target, float offsetY = 0);
void SnapTargetBottom(engine::ScrollView& view, const engine::RectTransform& target, float offsetY = 0);

// Whether any of the target sticks out on that side.
bool IsTargetHigherThanViewport(const engine::ScrollView& view, const engine::RectTransform& target);
bool IsTargetLowerThanViewport(const engine::ScrollView& view, const engine::RectTransform& target);

}  // namespace CoreExtensions
}  // namespace Pipkin
