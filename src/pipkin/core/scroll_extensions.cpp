/*
 * Scrolls a view so that a target comes into place, and tells whether a target sticks out of the
 * viewport. Positions are first converted to the viewport's space, where they can be compared. The
 * result is then applied to the content's anchored position, which moves the target along with it.
 */
#include "pipkin/core/scroll_extensions.h"

#include "engine/ui/controls/scroll_view.h"

namespace Pipkin {
inline namespace CoreExtensions {
namespace {

using engine::RectTransform;
using engine::ScrollView;
using engine::Vec2;

// Indices into the array that `WorldCorners` returns.
constexpr int kBottomLeft = 0;
constexpr int kTopLeft = 1;

/// How far a corner of the target lies above the same corner of the viewport.
float HeightAbove(const ScrollView& view, const RectTransform& target, int corner) {
  const RectTransform& viewport = view.ViewRectangle();
  return viewport.InverseTransformPoint(target.WorldCorners()[corner]).y -
         viewport.InverseTransformPoint(viewport.WorldCorners()[corner]).y;
}

void ScrollDown(ScrollView& view, float distance) {
  // A target whose top is 30 above the viewport's gives a distance of 30, and the content goes
  // down by as much. A negative distance moves it up.
  if (view.vertical) view.content->SetAnchoredPosition(view.content->AnchoredPosition() - Vec2(0, distance));
}

}  // namespace

Vec2 SnappedContentPosition(const ScrollView& view, engine::Vec3 point, Vec2 offset) {
  const RectTransform& viewport = view.ViewRectangle();
  const Vec2 origin = viewport.InverseTransformPoint(view.content->Position());
  // With the content's origin at y 40 and the point at y -60, the result is 100 before the offset.
  const Vec2 snapped = origin - Vec2(viewport.InverseTransformPoint(point)) - offset;
  const Vec2 present = view.content->AnchoredPosition();
  return {view.horizontal ? snapped.x : present.x, view.vertical ? snapped.y : present.y};
}

void SnapToTarget(ScrollView& view, const RectTransform& target, float offsetX, float offsetY) {
  view.content->SetAnchoredPosition(SnappedContentPosition(view, target.Position(), {offsetX, offsetY}));
}

void SnapTargetTop(ScrollView& view, const RectTransform& target, float offsetY) {
  ScrollDown(view, HeightAbove(view, target, kTopLeft) + offsetY);
}

void SnapTargetBottom(ScrollView& view, const RectTransform& target, float offsetY) {
  ScrollDown(view, HeightAbove(view, target, kBottomLeft) + offsetY);
}

bool IsTargetHigherThanViewport(const ScrollView& view, const RectTransform& target) {
  return HeightAbove(view, target, kTopLeft) > 0;
}

bool IsTargetLowerThanViewport(const ScrollView& view, const RectTransform& target) {
  return HeightAbove(view, target, kBottomLeft) < 0;
}

}  // namespace CoreExtensions
}  // namespace Pipkin
