/*
 * Pulses a sprite between its own colour and a danger colour while the dock has few free slots.
 * Added elements, triples and changes in the free count lead to a new check, which stops the pulse
 * and starts it again if it is still due. A level start or a revive only stops it.
 */
#include "puzzle/dock/presentation/dock_slot_controller.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "puzzle/dock/vantor_custom_dock_behavior.h"
#include "puzzle/game/vantor_custom_game_controller.h"

void DockSlotController::Describe(engine::Type<DockSlotController>& type) {
  type.Field("_DangerColor", &DockSlotController::DangerColor)
      .Field("SlotsAvailableToTrigger", &DockSlotController::SlotsAvailableToTrigger)
      .Field("duration", &DockSlotController::duration);
}

void DockSlotController::OnStart() {
  VantorCustom_DockBehavior::ElementAdded.Add(this, &DockSlotController::CheckFreeSlots);
  VantorCustom_DockBehavior::MatchCombined.Add(this, &DockSlotController::CheckFreeSlots);
  CustomManagers::VantorCustom_GameController::OnLevelStartEvent.Add(this, &DockSlotController::StopPulse);
  CustomManagers::VantorCustom_GameController::OnReviveEvent.Add(this, &DockSlotController::StopPulse);
  spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
  // Read once, before any pulse can tint the sprite, as the colour StopPulse returns to.
  originalColor_ = spriteRenderer_->color;
}

void DockSlotController::OnLateFrame() {
  if (freeSlots_.Changed()) CheckFreeSlots();
}

void DockSlotController::CheckFreeSlots() {
  // Stopping first puts the original colour back, so a new pulse starts from there. Otherwise it
  // would swing between the danger colour and whatever tint the last one had reached.
  StopPulse();
  if (VantorCustom_DockBehavior::Instance()->GetSlotsAvailable() > SlotsAvailableToTrigger) return;
  // Yoyo plays every second loop backwards, so with a duration of 0.5 a full pulse takes 1 second.
  colorTween_ = engine::Tweens::Tint(spriteRenderer_, DangerColor, duration)
                    .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::InOutSine);
}

void DockSlotController::StopPulse() {
  if (!colorTween_.IsActive()) return;
  colorTween_.Kill();
  spriteRenderer_->color = originalColor_;
}
