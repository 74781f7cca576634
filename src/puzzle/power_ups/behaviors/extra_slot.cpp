#include "puzzle/power_ups/behaviors/extra_slot.h"

#include "puzzle/dock/dock_base.h"
#include "puzzle/level/i_level_controller.h"

bool PUExtraSlotBehavior::CanActivate() const { return !IsBusy() && ILevelController::Current(); }

bool PUExtraSlotBehavior::Activate() {
  if (!CanActivate()) return false;
  SetIsBusy(true);
  ILevelController::Current()->Dock()->AddExtraSlot();
  return true;
}
