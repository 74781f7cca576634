/*
 * Counts completed levels from the game controller's events and weighs the count and the level's
 * index against the settings. The count goes up on a win and is cleared only when a later level
 * starts, so the answer for a finished level holds in between.
 */
#include "meta/ads/puddlewhisk_ad_controller.h"

#include "engine/scene/sole_instance.h"
#include "meta/chapters/chapters_manager.h"
#include "puzzle/game/vantor_custom_game_controller.h"

using Game = CustomManagers::VantorCustom_GameController;

void ADSettings::Describe(engine::Type<ADSettings>& type) {
  type.Field("LevelsCompletedToShowADs", &ADSettings::LevelsCompletedToShowADs)
      .Field("ShowADs", &ADSettings::ShowADs)
      .Field("MinimumLevelToShowInterstitial", &ADSettings::MinimumLevelToShowInterstitial);
}

void PuddlewhiskADController::Describe(engine::Type<PuddlewhiskADController>& type) {
  type.Field("ADSettings", &PuddlewhiskADController::settings_);
}

void PuddlewhiskADController::OnCreate() { engine::ClaimInstance(Instance, *this); }

void PuddlewhiskADController::OnStart() {
  // An extra copy must not subscribe; only the one in `Instance` counts.
  if (Instance != this) return;
  Game::OnLevelCompletedEvent.Add(this, &PuddlewhiskADController::OnLevelCompleted);
  Game::OnLevelStartEvent.Add(this, &PuddlewhiskADController::OnLevelStarted);
}

bool PuddlewhiskADController::CanShowInterstitialOnPlayNextLevel() const {
  return settings_->ShowADs &&
         ChaptersManager::Instance->CurrentLevelIndex() >= settings_->MinimumLevelToShowInterstitial;
}

void PuddlewhiskADController::OnLevelStarted() {
  // With the default of 2, a start after one win keeps the 1, and a start after the second win
  // clears it. Clearing at the win itself would hide that the ad is due.
  if (HasCompletedEnough()) levelsCompleted_ = 0;
}
