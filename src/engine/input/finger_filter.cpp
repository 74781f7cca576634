/*
 * Builds a frame's `Gesture` from the touches that pass the filter's flags, or from two made-up
 * fingers when only the wheel turned. `Read` also drops lifted fingers from the manual set, so it
 * is meant to run in each frame. The count and selection rules come last and empty the whole
 * gesture.
 */
#include "engine/input/finger_filter.h"

#include "engine/input/input.h"
#include "engine/scene/find.h"

namespace engine {
namespace {

constexpr float kSpreadPerWheelStep = 1.1F;
constexpr Vec2 kWheelFingerOffset{100, 0};

// Last positions lie 100 pixels either side of the pointer, and one step up moves them to 110, so
// the pinch ratio is 100 / 110, about 0.91. The center stays on the pointer.
std::vector<Finger> WheelFingers() {
  const Vec2 center = Input::PointerPosition();
  const Vec2 offset = kWheelFingerOffset * std::pow(kSpreadPerWheelStep, Input::Wheel());
  return {{-1, center - offset, center - kWheelFingerOffset},
          {-2, center + offset, center + kWheelFingerOffset}};
}

}  // namespace

void TouchSelectable::Describe(Type<TouchSelectable>& type) {
  type.Field("isSelected", &TouchSelectable::isSelected);
}

std::vector<Ref<TouchSelectable>> TouchSelectable::Selection() {
  auto found = FindComponents<TouchSelectable>();
  std::erase_if(found, [](auto selectable) { return !selectable->Enabled() || !selectable->isSelected; });
  return found;
}

void FingerFilter::Describe(Type<FingerFilter>& type) {
  type.Field("ignoreBeganOverUi", &FingerFilter::ignoreBeganOverUi)
      .Field("ignoreOverUi", &FingerFilter::ignoreOverUi)
      .Field("requiredFingerCount", &FingerFilter::requiredFingerCount)
      .Field("requiredSelectable", &FingerFilter::requiredSelectable)
      .Field("manual", &FingerFilter::manual);
}

Gesture FingerFilter::Read() {
  std::vector<Finger> fingers;
  for (const Touch& touch : Input::Touches()) {
    if (Takes(touch)) fingers.push_back({touch.fingerId, touch.position, touch.position - touch.delta});
    // Erased only after `Takes`, so an added finger still counts in the frame that lifts it.
    if (touch.IsLifted()) added_.erase(touch.fingerId);
  }
  if (TakesWheel()) fingers = WheelFingers();
  // The wheel's pair is counted too: a required count of 1 rules it out, 2 lets it through.
  if (requiredFingerCount > 0 && std::ssize(fingers) != requiredFingerCount) return Gesture();
  if (requiredSelectable && !requiredSelectable->isSelected) return Gesture();
  return Gesture(std::move(fingers));
}

bool FingerFilter::Takes(const Touch& touch) const {
  if (manual && !added_.contains(touch.fingerId)) return false;
  return !(ignoreBeganOverUi && touch.beganOverUi) && !(ignoreOverUi && Input::IsOverUi(touch.position));
}

bool FingerFilter::TakesWheel() const {
  if (Input::Wheel() == 0 || manual || !Input::Touches().empty()) return false;
  // The wheel has no press to remember, so either flag tests where the pointer is now.
  return !(ignoreBeganOverUi || ignoreOverUi) || !Input::IsOverUi(Input::PointerPosition());
}

}  // namespace engine
