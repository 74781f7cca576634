#include "narrative/tutorial/tutorial_manager_controller.h"

#include "engine/prelude.h"
#include "foundation/save/save_manager.h"
#include "narrative/tutorial/tutorial_manager.h"

void TutorialManagerController::CreateInstance() {
  if (!instance_) instance_ = engine::FindComponent<TutorialManagerController>();
  if (instance_) return;
  const auto object = engine::SceneObject::Create("TutorialManagerController");
  instance_ = object->AddComponent<TutorialManagerController>();
  engine::KeepAcrossScenes(object);
}

void TutorialManagerController::OnCreate() {
  // A step that was running when the save was made will never finish, and would hold up all the others.
  SaveManager::OnDeserializeSave().Add(this, [] { TutorialManager::Instance()->CleanAllNotTriggered(); });
  for (TutorialBlock& step : TutorialManager::Instance()->blocks) {
    step.onFinish.Add(
        this, [key = step.Key()] { TutorialManager::UpdateLastFinishedBlock(TutorialManager::Step(key)); });
  }
}
