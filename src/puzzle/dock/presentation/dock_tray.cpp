/*
 * Eases a sprite's width towards its authored width plus one slot width for each lasting slot
 * beyond the usual count. Temporary slots are left out of that count, so they do not widen it.
 */
#include "puzzle/dock/presentation/dock_tray.h"

#include "engine/core/motion.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/time.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/layout/level_scaler.h"
#include "puzzle/level/i_level_controller.h"

namespace {

/// World units a second: a little ahead of the sliding slots.
constexpr float kSpeed = 20;

}  // namespace

void DockTray::Describe(engine::Type<DockTray>& type) { type.Field("dock", &DockTray::dock); }

void DockTray::OnCreate() {
  picture_ = GetComponent<engine::SpriteRenderer>();
  usualWidth_ = picture_->size.x;
}

void DockTray::OnLateFrame() {
  const int extraSlots = dock->VisibleSlotCount() - DockBase::kSlotCount;
  // The level controller is asked for the slot size only when there is an extra slot. Fewer slots
  // than usual never narrow the picture.
  const float extraWidth =
      extraSlots > 0 ? float(extraSlots) * ILevelController::Current()->Scaler()->SlotSize().x : 0;
  // The step is scaled by frame time: a slot 1.2 units wide is covered in about 0.06 seconds.
  picture_->size.x =
      engine::MoveTowards(picture_->size.x, usualWidth_ + extraWidth, kSpeed * engine::Time::DeltaTime());
}
