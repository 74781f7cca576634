/*
 * Lets flowcharts steer the narrative scenes: the commands pass their fields to NSceneManager, the
 * wait activity or the camera, and then call Continue(). A scene change may still be waiting
 * behind the wipe at that point, so the commands that follow cannot count on the new scene being
 * there. The summaries fall back to a placeholder when their id leads to nothing.
 */
#include "narrative/scenes/scene_commands.h"

#include "engine/core/log.h"
#include "flowkit/flow/flowchart.h"
#include "foundation/locator/glim.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/camera/camera_drag.h"
#include "narrative/scenes/n_scene_data.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/scenes/overwritten_wait_activity.h"

namespace {

constexpr char kNothing[] = "<None>";

std::string Whereabouts(const NSceneData& scene) {
  return fmt::format("\"{}\" in \"{}\" Region", scene.dataName, NRegionDatabase::NameOf(scene.ownerRegion));
}

}  // namespace

void CallActivity::Describe(engine::Type<CallActivity>& type) {
  type.Base<Command>()
      .Field("activityID", &CallActivity::activityID)
      .Field("keepActivities", &CallActivity::keepActivities);
}

engine::Ref<NActivityData> CallActivity::FirstActivity() const {
  // Null for an empty list, so callers test the result before they use its scene.
  return activityID.empty() ? nullptr : NActivityDatabase::GetActivityById(activityID.front());
}

std::string CallActivity::GetSummary() const {
  const auto first = FirstActivity();
  if (!first) return kNothing;
  const std::string what = activityID.size() == 1 ? '"' + first->DataName() + '"' : "<Multiple activities>";
  return fmt::format("{} of the scene {}", what, Whereabouts(*first->Scene()));
}

void CallActivity::OnEnter() {
  // Unlike ChangeToScene below, this does nothing while no scene is showing.
  if (const auto first = FirstActivity(); first && NSceneManager::CurrentScene()) ShowIn(first->Scene()->id);
  Continue();
}

// With {8, 3}, the scene of 8 is used for both. If that is another scene, keepActivities has no
// effect; in the current one it chooses between adding to what is shown and a full reload with the
// wipe.
void CallActivity::ShowIn(int sceneId) const {
  if (!NSceneManager::IsShowing(sceneId)) return NSceneManager::ChangeToScene(sceneId, activityID);
  if (keepActivities) return NSceneManager::CurrentScene()->LoadActivitiesWithoutReload(activityID);
  NSceneManager::ReloadCurrentScene(activityID);
}

void ChangeToScene::Describe(engine::Type<ChangeToScene>& type) {
  type.Base<Command>()
      .Field("sceneID", &ChangeToScene::sceneID)
      .Field("Activities", &ChangeToScene::Activities);
}

std::string ChangeToScene::GetSummary() const {
  const auto scene = NActivityDatabase::GetSceneById(sceneID);
  return scene ? Whereabouts(*scene) : kNothing;
}

void ChangeToScene::OnEnter() {
  engine::Log(Activities.empty() ? "Change scene WITHOUT activities" : "Change scene WITH activities");
  for (const int id : Activities) engine::Log("activity: {}", id);
  // The qualifier is needed: in here, the plain name means this command class.
  NSceneManager::ChangeToScene(sceneID, Activities);
  Continue();
}

void CallWaitActivity::Describe(engine::Type<CallWaitActivity>& type) {
  type.Base<Command>()
      .Field("activityID", &CallWaitActivity::activityID)
      .Field("TimeSpan", &CallWaitActivity::TimeSpan);
}

void CallWaitActivity::OnEnter() {
  // The default of -1 stands for no activity, and skips the reload too.
  if (activityID >= 0) {
    NSceneController::RuntimeData::OverwrittenWaitActivity::Overwrite(activityID, TimeSpan.GetTimeSpan());
    // No id is passed on: the load finds the activity through the record that Overwrite() writes,
    // so the reload must come second.
    NSceneManager::ReloadCurrentScene();
  }
  Continue();
}

void CheckActivityInScene::Describe(engine::Type<CheckActivityInScene>& type) {
  type.Base<Command>()
      .Field("activityIDToCheck", &CheckActivityInScene::activityIDToCheck)
      .Field("existVariable", &CheckActivityInScene::existVariable);
}

void CheckActivityInScene::OnEnter() {
  // False is stored as well as true, so the answer of an earlier check does not linger.
  const bool exists = NSceneManager::FindGeneratedActivity(activityIDToCheck) != nullptr;
  GetFlowchart().RequireVariable(existVariable).SetAnyValue(exists);
  Continue();
}

void HideActivity::Describe(engine::Type<HideActivity>& type) {
  type.Base<Command>().Field("activityId", &HideActivity::activityId);
}

void HideActivity::OnEnter() {
  // Switches off the object alone; nothing is written to the scene's record here.
  if (const auto activity = NSceneManager::FindGeneratedActivity(activityId))
    activity->GetObject().SetActive(false);
  Continue();
}

void BlockCamera::Describe(engine::Type<BlockCamera>& type) {
  type.Base<Command>().Field("blockCamera", &BlockCamera::blockCamera);
}

void BlockCamera::OnEnter() {
  if (const auto camera = Glim::GetCameraDrag()) {
    // Not a lasting lock: ShowScene() sets the direction to All again.
    camera->SetDraggableDirection(blockCamera ? DragDirection::None : DragDirection::All);
  }
  Continue();
}
