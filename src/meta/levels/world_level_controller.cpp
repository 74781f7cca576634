/*
 * Answers whether the player has come far enough for the shop, and keeps the flag of its tutorial.
 * The first answer is worked out from the current level at each call, while the flag lives in the
 * save as a persistent variable.
 */
#include "meta/levels/world_level_controller.h"

#include "foundation/save/save_manager.h"
#include "meta/chapters/chapters_manager.h"

namespace {

// The getter and the setter must use the same pair of names, or a stored flag would not be found
// again.
constexpr const char* kCollection = "WorldLevel";
constexpr const char* kTutorialVariable = "WorldTutorialCompleted";

}  // namespace

void WorldControllerData::Describe(engine::Type<WorldControllerData>& type) {
  type.Field("MinLevelsToActivateWorld", &WorldControllerData::MinLevelsToActivateWorld);
}

void WorldLevelGoalData::Describe(engine::Type<WorldLevelGoalData>& type) {
  type.Field("NeededLevelsToShowWorld", &WorldLevelGoalData::NeededLevelsToShowWorld)
      .Field("StartToGiveOnLevelCompleted", &WorldLevelGoalData::StartToGiveOnLevelCompleted);
}

void WorldLevelController::Describe(engine::Type<WorldLevelController>& type) {
  type.Field("worldControllerData", &WorldLevelController::worldControllerData)
      .Field("worldGoalData", &WorldLevelController::worldGoalData)
      .Operation("ActivateWorld", &WorldLevelController::ActivateWorld);
}

bool WorldLevelController::IsWorldActive() const {
  // The minimum itself counts: with 10, index 9 is too early and index 10 is enough.
  return ChaptersManager::Instance->CurrentLevelIndex() >= MinLevelsToActivateWorld();
}

bool WorldLevelController::HasFinishedWorldTutorial() const {
  // Until something has been stored, the tutorial counts as unfinished.
  return SaveManager::GetPersistentVariable(kCollection, kTutorialVariable, false);
}

void WorldLevelController::SetHasFinishedWorldTutorial(bool finished) {
  SaveManager::SetPersistentVariable(kCollection, kTutorialVariable, finished);
}
