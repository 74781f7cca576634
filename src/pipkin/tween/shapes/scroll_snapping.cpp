/*
 * Scrolls a view by moving its content with an anchored position case. The top and bottom forms
 * only choose a point and offset, then go through SnapToTarget.
 */
#include "pipkin/tween/shapes/scroll_snapping.h"

#include "engine/ui/controls/scroll_view.h"
#include "pipkin/core/scroll_extensions.h"
#include "pipkin/tween/shapes/rect_transform_tween_cases.h"

namespace Pipkin {
inline namespace TweenExtensions {

using engine::RectTransform;
using engine::ScrollView;

TweenCasePtr SnapToTarget(ScrollView& view, engine::Vec3 worldPoint, float time, float offsetX,
                          float offsetY) {
  // The end position is computed once, at the call, so a target that moves later is not followed.
  return DOAnchoredPosition(view.content, SnappedContentPosition(view, worldPoint, {offsetX, offsetY}), time);
}

TweenCasePtr DoSnapTargetTop(ScrollView& view, const RectTransform& target, float time, float offsetX,
                             float offsetY) {
  return SnapToTarget(view, target.Position(), time, offsetX, offsetY);
}

TweenCasePtr DoSnapTargetBottom(ScrollView& view, const RectTransform& target, float time, float offsetX,
                                float offsetY) {
  // With a viewport 400 high and a target 60 high this is 200 + 60 = 260, added to the caller's
  // offsetY.
  const float above = view.ViewRectangle().Size().y / 2 + target.Size().y;
  return SnapToTarget(view, target.Position(), time, offsetX, offsetY + above);
}

}  // namespace TweenExtensions
}  // namespace Pipkin
