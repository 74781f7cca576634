/*
 * Fits the shared level logic to this template. The base class runs the level and calls these
 * overrides for settings, limits and power-ups, and to announce a start, a win or a loss. They
 * answer from GameController, the game page and the save, so the game page has to exist before a
 * level loads.
 */
#include "pipkin/template/game/level_controller.h"

#include "pipkin/save/save_controller.h"
#include "pipkin/template/audio/audio_controller.h"
#include "pipkin/template/game/game_controller.h"
#include "pipkin/template/pages/ui_game.h"
#include "pipkin/template/power_ups/pu_controller.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "puzzle/layout/level_scaler.h"

namespace Pipkin {

void LevelController::Init() {
  instance_ = this;
  MapLinker::progress = this;
  levelScaler = GetComponent<LevelScaler>();
  // The base starts last, with the instance, the map's progress source and the scaler already in
  // place.
  LevelControllerBase::Init();
}

void LevelController::LoadCustomLevel(engine::Ref<LevelData> levelData,
                                      engine::Ref<PreloadedLevelData> preloaded,
                                      const BackgroundData& background, bool animateDock,
                                      SimpleCallback onLevelLoaded) {
  UIGame& page = *UIController::GetPage<UIGame>();
  page.PowerUpsUIController()->OnLevelStarted(0);
  page.ActivateTutorial();
  LevelControllerBase::LoadCustomLevel(levelData, preloaded, background, animateDock,
                                       std::move(onLevelLoaded));
}

void LevelController::OnMatchCompleted() {
  // A custom level skips the base's handling of a finished match, also when GameController::Revive
  // asks for it.
  if (!IsCustomLevel()) LevelControllerBase::OnMatchCompleted();
}

bool LevelController::IsGameActive() const { return GameController::IsGameActive(); }

std::optional<int> LevelController::LevelLimit() const {
  // None means no limit. With infiniteLevels off and 40 levels in the database, the limit is 40.
  return Settings()->infiniteLevels ? std::nullopt : std::optional(database->AmountOfLevels());
}

engine::Ref<GameData> LevelController::Settings() const { return GameController::Data(); }

void LevelController::ResetPowerUps() { PUController::ResetBehaviors(); }

void LevelController::OnLevelStarting(int levelIndex) {
  SaveController::Save();
  UIGame& page = *UIController::GetPage<UIGame>();
  page.PowerUpsUIController()->OnLevelStarted(levelIndex);
  // Indices start at 0, so level index 0 is shown as 1.
  page.UpdateLevelNumber(levelIndex + 1);
}

void LevelController::ReportWin() {
  GameController::OnLevelCompleted();
  AudioController::PlaySound(&AudioClips::levelComplete);
}

void LevelController::ReportLoss() {
  GameController::OnLevelFailed();
  AudioController::PlaySound(&AudioClips::levelFailed);
}

}  // namespace Pipkin
