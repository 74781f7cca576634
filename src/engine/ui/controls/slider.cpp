/*
 * Turns a press or drag along a horizontal track into a value between two limits, and redraws the
 * fill and handle from that value in each late frame.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/controls/track.h"
#include "engine/ui/graphics/image.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
  type.Base<Selectable>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Operation("SetValue", &Slider::SetValue);
}

float Slider::Allowed(float value) const {
  // NaN becomes `minValue`. Should the limits be reversed, `minValue` wins, where std::clamp would
  // be undefined.
  const float within = std::isnan(value) ? minValue : std::max(minValue, std::min(value, maxValue));
  return wholeNumbers ? std::round(within) : within;
}

void Slider::SetValue(float value) {
  const float before = Value();
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  // A press already counts as a drag, so the value jumps to the pointer.
  OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
  const auto share = ShareOfTrack(handle, kHorizontal, event);
  if (share && IsInteractable()) SetNormalizedValue(*share);
}

void Slider::OnLateFrame() {
  const float share = NormalizedValue();
  if (fill) fill->fillAmount = share;
  // Start and end are equal, so the handle marks a point on the track and not a span.
  if (handle) PlaceOnTrack(*handle, kHorizontal, share, share);
}

}  // namespace engine
