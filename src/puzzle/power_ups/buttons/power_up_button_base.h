#pragma once

#include "engine/ui/events/readiness.h"
#include "pipkin/effects/bounces/bounce.h"
#include "puzzle/power_ups/pu_behavior.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

/// One power-up's button, with its timer display: what the game's buttons and the template's share. It
/// says what its power-up's `Offer` says: it waits, drawn darker, while the power-up cannot act for a
/// moment, as while the board is dealt or a tile flies; with nothing to act on, as when it is used up, it
/// shows that in its own look.
class PowerUpButtonBase : public engine::PressCondition {
 public:
  static void Describe(engine::Type<PowerUpButtonBase>& type);

  /// It stays hidden until it is activated.
  virtual void Init(PUBehavior& behavior);
  PUBehavior& Behavior() const { return *behavior_; }
  PUSettings& Settings() const { return behavior_->Settings(); }

  /// Whether the present level offers it.
  bool IsActive() const { return isActive_; }
  void Activate();
  void Disable();

  void Redraw();
  /// `OfferedNow` as of the last frame drawn.
  engine::Readiness::State PressState() const override { return offeredAsDrawn_; }
  /// Shows what a tap would cost.
  virtual void ActivateContainers() = 0;
  virtual void OnButtonClicked() = 0;

 protected:
  virtual void ApplyVisuals() = 0;
  virtual void RedrawBusyVisuals(bool isBusy) = 0;

  engine::Ref<engine::Image> backgroundImage_;
  engine::Ref<engine::Image> iconImage_;
  engine::Ref<engine::Label> amountText_;
  engine::Ref<engine::Image> timerBackground_;
  Pipkin::SimpleBounce bounce_;

 private:
  void OnCreate() override;
  /// Once a frame, after play has moved, so that the frame is drawn as it is, and a press is judged by the
  /// picture that the player saw.
  void OnLateFrame() override;
  /// Its power-up's `Offer`: its one word on a press, busy or not.
  engine::Readiness::State OfferedNow() const;
  engine::Routine ShowTimer(std::shared_ptr<PUTimer> timer);

  engine::Ref<engine::SceneObject> timerObject_;
  engine::Ref<engine::Label> timerText_;
  engine::Ref<PUBehavior> behavior_;
  engine::Ref<engine::Button> button_;
  engine::RoutineHandle timerDisplay_;
  bool isActive_ = false;
  engine::Readiness::State offeredAsDrawn_ = engine::Readiness::State::Waiting;
};
