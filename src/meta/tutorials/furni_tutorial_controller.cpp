/*
 * Leads the player through buying a first piece of furniture: a dialogue, a spotlight on the way
 * to the store, a spotlight on the offer and a goodbye dialogue. Game events and the operations
 * exposed in Describe move it from step to step, while TutorialManager tracks two keys, one for
 * the first dialogue and one for the rest. A saved flag marks the whole tutorial as finished, and
 * most handlers check it before they act.
 */
#include "meta/tutorials/furni_tutorial_controller.h"

#include "engine/prelude.h"
#include "flowkit/flow/flowchart.h"
#include "foundation/save/save_manager.h"
#include "meta/chapters/chapters_manager.h"
#include "meta/furniture/chapters_object_controller.h"
#include "meta/levels/world_level_controller.h"
#include "meta/object_store/buy_object_button.h"
#include "meta/object_store/object_store_controller.h"
#include "meta/tutorials/tutorial_input_blocker.h"
#include "meta/tutorials/ui_element_aligner.h"
#include "meta/tutorials/unmask_ui_controller.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "puzzle/game/vantor_custom_game_controller.h"

using CustomManagers::VantorCustom_GameController;

namespace {

constexpr const char* kCollection = "Tutorial";
constexpr const char* kFinishedFlag = "hasFinishedFurniTutorial";

void PutOut(engine::Ref<UnmaskUIController> spotlight) { spotlight->GetObject().SetActive(false); }

// A saved object ID shows that the purchase was made, even if the goodbye never ended.
bool OwnsFurniture() {
  return !ChaptersObjectController::Instance->SavedData().ChaptersObjectSaveData.ObjectIDs.empty();
}

}  // namespace

void FurniTutorialController::Describe(engine::Type<FurniTutorialController>& type) {
  using Self = FurniTutorialController;
  type.Field("_ClickHouseButtonTutorialMask", &Self::clickHouseButtonTutorialMask_)
      .Field("_DialogueMaskTutorial", &Self::dialogueMaskTutorial_)
      .Field("_BuyFurniMaskTutorial", &Self::buyFurniMaskTutorial_)
      .Field("_FirstDialogueFlowchart", &Self::firstDialogueFlowchart_)
      .Field("_GoodbyeDialogueFlowchart", &Self::goodbyeDialogueFlowchart_)
      .Field("_HomeButtonElementAligner", &Self::homeButtonElementAligner_)
      .Field("_FirstMissionButtonElementAligner", &Self::firstMissionButtonElementAligner_)
      .Field("_BuyFurniInputBlocker", &Self::buyFurniInputBlocker_)
      .Operation("TriggerTutorial", &Self::TriggerTutorial)
      .Operation("CompleteTutorial", &Self::CompleteTutorial)
      .Operation("OnFinishFirstDialogue", &Self::OnFinishFirstDialogue)
      .Operation("OnFinishGoodbyeDialogue", &Self::OnFinishGoodbyeDialogue)
      .Operation("SendStartHomeTutorialDialogueEvent", &Self::SendStartHomeTutorialDialogueEvent)
      .Operation("SendFinishHomeTutorialDialogueEvent", &Self::SendFinishHomeTutorialDialogueEvent)
      .Operation("SendStartPurchasedWorldObjectDialogueEvent",
                 &Self::SendStartPurchasedWorldObjectDialogueEvent)
      .Operation("SendFinishPurchasedWorldObjectDialogueEvent",
                 &Self::SendFinishPurchasedWorldObjectDialogueEvent);
}

// Reads the flag of this furniture tutorial, which End sets; it is false until then.
bool FurniTutorialController::IsClothingTutorialFinished() const {
  return SaveManager::GetPersistentVariable(kCollection, kFinishedFlag, false);
}

// Once the tutorial is finished, nothing is subscribed in later sessions. Otherwise the handlers
// are attached before the conditions are checked, because that check may start the tutorial or
// unsubscribe them again.
void FurniTutorialController::OnStart() {
  if (IsClothingTutorialFinished()) return;
  VantorCustom_GameController::OnFurniTutorialStart.Add(this, &FurniTutorialController::TriggerTutorial);
  ChaptersObjectController::OnObjectPurchased.Add(this, &FurniTutorialController::OnObjectPurchased);
  WorldLevelController::OnWorldActivated.Add(this, &FurniTutorialController::OnWorldActivated);
  ObjectStoreController::OnStoreLoaded.Add(this, &FurniTutorialController::OnStoreLoaded);
  CheckClothingTutorialConditions();
}

void FurniTutorialController::Unsubscribe() {
  VantorCustom_GameController::OnFurniTutorialStart.RemoveAllOf(this);
  ChaptersObjectController::OnObjectPurchased.RemoveAllOf(this);
  WorldLevelController::OnWorldActivated.RemoveAllOf(this);
  ObjectStoreController::OnStoreLoaded.RemoveAllOf(this);
}

// With no furniture owned and a current level that is not a tutorial level, nothing happens here,
// and the tutorial waits for OnFurniTutorialStart.
void FurniTutorialController::CheckClothingTutorialConditions() {
  if (IsClothingTutorialFinished() || isFurniTutorialActive_) return Unsubscribe();
  if (OwnsFurniture()) {
    // The game was closed during the goodbye. Going on would spotlight an offer that cannot be bought again.
    TutorialManager::ForceFinish(TutorialKeys::FirstFurniDialogue);
    // The second key is closed too, so that neither step stays open in TutorialManager once the
    // flag is saved.
    TutorialManager::ForceFinish(TutorialKeys::ClickOpenFurniStore);
    CompleteTutorial();
  } else if (WorldLevelController::Instance->IsLevelTutorial(
                 ChaptersManager::Instance->CurrentLevelIndex())) {
    TriggerTutorial();
  }
}

// Starts at whichever step is still open. On a first run the dialogue begins; if that was finished
// in an earlier session, only the second trigger succeeds and the spotlight goes straight to the
// store.
void FurniTutorialController::TriggerTutorial() {
  const bool talks = TutorialManager::Trigger(TutorialKeys::FirstFurniDialogue);
  if (talks) StartFirstDialogue();
  // Behind the dialogue, this step only joins the queue.
  const bool points = TutorialManager::Trigger(TutorialKeys::ClickOpenFurniStore);
  if (points) PointAtStore();
  // If neither step starts, the active flag stays as it was and no start event is raised.
  if (!talks && !points) return;

  isFurniTutorialActive_ = true;
  OnStartedTutorialEvent.Invoke();
  const auto step = points ? TutorialKeys::ClickOpenFurniStore : TutorialKeys::FirstFurniDialogue;
  engine::Log("<color=cyan>Clothing Tutorial Triggered: Step - {}</color>", engine::EnumName(step));
}

void FurniTutorialController::StartFirstDialogue() {
  dialogueMaskTutorial_->InitUnmask();
  PutOut(clickHouseButtonTutorialMask_);
  firstDialogueFlowchart_->ExecuteBlock("Init");
}

// The dialogue's step is finished before the next one is triggered, so that it no longer holds the
// queue. The result of the trigger is not needed, as the pointing follows either way.
void FurniTutorialController::OnFinishFirstDialogue() {
  TutorialManager::Finish(TutorialKeys::FirstFurniDialogue);
  TutorialManager::Trigger(TutorialKeys::ClickOpenFurniStore);
  PointAtStore();
}

// The dialogue mask goes out before the button's mask is lit, so the two do not cover the screen
// together.
void FurniTutorialController::PointAtStore() {
  PutOut(dialogueMaskTutorial_);
  clickHouseButtonTutorialMask_->InitUnmask();
  homeButtonElementAligner_->Align();
}

// Entering the world only puts out the spotlight. The step itself stays open until the goodbye
// dialogue ends, so it can be triggered again if the game is closed in between.
void FurniTutorialController::OnWorldActivated(bool isActive) {
  if (isActive && !IsClothingTutorialFinished()) PutOut(clickHouseButtonTutorialMask_);
}

// Runs on each store load, with a null button when there is no offer to point at. Once the mask
// has been shown from here, later loads change nothing.
void FurniTutorialController::OnStoreLoaded(engine::Ref<BuyObjectButton> button) {
  if (!button || hasShownBuyFurniMask_ || IsClothingTutorialFinished()) return;
  // The blocker and the aligner are given the button before the mask appears, so the spotlight
  // starts out on the right offer.
  buyFurniInputBlocker_->SetAllowedButton(button->GetObject());
  firstMissionButtonElementAligner_->SetSource(button->GetRectTransform());
  firstMissionButtonElementAligner_->Align();
  // If the mask is already active, only the allowed button and the alignment are renewed.
  if (buyFurniMaskTutorial_->GetObject().ActiveSelf()) return;
  buyFurniMaskTutorial_->InitUnmask();
  hasShownBuyFurniMask_ = true;
}

// The purchase swaps the offer's spotlight for the dialogue mask and starts the goodbye. The
// finished flag is not saved yet; that waits for OnFinishGoodbyeDialogue.
void FurniTutorialController::OnObjectPurchased() {
  if (IsClothingTutorialFinished()) return;
  PutOut(buyFurniMaskTutorial_);
  dialogueMaskTutorial_->InitUnmask();
  goodbyeDialogueFlowchart_->ExecuteBlock("Init");
}

void FurniTutorialController::OnFinishGoodbyeDialogue() {
  PutOut(dialogueMaskTutorial_);
  TutorialManager::Finish(TutorialKeys::ClickOpenFurniStore);
  End();
}

void FurniTutorialController::CompleteTutorial() {
  End();
  engine::Log("<color=cyan>Clothing Tutorial Completed</color>");
}

// Shared by the goodbye's end and CompleteTutorial. The flag is saved before the event is raised,
// so a listener that checks it finds the tutorial finished.
void FurniTutorialController::End() {
  SaveManager::SetPersistentVariable(kCollection, kFinishedFlag, true);
  isFurniTutorialActive_ = false;
  OnTutorialFinishedEvent.Invoke(true);
}

// Searches the scene for a buy button at each call and returns null when none is found, so callers
// have to check.
engine::Ref<engine::RectTransform> FurniTutorialController::GetFirstSubMissionButton() const {
  const auto button = engine::FindComponent<BuyObjectButton>();
  return button ? button->GetRectTransform() : nullptr;
}

void FurniTutorialController::Send(const std::string& name) {
  engine::Log("<color=magenta>Send {} event</color>", name);
  GkAnalyticsAdapter::SendEvent(name);
}
