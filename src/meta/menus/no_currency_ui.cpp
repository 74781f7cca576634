/*
 * Offers two ways out of the window: closing it, or leaving the shop for a level. The second ends
 * the world view, hides the window and starts a screen transition, whose callback does the actual
 * move.
 */
#include "meta/menus/no_currency_ui.h"

#include "engine/prelude.h"
#include "meta/camera/camera_controller.h"
#include "meta/levels/world_level_controller.h"
#include "meta/menus/main_menu_ui.h"
#include "shell/transitions/screen_effects_manager.h"
#include "shell/windows/menu_controller.h"

using namespace VantorFramework;

void NoCurrencyUI::Describe(engine::Type<NoCurrencyUI>& type) {
  type.Base<MenuWindow>()
      .Operation("OnClickPlay", &NoCurrencyUI::OnClickPlay)
      .Operation("OnClickExit", &NoCurrencyUI::OnClickExit);
}

void NoCurrencyUI::OnClickPlay() {
  SwitchToNormalMode();
  OnClickExit();
  Play();
}

void NoCurrencyUI::OnClickExit() {
  MenuController::Instance()->HideWindow(WindowIDs::NOT_ENOUGH_GEMS_WINDOW_ID);
}

void NoCurrencyUI::SwitchToNormalMode() { WorldLevelController::Instance->ActivateWorld(false); }

void NoCurrencyUI::Play() {
  SceneManagement::ScreenEffectsManager::Instance()->OverlayTransitionIn(
      {this, &NoCurrencyUI::OnScreenCovered});
}

// Runs once the screen is covered, so the player does not see the menu go or the camera jump.
void NoCurrencyUI::OnScreenCovered() {
  MainMenuUI::LeaveForLevel();
  CameraController::instance->ResetCameraForGameplay();
}
