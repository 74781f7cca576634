#include "engine/ui/controls/selectable.h"

#include "engine/scene/time.h"
#include "engine/ui/events/event_system.h"

namespace engine {
namespace {

/// The press is this deep in its very first frame, so that even the briefest tap shows.
constexpr float kFirstDepth = 0.6F;
constexpr float kPressRate = 35;
// The release is a damped spring, which has come to rest after `kSpringSeconds`.
constexpr float kSpringDamping = 10;
constexpr float kSpringFrequency = 24;
constexpr float kSpringSeconds = 0.55F;
/// It loses more height than width, like something soft.
constexpr Vec2 kSquashShape{0.7F, 1.3F};

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable)
      .Field("squash", &Selectable::squash)
      .Field("pressedTint", &Selectable::pressedTint)
      .Field("disabledTint", &Selectable::disabledTint)
      .Operation("Select", &Selectable::Select);
}

// Its own `interactable` counts first: one that is disabled or has no rectangle is no control to the walk,
// which would give the word of a control above it.
bool Selectable::IsInteractable() const {
  return interactable && Readiness::Of(GetObject()).OwnWord() == Readiness::State::Ready;
}

Readiness::State Selectable::OwnState(const PressCondition* condition) const {
  if (!interactable) return Readiness::State::Off;
  return condition ? condition->PressState() : Readiness::State::Ready;
}

void Selectable::Select() {
  if (const auto events = EventSystem::Current()) events->SetSelectedObject(GetObject());
}

void Selectable::ShowPress() {
  if (IsPressed()) return;
  const bool held = held_;
  const bool inside = inside_;
  SetPress(true, true);
  SetPress(held, inside);
}

Vec2 Selectable::PressedScale() const { return 1.0F - kSquashShape * squash * Depth(); }

Color Selectable::DrawnTint() const {
  return interactable ? Lerp(Color::White(), pressedTint, Depth()) : disabledTint;
}

void Selectable::OnPointerDown(PointerEvent&) {
  if (!IsInteractable()) return;
  SetPress(true, true);
  Select();
}

void Selectable::OnPointerUp(PointerEvent&) { SetPress(false, inside_); }

void Selectable::OnPointerEnter(PointerEvent&) { SetPress(held_, true); }

void Selectable::OnPointerExit(PointerEvent&) { SetPress(held_, false); }

void Selectable::OnDisable() {
  held_ = false;
  depthAtChange_ = 0;
}

void Selectable::ShowNoPress() {
  squash = 0;
  pressedTint = Color::White();
}

float Selectable::Depth() const {
  const auto seconds = float(Time::UnscaledNow() - changedAt_);
  if (IsPressed()) return 1 - (1 - depthAtChange_) * std::exp(-kPressRate * seconds);
  if (seconds >= kSpringSeconds) return 0;
  return depthAtChange_ * std::exp(-kSpringDamping * seconds) * std::cos(kSpringFrequency * seconds);
}

void Selectable::SetPress(bool held, bool inside) {
  const bool pressed = held && inside;
  if (pressed != IsPressed()) {
    depthAtChange_ = pressed ? std::max(Depth(), kFirstDepth) : Depth();
    changedAt_ = Time::UnscaledNow();
  }
  held_ = held;
  inside_ = inside;
}

}  // namespace engine
