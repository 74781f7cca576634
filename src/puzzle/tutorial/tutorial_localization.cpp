/*
 * Holds the lessons' texts as localization keys, listed by step number. A lesson asks for a
 * number, gets the step's entry and has its title and message keys translated elsewhere.
 */
#include "puzzle/tutorial/tutorial_localization.h"

#include <algorithm>

#include "engine/prelude.h"

using namespace engine;

void LocalizationItemData::Describe(Type<LocalizationItemData>& type) {
  type.Field("localizeKey", &LocalizationItemData::localizeKey)
      .Field("fallbackText", &LocalizationItemData::fallbackText)
      .Field("isSetup", &LocalizationItemData::isSetup);
}

void TutorialStepLocalization::Describe(Type<TutorialStepLocalization>& type) {
  type.Field("stepNumber", &TutorialStepLocalization::stepNumber)
      .Field("localizationTitle", &TutorialStepLocalization::localizationTitle)
      .Field("localizationMessage", &TutorialStepLocalization::localizationMessage);
}

void FirstLevelTutorial_Localization::Describe(Type<FirstLevelTutorial_Localization>& type) {
  type.Field("tutorialSteps", &FirstLevelTutorial_Localization::tutorialSteps);
}

const TutorialStepLocalization* FirstLevelTutorial_Localization::GetTutorialLocalizationByStep(
    int stepNumber) const {
  // Compares the stored number, so the order of the list doesn't matter and numbers may have gaps.
  // If two steps share a number, the first wins.
  const auto found = std::ranges::find(tutorialSteps, stepNumber, &TutorialStepLocalization::stepNumber);
  // Points into the list itself, so it holds only until the list is changed.
  if (found != tutorialSteps.end()) return &*found;
  if (tutorialSteps.empty()) {
    LogError("No tutorial steps configured.");
  } else {
    LogError("Step number: {} not found in tutorial steps.", stepNumber);
  }
  return nullptr;
}
