#pragma once

#include "engine/scene/call_list.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/layout/layout.h"

namespace engine {

/// Shows which part of a scroll view's content is in sight, and can be dragged.
class Scrollbar final : public Selectable, public IDragHandler {
 public:
  static void Describe(Type<Scrollbar>& type);

  Scrollbar() { ShowNoPress(); }

  /// Covers a share of its parent's rectangle.
  Ref<RectTransform> handle;
  bool vertical = true;
  /// That share.
  float size = 0.2F;
  CallList<float> onValueChanged;

  /// 0 at the left or the bottom, 1 at the other end.
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value) { value_ = Clamp01(value); }

  /// Moves the handle to where the value and the size put it.
  void PlaceHandle();

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 private:
  void OnLateFrame() override { PlaceHandle(); }
  Axis Direction() const { return vertical ? kVertical : kHorizontal; }

  float value_ = 0;
  /// From the handle's lower end to where it is held, as a share of the track.
  float grip_ = 0;
};

}  // namespace engine
