/*
 * Finds a tutorial by id among those that are enabled and readies it before handing it out.
 * Tutorials add and remove themselves, so the list changes with what is enabled.
 */
#include "puzzle/tutorial/tutorial_controller.h"

#include <algorithm>

#include "puzzle/tutorial/tutorial_canvas_controller.h"

using engine::Ref;

void TutorialController::Describe(engine::Type<TutorialController>& type) {
  type.Field("tutorialCanvasController", &TutorialController::tutorialCanvasController_);
}

void TutorialController::Init() {
  tutorialController_ = this;
  isTutorialSkipped_ = TutorialHelper::IsTutorialSkipped();
  tutorialCanvasController_->Init();
}

void TutorialController::RegisterTutorial(Ref<ITutorial> tutorial) {
  // Registering twice leaves one entry, so a single removal is enough.
  if (std::ranges::count(registeredTutorials_, tutorial) == 0) registeredTutorials_.push_back(tutorial);
}

void TutorialController::RemoveTutorial(Ref<ITutorial> tutorial) {
  std::erase(registeredTutorials_, tutorial);
}

Ref<ITutorial> TutorialController::GetTutorial(TutorialID id) {
  for (const Ref<ITutorial> tutorial : registeredTutorials_) {
    if (tutorial->GetTutorialID() != id) continue;
    ActivateTutorial(*tutorial);
    return tutorial;
  }
  return nullptr;
}

void TutorialController::ActivateTutorial(ITutorial& tutorial) {
  // Must precede the finish below: a level tutorial's finish hides the hand through the overlay
  // that its Init sets up.
  if (!tutorial.IsInitialised()) tutorial.Init();
  if (isTutorialSkipped_) tutorial.FinishTutorial();
}
