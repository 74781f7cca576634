/*
 * Drives the pause window during a level. Opening it refreshes whatever may have changed since
 * last time, and each way out closes the window as well as telling the game what to do next.
 */
#include "meta/menus/pause_ui.h"

#include "meta/chapters/chapters_manager.h"
#include "meta/levels/world_level_controller.h"
#include "meta/menus/settings_button.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "shell/transitions/screen_effects_manager.h"
#include "shell/windows/menu_controller.h"

using namespace VantorFramework;
using SceneManagement::ScreenEffectsManager;
using Game = CustomManagers::VantorCustom_GameController;

void PauseUI::Describe(engine::Type<PauseUI>& type) {
  type.Base<ChoiceWindow>()
      .Field("_SettingsButtons", &PauseUI::settingsButtons_)
      .Field("_ReturnToMainMenuButton", &PauseUI::returnToMainMenuButton_)
      .Operation("Resume", &PauseUI::Resume)
      .Operation("Restart", &PauseUI::Restart)
      .Operation("ReturnToMainMenu", &PauseUI::ReturnToMainMenu);
}

void PauseUI::OnOpened() {
  UpdateSettingsButtons();
  EnableMainMenuButton();
}

void PauseUI::UpdateSettingsButtons() {
  for (const auto button : settingsButtons_) button->UpdateBackground();
}

// Asks again at each opening, because the answer depends on the level the player is in.
void PauseUI::EnableMainMenuButton() {
  const int levelIndex = ChaptersManager::Instance->CurrentLevelIndex();
  returnToMainMenuButton_->SetActive(WorldLevelController::Instance->CanShowWorld(levelIndex));
}

void PauseUI::Resume() {
  MenuController::Instance()->GoBack();
  Game::ResumeGame(true);
}

void PauseUI::Restart() { CloseAnd(&Game::ReplayLevel); }

// Just reports the click and starts covering the screen; the window stays open until
// OnScreenCovered.
void PauseUI::ReturnToMainMenu() {
  SendClickGoToWorldEvent();
  ScreenEffectsManager::Instance()->OverlayTransitionIn({this, &PauseUI::OnScreenCovered});
}

void PauseUI::OnScreenCovered() {
  MenuController::Instance()->GoBack();
  Game::ReturnToMenu(false);
  // Comes last, so that the screen is uncovered when the window is closed and the game has been
  // told to return.
  ScreenEffectsManager::Instance()->OverlayTransitionOut();
}
