#include "puzzle/power_ups/behaviors/undo.h"

#include "puzzle/dock/dock_base.h"
#include "puzzle/level/i_level_controller.h"

void PUUndoSettings::Describe(engine::Type<PUUndoSettings>& type) {
  type.Base<PUCustomSettings>().Field("revertElementsCount", &PUUndoSettings::revertElementsCount_);
}

// Nothing to take back (an empty tray, or one that holds only a triple that leaves) lasts until the next
// tile: "cannot use". The level at work (the deal, a hint's tiles flying in, a shuffle's tiles growing
// back) ends by itself: it waits.
engine::Readiness::State PUUndoBehavior::OwnOffer() const {
  using State = engine::Readiness::State;
  const auto level = ILevelController::Current();
  if (!level || !level->Dock() || level->Dock()->LastObjects(1).empty()) return State::Off;
  return level->IsBusy() ? State::Waiting : State::Ready;
}

bool PUUndoBehavior::Activate() {
  ILevelController& level = *ILevelController::Current();
  if (!CanActivate()) return false;
  BeginBoardWork();
  return level.ReturnTiles(customSettings_->RevertElementsCount(), {this, &PUUndoBehavior::OnTileReturned});
}

void PUUndoBehavior::OnTileReturned() { EndBoardWork(); }
