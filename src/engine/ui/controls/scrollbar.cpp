/*
 * Turns presses and drags along a track into a value from 0 to 1 and places a handle of length
 * `size`, whose lower end has only 1 - `size` to travel.
 */
#include "engine/ui/controls/scrollbar.h"

#include "engine/ui/controls/track.h"

namespace engine {

void Scrollbar::Describe(Type<Scrollbar>& type) {
  type.Base<Selectable>()
      .Field("handle", &Scrollbar::handle)
      .Field("vertical", &Scrollbar::vertical)
      .Field("size", &Scrollbar::size)
      .Field("value", &Scrollbar::value_)
      .Field("onValueChanged", &Scrollbar::onValueChanged);
}

void Scrollbar::SetValue(float value) {
  if (std::exchange(value_, Clamp01(value)) != Clamp01(value)) onValueChanged.Invoke(value_);
}

void Scrollbar::PlaceHandle() {
  // A value of 0.5 with a size of 0.2 covers 0.4 to 0.6.
  const float start = value_ * (1 - size);
  if (handle) PlaceOnTrack(*handle, Direction(), start, start + size);
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  grip_ = ShareOfTrack(handle, Direction(), event).value_or(0) - value_ * (1 - size);
  // A press beside the handle grips its middle, so it jumps there.
  if (grip_ < 0 || grip_ > size) grip_ = size / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(PointerEvent& event) {
  const auto share = ShareOfTrack(handle, Direction(), event);
  // A handle that fills the track has no travel to divide by.
  if (share && size < 1 && IsInteractable()) SetValue((*share - grip_) / (1 - size));
}

}  // namespace engine
