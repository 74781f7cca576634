#pragma once

#include "engine/scene/rect_transform.h"
#include "pipkin/tween/tween_case.h"

// An `element` is a rectangle, or a graphic or any other component on one.
namespace Pipkin {
inline namespace RectTransformTweenCases {

TweenCasePtr DOAnchoredPosition(engine::Ref<engine::Component> element, engine::Vec2 position,
                                const Timing& timing);
TweenCasePtr DOAnchoredPosition(engine::Ref<engine::Component> element, engine::Vec3 position,
                                const Timing& timing);
/// The curve's value at the uneased progress is added to y.
TweenCasePtr DOAnchoredPositionWithVerticalOffset(engine::Ref<engine::Component> element,
                                                  engine::Vec2 position, const engine::Curve& verticalOffset,
                                                  const Timing& timing);
TweenCasePtr DOAnchoredPositionShake(engine::Ref<engine::Component> element, float magnitude,
                                     const Timing& timing);
TweenCasePtr DOSizeScale(engine::Ref<engine::Component> element, float factor, const Timing& timing);
TweenCasePtr DOSize(engine::Ref<engine::RectTransform> rect, engine::Vec2 size, const Timing& timing);

}  // namespace RectTransformTweenCases
}  // namespace Pipkin
