#pragma once

#include "engine/scene/call_list.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Scrollbar;

/// Moves `content` behind a viewport, by dragging, the wheel and scrollbars. It runs on real time.
class ScrollView : public UiComponent,
                   public IPrepareDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  static void Describe(Type<ScrollView>& type);

  ScrollView() : UiComponent(Role::None) {}

  /// A child of the viewport, moved by its anchored position.
  Ref<RectTransform> content;
  /// None is this object's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  /// The share of the speed that is left after a second.
  float decelerationRate = 0.135F;
  /// How far one step of the wheel moves the content.
  float scrollSensitivity = 140;
  /// Each is active only while the content is larger than the viewport.
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  /// Canvas units a second.
  Vec2 velocity{0};
  /// Gives the normalized position, in each frame in which the content has moved.
  CallList<Vec2> onValueChanged;

  /// (0, 0) shows the content's bottom left corner and (1, 1) its top right. Overstretched, it is beyond
  /// 0..1.
  Vec2 NormalizedPosition() const;
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

  RectTransform& ViewRectangle() const { return viewport ? *viewport : Rectangle(); }
  bool IsDragging() const { return dragger_.has_value(); }
  void StopMovement() { velocity = Vec2(0); }

  void OnPrepareDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  /// The anchored positions of the content at the normalized positions 1 (`low`) and 0 (`high`).
  struct Range {
    Vec2 low;
    Vec2 high;
  };

  Range Travel() const;
  std::optional<Vec2> PointInView(const PointerEvent& event) const;
  Vec2 FreeAxes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  /// How far `position` lies beyond the ends.
  Vec2 Overshoot(Vec2 position) const;
  void SetNormalized(int axis, float position);
  void Coast(float seconds);
  /// Slows down along one axis, and gives the distance moved.
  float CoastAlong(int axis, float stretch, float seconds);
  void ShowOn(Ref<Scrollbar> bar, int axis) const;

  /// The pointer that holds the content.
  std::optional<int> dragger_;
  /// From that pointer to the content's position.
  Vec2 grip_{0};
  Vec2 lastPosition_{0};
};

}  // namespace engine
