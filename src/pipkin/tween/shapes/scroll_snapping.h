#pragma once

#include "engine/scene/rect_transform.h"
#include "pipkin/tween/tween_case.h"

namespace engine {
class ScrollView;
}

// Each scrolls a point to the content's origin, on game time. Offsets are in the viewport's units.
namespace Pipkin {
inline namespace TweenExtensions {

TweenCasePtr SnapToTarget(engine::ScrollView& view, engine::Vec3 worldPoint, float time, float offsetX = 0,
                          float offsetY = 0);
TweenCasePtr DoSnapTargetTop(engine::ScrollView& view, const engine::RectTransform& target, float time,
                             float offsetX = 0, float offsetY = 0);
/// The point that lies above the target by its own height and half the viewport's.
TweenCasePtr DoSnapTargetBottom(engine::ScrollView& view, const engine::RectTransform& target, float time,
                                float offsetX = 0, float offsetY = 0);

}  // namespace TweenExtensions
}  // namespace Pipkin
