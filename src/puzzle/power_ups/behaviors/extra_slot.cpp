#include "puzzle/power_ups/behaviors/extra_slot.h"

#include "puzzle/dock/dock_base.h"
#include "puzzle/level/i_level_controller.h"

engine::Readiness::State PUExtraSlotBehavior::Offer() const {
  const bool ready = !IsBusy() && ILevelController::Current();
  return ready ? engine::Readiness::State::Ready : engine::Readiness::State::Waiting;
}

bool PUExtraSlotBehavior::Activate() {
  if (!CanActivate()) return false;
  SetIsBusy(true);
  ILevelController::Current()->Dock()->AddExtraSlot();
  return true;
}
