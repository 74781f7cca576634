#include "puzzle/power_ups/pu_behavior.h"

#include "puzzle/level/i_level_controller.h"

void PUBehavior::SetIsBusy(bool busy) {
  isBusy_ = busy;
  SetDirty();
}

void PUBehavior::BeginBoardWork() {
  SetIsBusy(true);
  ILevelController::Current()->SetBusyState(true);
}

void PUBehavior::EndBoardWork() {
  SetIsBusy(false);
  ILevelController::Current()->SetBusyState(false);
}
