#include "puzzle/power_ups/pu_behavior.h"

#include "meta/pop_up_tutorials/pop_ups_tutorial.h"
#include "puzzle/level/i_level_controller.h"

// Nothing to act on outlasts a tip or the power-up's own work, so `Off` stays as it is. A tip goes, and so
// does the work: for a moment, it waits.
engine::Readiness::State PUBehavior::Offer() const {
  using State = engine::Readiness::State;
  const State own = OwnOffer();
  return own == State::Ready && (IsBusy() || PopUpsTutorial::IsActive()) ? State::Waiting : own;
}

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
