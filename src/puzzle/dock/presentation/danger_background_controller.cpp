/*
 * Switches a background object on or off by comparing the dock's free slots with a threshold. An
 * added element triggers the comparison at once, and a change in the count triggers it in the late
 * frame. A triple, a level start and a revive hide the background directly, and it stays hidden
 * until the next comparison.
 */
#include "puzzle/dock/presentation/danger_background_controller.h"

#include "puzzle/dock/vantor_custom_dock_behavior.h"
#include "puzzle/game/vantor_custom_game_controller.h"

using CustomManagers::VantorCustom_GameController;

void DangerBackgroundController::Describe(engine::Type<DangerBackgroundController>& type) {
  type.Field("DangerBackground", &DangerBackgroundController::DangerBackground)
      .Field("SlotsAvailableToTrigger", &DangerBackgroundController::SlotsAvailableToTrigger);
}

void DangerBackgroundController::OnStart() {
  VantorCustom_DockBehavior::ElementAdded.Add(this, &DangerBackgroundController::CheckFreeSlots);
  VantorCustom_DockBehavior::MatchCombined.Add(this, &DangerBackgroundController::Hide);
  VantorCustom_GameController::OnLevelStartEvent.Add(this, &DangerBackgroundController::Hide);
  VantorCustom_GameController::OnReviveEvent.Add(this, &DangerBackgroundController::Hide);
}

// A triple hides it as it starts to vanish; its slots are counted once they are free.
void DangerBackgroundController::OnLateFrame() {
  // Changed is true only when a dock exists, so CheckFreeSlots can use the instance without
  // testing it.
  if (freeSlots_.Changed()) CheckFreeSlots();
}

void DangerBackgroundController::CheckFreeSlots() {
  // The threshold itself counts as danger: with 6, the background shows at 6 free slots and goes
  // at 7.
  DangerBackground->SetActive(VantorCustom_DockBehavior::Instance()->GetSlotsAvailable() <=
                              SlotsAvailableToTrigger);
}
