/*
 * Keeps a tutorial on the controller's list just while it is enabled, so that it can be found by
 * id.
 */
#include "puzzle/tutorial/base_tutorial.h"

#include "puzzle/tutorial/tutorial_controller.h"

void BaseTutorial::Describe(engine::Type<BaseTutorial>& type) {
  type.Field("tutorialId", &BaseTutorial::tutorialId_);
}

void BaseTutorial::OnEnable() { TutorialController::RegisterTutorial(this); }

void BaseTutorial::OnDisable() { TutorialController::RemoveTutorial(this); }
