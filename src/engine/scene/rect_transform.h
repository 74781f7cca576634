#pragma once

#include <array>

#include "engine/core/rect.h"
#include "engine/scene/transform.h"

namespace engine {

/// A transform with a rectangle, which is pinned to its parent's rectangle by two anchors and follows it at
/// once. Anchors and the pivot are fractions of a rectangle, from its bottom left corner.
class RectTransform final : public Transform {
 public:
  Vec2 AnchorMin() const { return layout_.anchorMin; }
  Vec2 AnchorMax() const { return layout_.anchorMax; }
  Vec2 Pivot() const { return layout_.pivot; }
  /// From the point between the anchors to the pivot.
  Vec2 AnchoredPosition() const { return layout_.anchoredPosition; }
  /// How much larger the rectangle is than the space between its anchors.
  Vec2 SizeDelta() const { return layout_.sizeDelta; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);

  /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right corner.
  Vec2 OffsetMin() const { return layout_.anchoredPosition - layout_.sizeDelta * layout_.pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + layout_.sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

  /// In local space, where the pivot is the origin.
  const Rect& GetRect() const { return rect_; }
  Vec2 Size() const { return rect_.Size(); }
  /// Gives the rectangle this size, whatever its anchors.
  void SetSize(Vec2 size) { SetSizeDelta(layout_.sizeDelta + size - Size()); }
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;

  void SetLocalPosition(Vec3 position) override;
  RectTransform* AsRect() override { return this; }

 private:
  struct Layout {
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
  };

  void CopyPose(const Transform& original) override;
  void OnParentChanged() override { Refresh(); }
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  void Refresh();

  Layout layout_;
  Rect rect_{-50, -50, 100, 100};
};

}  // namespace engine
