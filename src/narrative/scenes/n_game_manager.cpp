/*
 * Fills the scene table when the game's manager is created, finds that manager for static callers,
 * and reloads the scene once its random stream has run out.
 */
#include "narrative/scenes/n_game_manager.h"

#include "engine/host/host.h"
#include "engine/scene/find.h"
#include "narrative/scenes/activity_stream.h"
#include "narrative/scenes/n_scene_manager.h"

void NGameManager::Describe(engine::Type<NGameManager>& type) {
  type.Field("stageController", &NGameManager::stageController_)
      .Operation("LoadSceneByID", &NGameManager::LoadSceneByID);
}

void NGameManager::OnCreate() {
  engine::Host::Current().targetFrameRate = 60;
  NSceneManager::Initialize();
}

engine::Ref<NGameManager> NGameManager::Instance() {
  if (!instance_) instance_ = engine::FindComponent<NGameManager>();
  return instance_;
}

engine::Ref<NStageController> NGameManager::StageController() {
  // The call to Instance() comes first because it fills `instance_`.
  return Instance() ? instance_->stageController_ : nullptr;
}

bool NGameManager::CheckForSceneReload() {
  using RuntimeData = NSceneController::RuntimeData;
  // Asking for the time left would create a stream that is not there yet, so that waits until
  // Initialize has run.
  if (!RuntimeData::Initialized() || RuntimeData::LeftTimeForGeneration() != engine::TimeSpan::Zero())
    return false;
  NSceneManager::ReloadCurrentScene();
  return true;
}

void NGameManager::LoadSceneByID(int id) { NSceneManager::ChangeToScene(id); }
