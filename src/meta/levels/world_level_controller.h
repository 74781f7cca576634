#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

class WorldControllerData : public engine::Asset {
 public:
  static void Describe(engine::Type<WorldControllerData>& type);

  int MinLevelsToActivateWorld = 10;
};

class WorldLevelGoalData : public engine::Asset {
 public:
  static void Describe(engine::Type<WorldLevelGoalData>& type);

  int NeededLevelsToShowWorld = 0;
  /// Stars.
  int StartToGiveOnLevelCompleted = 1;
};

/// Decides from which level on the player sees the shop.
class WorldLevelController : public engine::Component {
 public:
  static void Describe(engine::Type<WorldLevelController>& type);

  static inline engine::Ref<WorldLevelController> Instance;
  /// The player has switched to the view of the shop, or away from it.
  static inline engine::Event<bool> OnWorldActivated;

  engine::Ref<WorldControllerData> worldControllerData;
  engine::Ref<WorldLevelGoalData> worldGoalData;

  engine::Ref<WorldLevelGoalData> WorldGoalData() const { return worldGoalData; }
  int MinLevelsToActivateWorld() const { return worldControllerData->MinLevelsToActivateWorld; }

  bool CanShowWorld(int currentLevelIndex) const {
    return currentLevelIndex >= worldGoalData->NeededLevelsToShowWorld;
  }
  /// The one index at which the shop is offered for the first time.
  bool IsLevelTutorial(int currentLevelIndex) const {
    return currentLevelIndex == worldGoalData->NeededLevelsToShowWorld;
  }
  /// Whether the player has come far enough to move the camera from the start.
  bool IsWorldActive() const;
  void ActivateWorld(bool isActive) { OnWorldActivated.Invoke(isActive); }

  bool HasFinishedWorldTutorial() const;
  void SetHasFinishedWorldTutorial(bool finished);

 private:
  void OnCreate() override { Instance = this; }
};
