#include "puzzle/power_ups/behaviors/undo.h"

#include "puzzle/dock/dock_base.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/level/i_level_controller.h"

void PUUndoSettings::Describe(engine::Type<PUUndoSettings>& type) {
  type.Base<PUCustomSettings>().Field("revertElementsCount", &PUUndoSettings::revertElementsCount_);
}

bool PUUndoBehavior::CanActivate() const {
  const auto level = ILevelController::Current();
  return level && !level->IsBusy() && level->Dock() && !level->Dock()->IsEmpty();
}

bool PUUndoBehavior::Activate() {
  ILevelController& level = *ILevelController::Current();
  if (!CanActivate()) return false;
  BeginBoardWork();
  RaycastController::Disable();
  return level.ReturnTiles(customSettings_->RevertElementsCount(), {this, &PUUndoBehavior::OnTileReturned});
}

void PUUndoBehavior::OnTileReturned() {
  EndBoardWork();
  RaycastController::Enable();
}
