/*
 * Holds the rules for when a tutorial's moment has come and the record of having seen it. Init
 * checks the save and the level, then lets the concrete kind watch, through the dock's event or a
 * delayed call. Trigger may fire many times in a level, as it is the listener that turns repeats
 * away. A click on the pop-up saves the flag and ends the watching.
 */
#include "meta/pop_up_tutorials/tutorial_event.h"

#include "foundation/save/save_manager.h"
#include "meta/chapters/chapters_manager.h"
#include "meta/pop_up_tutorials/pop_up_tutorial_button.h"
#include "pipkin/tween/tween.h"
#include "puzzle/dock/vantor_custom_dock_behavior.h"
#include "puzzle/game/level_analytics.h"
#include "puzzle/tutorial/tutorial_controller.h"

using Dock = VantorCustom_DockBehavior;

namespace {

constexpr float kLandingSeconds = 0.4F;

}  // namespace

void TutorialEvent::Describe(engine::Type<TutorialEvent>& type) {
  type.Field("EventID", &TutorialEvent::EventID)
      .Field("SaveTutorialKey", &TutorialEvent::SaveTutorialKey)
      .Field("TutorialDescriptionKey", &TutorialEvent::TutorialDescriptionKey)
      .Field("MinimumLevel", &TutorialEvent::MinimumLevel);
}

void TutorialEvent::Init() {
  // Clears the last level's subscriptions and delayed calls, so that repeated levels do not stack
  // them up.
  Finish();
  const bool isSeen =
      SaveManager::GetPersistentVariable(TutorialController::TutorialKey, SaveTutorialKey, false);
  // The minimum is inclusive: with MinimumLevel 3, index 2 is turned away and index 3 watches.
  if (isSeen || ChaptersManager::Instance->CurrentLevelIndex() < MinimumLevel) return;
  PopUpTutorialButton::OnButtonClicked.Add(this, &TutorialEvent::OnTutorialButtonClicked);
  Watch();
}

void TutorialEvent::Finish() {
  // Done here for the derived kinds as well. A new kind that listens to another event needs its
  // own removal.
  Dock::ElementAdded.RemoveAllOf(this);
  PopUpTutorialButton::OnButtonClicked.RemoveAllOf(this);
  // The member is emptied before the old calls are killed, so it is already fit for new ones.
  std::exchange(delayedCalls_, {}).Kill();
}

void TutorialEvent::After(float seconds, Pipkin::SimpleCallback callback) {
  delayedCalls_ += Pipkin::Tween::DelayedCall(seconds, std::move(callback));
}

void TutorialEvent::OnTutorialButtonClicked(PopUpTutorialID id) {
  // The click event is static and tells of other tutorials too.
  if (id != EventID) return;
  SendTutorialEvent(engine::EnumName(id) + "PopUpTutorialComplete");
  SaveManager::SetPersistentVariable(TutorialController::TutorialKey, SaveTutorialKey, true);
  Finish();
}

void AlmostFullTutorialEvent::Describe(engine::Type<AlmostFullTutorialEvent>& type) {
  type.Base<TutorialEvent>().Field("SlotsAvailableToTrigger",
                                   &AlmostFullTutorialEvent::SlotsAvailableToTrigger);
}

void AlmostFullTutorialEvent::Watch() {
  Dock::ElementAdded.Add(this, &AlmostFullTutorialEvent::OnElementAdded);
}

void AlmostFullTutorialEvent::OnElementAdded() {
  // The count waits for the tile to land. Each added tile gets its own check.
  After(kLandingSeconds, {this, &AlmostFullTutorialEvent::CheckSlots});
}

void AlmostFullTutorialEvent::CheckSlots() {
  if (StillHolds()) Trigger();
}

bool AlmostFullTutorialEvent::StillHolds() const {
  const auto dock = Dock::Instance();
  // With the default of 5, five free slots are enough to trigger and six are not. Without a dock
  // the answer is no.
  return dock && dock->GetSlotsAvailable() <= SlotsAvailableToTrigger;
}

void PowerUpTutorialEvent::Describe(engine::Type<PowerUpTutorialEvent>& type) {
  type.Base<TutorialEvent>().Field("Delay", &PowerUpTutorialEvent::Delay);
}

// The time counts from Init, so it starts over with each level.
void PowerUpTutorialEvent::Watch() { After(float(Delay), {this, &PowerUpTutorialEvent::Trigger}); }

// Fires for each added tile until the tutorial is dismissed or finished, so a trigger that was
// turned away gets another chance at the next tile.
void UndoTutorialEvent::Watch() { Dock::ElementAdded.Add(this, &UndoTutorialEvent::Trigger); }
