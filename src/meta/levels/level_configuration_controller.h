/*
 * Gives the scene's code one shared way to the level ranges, through Instance.
 */
#pragma once

#include "engine/scene/component.h"
#include "meta/levels/level_configuration_data.h"

/// Holds the level ranges for the scene.
class LevelConfigurationController : public engine::Component {
 public:
  static void Describe(engine::Type<LevelConfigurationController>& type) {
    type.Field("levelConfigurationData", &LevelConfigurationController::levelConfigurationData)
        .Field("LevelsCompletetedToTriggerPiggyBank",
               &LevelConfigurationController::LevelsCompletetedToTriggerPiggyBank);
  }

  // Set in OnCreate, so it can be used only after that; a second controller would take the place
  // of the first.
  static inline engine::Ref<LevelConfigurationController> Instance;

  // Must be assigned before GetLevelConfigurationData is called, which dereferences it without a
  // test.
  engine::Ref<LevelConfigurationData> levelConfigurationData;
  int LevelsCompletetedToTriggerPiggyBank = 10;

  const LevelConfigurationData& GetLevelConfigurationData() const { return *levelConfigurationData; }

 private:
  void OnCreate() override { Instance = this; }
};
