#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

/// Only the key is read.
struct LocalizationItemData {
  static void Describe(engine::Type<LocalizationItemData>& type);

  std::string localizeKey;
  std::string fallbackText;
  bool isSetup = false;
};

struct TutorialStepLocalization {
  static void Describe(engine::Type<TutorialStepLocalization>& type);

  int stepNumber = 0;
  LocalizationItemData localizationTitle;
  LocalizationItemData localizationMessage;
};

/// The texts of both tutorial levels.
class FirstLevelTutorial_Localization : public engine::Asset {
 public:
  static void Describe(engine::Type<FirstLevelTutorial_Localization>& type);

  std::vector<TutorialStepLocalization> tutorialSteps;

  /// Null, with an error, when there is no such step.
  const TutorialStepLocalization* GetTutorialLocalizationByStep(int stepNumber) const;
};
