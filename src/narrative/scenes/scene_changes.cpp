/*
 * Replaces one narrative scene by the next. A change with transition covers the screen and then
 * runs the one without, which unloads the current controller and loads through DoChangeToScene();
 * the very first scene skips the cover. DoChangeToScene() shows the wait activity if one is in
 * force, and otherwise the requested scene. Both ways make the scene objects first, announce the
 * load, load the scene and hand it the objects, and they must leave currentController_ set for the
 * end event.
 */
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/locator/glim.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/camera/camera_drag.h"
#include "narrative/scenes/n_scene_data.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/scenes/overwritten_wait_activity.h"
#include "narrative/scenes/scene_fades.h"
#include "narrative/selection/selection_state.h"
#include "online/analytics/event_funnel.h"

using State = NSceneController::RuntimeData::State;

namespace {

constexpr float kCoverSeconds = 0.75F;

void Consult(const NSceneController::SceneObjects& objects) {
  // These outlive a scene, so they are reset before the new objects are asked. If several objects
  // exclude random activities, the last one is kept as the excluder.
  NSceneManager::SceneObjectLockingAutomaticDiaries = false;
  State::RandomActivitiesExcluded = false;
  State::RandomActivitiesSceneObjectExcluder = nullptr;
  for (const auto object : objects) {
    if (object->StopAutomaticDiaries()) NSceneManager::SceneObjectLockingAutomaticDiaries = true;
    if (!object->OnlyLoadOverwrittenActivities()) continue;
    State::RandomActivitiesExcluded = true;
    State::RandomActivitiesSceneObjectExcluder = object;
  }
}

void AimCamera() {
  const auto camera = Glim::GetCameraDrag();
  // Reads the current scene, so it must run after the new controller has been stored.
  if (camera) camera->Initialize(NSceneManager::CurrentScene()->sceneData->cameraSettings);
}

}  // namespace

bool NSceneManager::Knows(int id) {
  if (!scenes_->contains(id)) engine::LogError("Scene with id {0} not found.", id);
  return scenes_->contains(id);
}

bool NSceneManager::CanReload() {
  if (!currentController_) engine::LogError("No scene to reload.");
  return static_cast<bool>(currentController_);
}

void NSceneManager::ChangeToScene(int id, const ActivityIds& overwrittenActivities) {
  if (!Knows(id)) return;
  if (!currentController_) {
    UncoverScene();
    return DoChangeToScene(id, overwrittenActivities, true);
  }
  // Both values are captured by copy, because the wipe may call back after this method has
  // returned.
  CoverScene(kCoverSeconds, engine::Callback<>::Unowned([id, overwrittenActivities] {
               // A scene that fails to load must not leave the screen covered.
               engine::Guarded({}, [&] { ChangeToSceneWithoutTransition(id, overwrittenActivities, true); });
               UncoverScene([] { OnSceneIsReady.Invoke(); });
             }));
}

void NSceneManager::ChangeToSceneWithoutTransition(int id, const ActivityIds& overwrittenActivities,
                                                   bool focusActivity) {
  if (!Knows(id)) return;
  // The first scene gets its focus even if the caller asked for none.
  const bool first = !currentController_;
  if (!first) LeaveFor(id);
  DoChangeToScene(id, overwrittenActivities, focusActivity || first);
}

void NSceneManager::ReloadCurrentScene(const ActivityIds& overwrittenActivities) {
  if (CanReload()) ChangeToScene(currentController_->sceneData->id, overwrittenActivities);
}

void NSceneManager::ReloadCurrentSceneWithoutTransition(const ActivityIds& overwrittenActivities,
                                                        bool focusActivities) {
  if (CanReload())
    ChangeToSceneWithoutTransition(currentController_->sceneData->id, overwrittenActivities, focusActivities);
}

// Needs a current controller, which the caller has checked.
void NSceneManager::LeaveFor(int id) {
  const auto region = static_cast<int>(NActivityDatabase::GetSceneById(id)->ownerRegion);
  EventFunnel::SendEvents("SceneLoad",
                          {{"IDScene", id}, {"Region", region}, {"Automatic", engine::ToText(false)}});
  if (IsShowing(id)) {
    engine::LogWarning(
        "For load a scene with the same id of the current scene, use ReloadCurrentScene instead.");
  }
  currentController_->Unload();
}

// Takes the list by value, because ShowScene() lets listeners rewrite it and the end event then
// passes on the result.
void NSceneManager::DoChangeToScene(int id, ActivityIds overwrittenActivities, bool focusActivity) {
  RuntimeData::SetLastLoadedSceneDate(Glimmerbark::TimeManager::NTimeManager::CurrentTime());
  if (const auto camera = Glim::GetCameraDrag()) camera->SetRestrictPositionInsideBounds(true);
  NSceneController::RuntimeData::Initialize();
  const auto waiting = NSceneController::RuntimeData::OverwrittenWaitActivity::ActivityData();
  waiting ? ShowWaitActivity(*waiting, focusActivity) : ShowScene(id, overwrittenActivities, focusActivity);
  OnSceneLoadEnd.Invoke(currentController_, overwrittenActivities);
}

void NSceneManager::ShowWaitActivity(const NActivityData& activity, bool focusActivity) {
  // This may be another scene than the one that was asked for.
  const int id = activity.Scene()->id;
  activity.Scene()->runtimeData.SetOverwrittenActivities({});
  SetLastLoadedSceneId(id);
  const auto objects = scenes_->at(id)->GenerateSceneObjects();
  // Listeners are told of the load, but what they answer is thrown away, so they cannot replace
  // the wait activity.
  ActivityIds unheeded;
  OnSceneLoadStart.Invoke(id, {activity.Id()}, unheeded);
  currentController_ = scenes_->at(id)->Load();
  currentController_->SetGeneratedSceneObjects(objects);
  // Takes back the limit that DoChangeToScene() has just set.
  if (const auto camera = Glim::GetCameraDrag()) camera->SetRestrictPositionInsideBounds(false);
  if (!focusActivity) return;
  currentController_->SetFocusedActivityById(activity.Id());
  AimCamera();
}

void NSceneManager::ShowScene(int id, ActivityIds& overwrittenActivities, bool focusActivity) {
  // A locked scene can still be shown, but is not remembered here as the last one.
  if (GetUnlockedScenes().contains(id)) SetLastLoadedSceneId(id);
  const auto objects = scenes_->at(id)->GenerateSceneObjects();
  // Must come before Load(), which is given the flag that this sets.
  Consult(objects);
  if (const auto camera = Glim::GetCameraDrag()) camera->SetDraggableDirection(DragDirection::All);
  // The one list is both question and answer, so a listener's change reaches Load() and the choice
  // of focus below.
  OnSceneLoadStart.Invoke(id, overwrittenActivities, overwrittenActivities);
  currentController_ = scenes_->at(id)->Load(overwrittenActivities, State::RandomActivitiesExcluded);
  currentController_->SetGeneratedSceneObjects(objects);
  if (!focusActivity) return;
  // With {12, 5} the focus goes to 12; the names serve only when nothing is forced.
  overwrittenActivities.empty() ? currentController_->SetFocusedActivityByName({"Dadu", "Vared"})
                                : currentController_->SetFocusedActivityById(overwrittenActivities.front());
  AimCamera();
}
