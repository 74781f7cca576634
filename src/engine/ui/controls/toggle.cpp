/*
 * Switches toggles on and off and, within a group, turns off the one that was on before. The
 * setters and the click all go through `Switch`, which reports whether the state changed, so that
 * the caller can raise the toggle's own event. The look follows separately: `OnLateFrame` moves
 * `shown_` towards the state over several frames.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/time.h"
#include "engine/ui/controls/track.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {

constexpr float kSlideSeconds = 0.14F;

}  // namespace

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  auto toggles = GetComponentsInChildren<Toggle>(Inactive::Include);
  std::erase_if(toggles, [this](Ref<Toggle> toggle) { return toggle->group != this; });
  return toggles;
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  for (const auto toggle : Toggles()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Selectable>()
      .Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic)
      .Field("knob", &Toggle::knob)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
  if (Switch(on)) onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) { Switch(on); }

bool Toggle::Switch(bool on) {
  if (on == isOn_) return false;
  // Looked up before `isOn_` changes, since afterwards the search could find this toggle itself.
  const auto previous = group ? group->ActiveToggle() : nullptr;
  if (!on && previous == this && !group->allowSwitchOff) return false;
  isOn_ = on;
  if (on && previous) {
    // The other toggle's event is raised even through `SetIsOnWithoutNotify`, and before this
    // toggle's own.
    previous->isOn_ = false;
    previous->onValueChanged.Invoke(false);
  }
  return true;
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnLateFrame() {
  const float goal = isOn_ ? 1 : 0;
  if (shown_ == goal) return;
  const float step = Time::UnscaledDeltaTime() / kSlideSeconds;
  // The clamp lands exactly on the goal, so the test above ends the slide. A frame of 0.035
  // seconds makes a step of 0.25: from 0, `shown_` becomes 0.25 and the eased value about 0.16.
  shown_ = shown_ ? std::clamp(goal, *shown_ - step, *shown_ + step) : goal;
  const float eased = glm::smoothstep(0.0F, 1.0F, *shown_);
  if (graphic) graphic->color.a = eased;
  if (knob) PlaceOnTrack(*knob, kHorizontal, eased, eased);
}

}  // namespace engine
