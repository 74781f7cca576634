/*
 * Stores in the save that the main tutorial is finished, and tells listeners when that happens.
 */
#include "meta/tutorials/puddle_tutorial_controller.h"

#include "engine/prelude.h"
#include "foundation/save/save_manager.h"

void PuddleTutorialController::Describe(engine::Type<PuddleTutorialController>& type) {
  type.Operation("OnTutorialFinished", &PuddleTutorialController::OnTutorialFinished)
      .Operation("TriggerSteps", &PuddleTutorialController::TriggerSteps);
}

bool PuddleTutorialController::MainTutorialHasFinished() const {
  // A save without the flag counts as unfinished, which makes IsAnyTutorialActive true.
  return SaveManager::GetPersistentVariable("Tutorial", "hasFinishedTutorial", false);
}

void PuddleTutorialController::OnTutorialFinished() {
  engine::Log("<color=yellow>OnTutorialFinished</color>");
  // Saved before the event, so a listener that reads the flag finds it set.
  SaveManager::SetPersistentVariable("Tutorial", "hasFinishedTutorial", true);
  OnTutorialFinishedEvent.Invoke(true);
}

void PuddleTutorialController::TriggerSteps() { engine::Log("<color=yellow>Tutorial step =>  </color>"); }
