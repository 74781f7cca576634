/*
 * Moves the player along a linked chain of missions. Track makes a mission current and listens to
 * its goals; a reached goal is saved and reported, and the last one leads to LoadNextMission,
 * which tracks the next mission and may start a story. The save holds the current mission's ID and
 * the progress of its goals.
 */
#include "meta/missions/mision_manager.h"

#include "engine/prelude.h"
#include "flowkit/flow/flowchart.h"
#include "foundation/save/persistent_variable.h"
#include "meta/furniture/chapters_object_controller.h"
#include "narrative/dialogue/flowcharts/flowchart_event_handler.h"
#include "online/analytics/gk_analytics_adapter.h"

using engine::Ref;

namespace {

PersistentVariable<std::optional<MissionsSaveData>> MissionsVariable() {
  return {"16862293-6d12-4f87-8cd7-a270480912ca", "Missions", "MissionsData"};
}

void ReportSubMission(const std::string& id) {
  const int total = SaveManager::GetPersistentVariable("Missions", "TotalSubMissionsCount", 0) + 1;
  SaveManager::SetPersistentVariable("Missions", "TotalSubMissionsCount", total);
  engine::Log("<color=magenta>Send CompleteSubMission event: {} totalsubMissionsCompleted:{}</color>", id,
              total);
  GkAnalyticsAdapter::SendEvent("CompleteSubMission",
                                {{"submission_id", id}, {"submissions_completed_amount", total}});
}

void ReportMission(const std::string& id) {
  engine::Log("<color=magenta>Send CompleteMission event: {}</color>", id);
  GkAnalyticsAdapter::SendEvent("CompleteMission", {{"mission_id", id}});
}

}  // namespace

void MisionManager::Describe(engine::Type<MisionManager>& type) {
  type.Field("missions", &MisionManager::missions).Field("storyOnItsWay", &MisionManager::storyOnItsWay);
}

void MisionManager::OnDestroy() {
  RemoveSubMissionsListeners();
  story_.Release();
}

void MisionManager::LoadData() { savedData_ = MissionsVariable().Value().value_or(MissionsSaveData{}); }
void MisionManager::SaveData() const { MissionsVariable().SetValue(savedData_); }

void MisionManager::InitializeMissions() {
  LoadData();
  Track(SavedMission());
  if (CheckIfAllSubMissionsAreCompleted()) LoadNextMission(currentMission_);
}

Ref<MissionsData> MisionManager::SavedMission() const {
  for (const auto mission : missions->AvailableMissions()) {
    if (mission->id == savedData_.currentMissionID) return mission;
  }
  return missions->StartingMission();
}

void MisionManager::Track(Ref<MissionsData> mission) {
  // Must run while currentMission_ is still the old mission, or its goals would keep their
  // listeners.
  RemoveSubMissionsListeners();
  currentMission_ = mission;
  // Progress belongs to one mission, so it is dropped when the ID differs and kept when the same
  // mission is resumed.
  if (savedData_.currentMissionID != mission->id) savedData_ = {mission->id, {}};
  for (const auto goal : mission->subMissions) {
    int& progress = savedData_.ProgressOf(goal->id);
    // The reference writes straight into the save data: a stored 0 becomes 1, and a stored 2 stays
    // 2.
    if (goal->IsAlreadyMet()) progress = std::max(progress, 1);
    goal->StartTrackingMission(progress);
    goal->OnGoalReached.Add(this, &MisionManager::OnSubMissionGoalReached);
    // Has to follow StartTrackingMission, since BuyFurniSubMission sets its count back to 0 there.
    goal->SetCurrentAmount(progress);
  }
  SaveData();
}

void MisionManager::RemoveSubMissionsListeners() {
  if (!currentMission_) return;
  for (const auto goal : currentMission_->subMissions) {
    if (!goal) continue;  // Assets may go first when the game closes.
    goal->StopTrackingMission();
    goal->OnGoalReached.RemoveAllOf(this);
  }
}

bool MisionManager::CheckIfAllSubMissionsAreCompleted() const {
  // With no current mission the answer is true.
  return !currentMission_ ||
         std::ranges::all_of(currentMission_->subMissions, [](auto goal) { return goal->IsGoalReached(); });
}

void MisionManager::OnSubMissionGoalReached(const std::string& id) {
  if (std::ranges::none_of(currentMission_->subMissions, [&](auto goal) { return goal->id == id; })) {
    return engine::LogWarning("Sub-mission with ID {} not found in current mission.", id);
  }
  ++savedData_.ProgressOf(id);
  SaveData();
  // Listeners hear of the progress after it is saved, but before the mission can change.
  OnMissionProgress.Invoke();
  ReportSubMission(id);
  if (!CheckIfAllSubMissionsAreCompleted()) return;
  ReportMission(currentMission_->id);
  LoadNextMission(currentMission_);
}

void MisionManager::LoadNextMission(Ref<MissionsData> completedMission) {
  // At the end of the chain nothing new is tracked, and the finished mission stays current.
  if (!currentMission_->nextMission) return OnMissionUpdated.Invoke();
  if (const auto chapter = completedMission->ChapterToUnlock) {
    ChaptersObjectController::Instance->UnlockWorldChunk(chapter->ChapterID);
  }
  // Changes currentMission_. The story below is still found because completedMission is a separate
  // reference to the old mission.
  Track(currentMission_->nextMission);
  OnMissionUpdated.Invoke();
  if (const auto& story = completedMission->onCompleteFlowchartPrefab; story.IsSet()) {
    story_.Replace(this, story, nullptr, {this, &MisionManager::StartStory});
    // Called here too, so that the object appears without waiting for the next OnLateFrame.
    ShowTheStoryOnItsWay();
  }
  // The new mission's goals may have been met already. If B is complete when A ends, this call
  // goes on to C.
  if (CheckIfAllSubMissionsAreCompleted()) LoadNextMission(currentMission_);
}

void MisionManager::StartStory() {
  const auto flowchart = story_.Get()->GetComponent<Flowkit::Flowchart>();
  // The listener is added before "Init" runs, so that an event sent early in the story is not
  // missed.
  flowchart->GetVariable<FlowchartEventHandler>(FlowchartEventHandler::EVENT_RECEIVER_VARIABLE_KEY)
      ->OnEventReceived.Add(this, &MisionManager::OnFlowchartEventReceived);
  flowchart->ExecuteBlock("Init");
}

void MisionManager::ShowTheStoryOnItsWay() {
  // Runs each late frame, so it calls SetActive just when the state differs.
  if (storyOnItsWay && storyOnItsWay->ActiveSelf() != story_.IsOnItsWay())
    storyOnItsWay->SetActive(!storyOnItsWay->ActiveSelf());
}

void MisionManager::OnFlowchartEventReceived(const std::string& eventName) {
  engine::Log("OnFlowchartEventReceived, eventName: {}", eventName);
  if (eventName == "End") story_.Release();
}
