/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle
 * around the pivot. The setters change the layout and then run Refresh, which reads the parent's
 * stored rectangle and passes a change of its own on to child rectangles.
 */
#include "engine/scene/rect_transform.h"

namespace engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  layout_.anchorMin = min;
  layout_.anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  layout_.pivot = pivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  layout_.anchoredPosition = position;
  Refresh();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  layout_.sizeDelta = sizeDelta;
  Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  layout_.sizeDelta = max - min;
  // The reverse of OffsetMin: offsets of 10 and -10 with a pivot of 0.5 give a size delta of -20
  // and an anchored position of 10 - 10 = 0.
  layout_.anchoredPosition = min + layout_.sizeDelta * layout_.pivot;
  Refresh();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Vec2 min = rect_.Min();
  const Vec2 max = rect_.Max();
  return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}),
          TransformPoint({max.x, max.y, 0}), TransformPoint({max.x, min.y, 0})};
}

void RectTransform::SetLocalPosition(Vec3 position) {
  // Worked back from the position, so that the next Refresh arrives at the same place instead of
  // undoing the move.
  layout_.anchoredPosition = Vec2(position) - AnchorPoint();
  Transform::SetLocalPosition(position);
}

void RectTransform::CopyPose(const Transform& original) {
  Transform::CopyPose(original);
  const auto& other = static_cast<const RectTransform&>(original);
  layout_ = other.layout_;
  rect_ = other.rect_;
}

Rect RectTransform::ParentRect() const {
  Transform* parent = ParentOrNull();
  return parent && parent->AsRect() ? parent->AsRect()->rect_ : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.Min() + parent.Size() * glm::mix(layout_.anchorMin, layout_.anchorMax, layout_.pivot);
}

void RectTransform::Refresh() {
  const Vec3 position(AnchorPoint() + layout_.anchoredPosition, LocalPosition().z);
  // Calls the base version, because the override would derive the anchored position anew.
  if (position != LocalPosition()) Transform::SetLocalPosition(position);

  const Vec2 size = ParentRect().Size() * (layout_.anchorMax - layout_.anchorMin) + layout_.sizeDelta;
  const Rect rect{-size.x * layout_.pivot.x, -size.y * layout_.pivot.y, size.x, size.y};
  // Children depend on this rectangle and not on where it lies, so the walk ends here when it is
  // unchanged.
  if (std::exchange(rect_, rect) == rect) return;
  for (const auto& child : GetObject().OwnedChildren()) {
    if (RectTransform* childRect = child->GetTransform().AsRect()) childRect->Refresh();
  }
}

}  // namespace engine
