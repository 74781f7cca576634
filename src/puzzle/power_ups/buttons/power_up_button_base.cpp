/*
 * Keeps a button in step with its power-up. `Init` binds the two and leaves the button hidden,
 * `Activate` shows it, and a late check in each frame redraws it when the offer enters or leaves
 * `Off`. `Redraw` refreshes the subclass's look and starts the timer display if one is due. It
 * reads the behaviour directly, so `Init` has to come first.
 */
#include "puzzle/power_ups/buttons/power_up_button_base.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "puzzle/power_ups/pu_timer.h"

using namespace engine;

void PowerUpButtonBase::Describe(Type<PowerUpButtonBase>& type) {
  type.Field("backgroundImage", &PowerUpButtonBase::backgroundImage_)
      .Field("iconImage", &PowerUpButtonBase::iconImage_)
      .Field("amountText", &PowerUpButtonBase::amountText_)
      .Field("timerObject", &PowerUpButtonBase::timerObject_)
      .Field("timerText", &PowerUpButtonBase::timerText_)
      .Field("timerBackground", &PowerUpButtonBase::timerBackground_)
      .Field("bounce", &PowerUpButtonBase::bounce_);
}

void PowerUpButtonBase::OnCreate() {
  button_ = GetComponent<Button>();
  button_->onClick.Add(this, &PowerUpButtonBase::OnButtonClicked);
}

void PowerUpButtonBase::Init(PUBehavior& behavior) {
  // Set before all else, because `Settings` reads through it.
  behavior_ = behavior;
  GetObject().SetName(EnumName(Settings().type) + "Button");
  ApplyVisuals();
  Redraw();
  bounce_.Init(GetTransform());
  Disable();
}

// Its "cannot use" look comes and goes with the power-up's word, on the frame that it changes.
void PowerUpButtonBase::OnLateFrame() {
  using State = Readiness::State;
  // Recorded on each pass, since `PressState` returns it. Ready to Waiting changes the record
  // without a redraw, while Waiting to Off does both.
  const State was = std::exchange(offeredAsDrawn_, OfferedNow());
  if ((was == State::Off) != (offeredAsDrawn_ == State::Off)) Redraw();
}

engine::Readiness::State PowerUpButtonBase::OfferedNow() const {
  return behavior_ ? behavior_->Offer() : Readiness::State::Off;
}

void PowerUpButtonBase::Activate() {
  isActive_ = true;
  GetObject().SetActive(true);
  GetTransform().SetLocalScale(Vec3(0));
  Pipkin::DOScale(this, 1.0F, 0.3F)->SetEasing(Pipkin::Ease::Type::BackOut);
  Redraw();
  // `Redraw` has just drawn this offer; recording it gives a press the new state without waiting
  // for the late frame.
  offeredAsDrawn_ = OfferedNow();
}

void PowerUpButtonBase::Disable() {
  isActive_ = false;
  GetObject().SetActive(false);
}

void PowerUpButtonBase::Redraw() {
  ActivateContainers();
  const auto timer = behavior_->GetTimer();
  // One display runs at a time. A timer found while the button is hidden gets its display from a
  // later redraw, if it is still there.
  if (timer && !timerDisplay_.IsRunning() && GetObject().ActiveInHierarchy()) {
    timerDisplay_ = StartRoutine(ShowTimer(timer));
  }
  if (Settings().visualiseActiveState) RedrawBusyVisuals(behavior_->IsBusy());
  behavior_->OnRedrawn();
}

Routine PowerUpButtonBase::ShowTimer(std::shared_ptr<PUTimer> timer) {
  timerObject_->SetActive(true);
  timerBackground_->fillAmount = 1;
  timerText_->text = timer->Seconds();
  iconImage_->color = {1, 1, 1, 0.3F};
  while (timer->IsActive() && timerBackground_->fillAmount > 0) {
    co_await NextFrame{};
    co_await NextFrame{};
    // The fill is what remains: a state of 0.25 leaves 0.75, and a state past 1 is held at 0,
    // which ends the loop.
    timerBackground_->fillAmount = std::max(1 - timer->State(), 0.0F);
    timerText_->text = timer->Seconds();
  }
  timerObject_->SetActive(false);
  iconImage_->color = Color::White();
}
