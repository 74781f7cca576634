#pragma once

#include "engine/animation/tweens/tween.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "puzzle/dock/presentation/free_slots_watch.h"

namespace engine {
class SpriteRenderer;
}

/// Makes the dock's picture, on its own object, pulse while few slots are free.
class DockSlotController : public engine::Component {
 public:
  static void Describe(engine::Type<DockSlotController>& type);

  engine::Color DangerColor = engine::Color::White();
  int SlotsAvailableToTrigger = 5;
  /// Seconds from one colour to the other.
  float duration = 0.5F;

 private:
  void OnStart() override;
  /// Undo, a revive and the extra slot free slots without adding anything, so it also follows the count.
  void OnLateFrame() override;
  void CheckFreeSlots();
  void StopPulse();

  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  engine::Color originalColor_;
  engine::Tween colorTween_;
  FreeSlotsWatch freeSlots_;
};
