#include "puzzle/power_ups/behaviors/extra_slot.h"

#include "puzzle/dock/dock_base.h"
#include "puzzle/level/i_level_controller.h"

// Used, it is used up until the next level: "cannot use", not a wait.
engine::Readiness::State PUExtraSlotBehavior::OwnOffer() const {
  const bool ready = !IsBusy() && ILevelController::Current() && ILevelController::Current()->Dock();
  return ready ? engine::Readiness::State::Ready : engine::Readiness::State::Off;
}

bool PUExtraSlotBehavior::Activate() {
  if (!CanActivate()) return false;
  SetIsBusy(true);
  ILevelController::Current()->Dock()->AddExtraSlot();
  return true;
}
