#pragma once

#include "engine/scene/call_list.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class Image;

/// A value chosen by dragging a handle from left to right.
class Slider : public Selectable, public IDragHandler {
 public:
  static void Describe(Type<Slider>& type);

  Slider() { ShowNoPress(); }

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// Its `fillAmount` follows the value.
  Ref<Image> fill;
  /// Travels across its parent's rectangle.
  Ref<RectTransform> handle;
  CallList<float> onValueChanged;

  float Value() const { return Allowed(value_); }
  /// Clamps and rounds, and raises `onValueChanged` when that is a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value) { value_ = Allowed(value); }
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, Value()); }
  void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 protected:
  void OnLateFrame() override;

 private:
  float Allowed(float value) const;

  float value_ = 0;
};

}  // namespace engine
