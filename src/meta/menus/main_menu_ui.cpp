/*
 * Runs the main menu in two modes, the normal one and the view of the shop. The mode buttons do
 * not change the menu themselves: they go through WorldLevelController, whose event comes back to
 * OnWorldActivated, where the objects of each mode are switched. Play covers the screen first, and
 * only then resets the camera, hides the menu and starts the level.
 */
#include "meta/menus/main_menu_ui.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "foundation/save/save_manager.h"
#include "meta/camera/camera_controller.h"
#include "meta/levels/world_level_controller.h"
#include "meta/menus/navigation_bar_controller.h"
#include "puzzle/game/level_analytics.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/tutorial/tutorial_controller.h"
#include "puzzle/windows/level_title.h"
#include "shell/currency/currency_manager.h"
#include "shell/transitions/screen_effects_manager.h"
#include "shell/windows/menu_controller.h"

using namespace VantorFramework;
using Game = CustomManagers::VantorCustom_GameController;

void MainMenuUI::Describe(engine::Type<MainMenuUI>& type) {
  type.Base<MenuWindow>()
      .Field("_CurrentLevelText", &MainMenuUI::currentLevelText_)
      .Field("_CoinsText", &MainMenuUI::coinsText_)
      .Field("MainMenuBackground", &MainMenuUI::MainMenuBackground)
      .Field("ReturnToNormalButton", &MainMenuUI::ReturnToNormalButton)
      .Field("CurrencyObject", &MainMenuUI::CurrencyObject)
      .Field("StarsCurrencyObject", &MainMenuUI::StarsCurrencyObject)
      .Operation("Play", &MainMenuUI::Play)
      .Operation("OpenStore", &MainMenuUI::OpenStore)
      .Operation("OpenStoreFromViewMode", &MainMenuUI::OpenStoreFromViewMode)
      .Operation("SwitchToNormalMode", &MainMenuUI::SwitchToNormalMode)
      .Operation("SwitchToViewMode", &MainMenuUI::SwitchToViewMode);
}

void MainMenuUI::OnStart() {
  // The event reports changes only, so the first balance has to be written here. Both arguments
  // are ignored.
  UpdateCoinsText(0, CurrencyType::Coins);
  CurrencyManager::Instance()->GetCurrencyData()->OnCurrentCurrencyUpdated.Add(this,
                                                                               &MainMenuUI::UpdateCoinsText);
  WorldLevelController::OnWorldActivated.Add(this, &MainMenuUI::OnWorldActivated);
  // Called directly, so this menu starts in normal mode without an event to the other listeners.
  OnWorldActivated(false);
}

void MainMenuUI::Show(float animationTime, UITransitionType animationType, float showDelay,
                      engine::Callback<> OnComplete) {
  MenuWindow::Show(animationTime, animationType, showDelay, std::move(OnComplete));
  SetLocalizedLevel();
}

void MainMenuUI::OnBackKey() {
  // The button is active only in the view of the shop, so it also tells the mode: there the back
  // key leaves the view, and otherwise the window handles the key.
  if (ReturnToNormalButton->ActiveSelf()) return SwitchToNormalMode();
  MenuWindow::OnBackKey();
}

void MainMenuUI::SetLocalizedLevel() { currentLevelText_->text = LevelTitle(); }

void MainMenuUI::UpdateCoinsText(int, CurrencyType) {
  // The balance is read afresh, so a change in another currency just writes the same number of
  // Coins again.
  coinsText_->text = std::to_string(CurrencyManager::Instance()->GetCurrencyData()->CurrentCoins());
}

void MainMenuUI::Play() {
  SceneManagement::ScreenEffectsManager::Instance()->OverlayTransitionIn(
      {this, &MainMenuUI::OnScreenCovered});
}

void MainMenuUI::OnScreenCovered() {
  // Done behind the overlay, so that the player does not see the camera jump.
  CameraController::instance->ResetCameraForGameplay();
  LeaveForLevel();
}

void MainMenuUI::LeaveForLevel() {
  // A player who has not finished the first tutorial, or has no stored value, starts the level
  // without this event being sent.
  if (SaveManager::GetPersistentVariable(TutorialController::TutorialKey,
                                         TutorialController::HasFinishedFirstTutorialKey, false)) {
    Game::SendLevelEvent("ClickPlayNowLevel", "Send ClickPlayNowLevel event with parameters: ");
  }
  MenuController::Instance()->HideWindow(WindowIDs::MAIN_MENU_WINDOW_ID);
  Game::Instance()->PlayCurrentLevel();
}

void MainMenuUI::OpenStore() {
  NavigationBarController::Instance->OnClickNavigationTab(NavigationBarController::NAVIGATION_TAB_STORE);
}

void MainMenuUI::OpenStoreFromViewMode() {
  // Leaves the view first, so that the menu is back in its normal mode when the store tab opens.
  SwitchToNormalMode();
  OpenStore();
}

void MainMenuUI::SwitchToNormalMode() { WorldLevelController::Instance->ActivateWorld(false); }

void MainMenuUI::SwitchToViewMode() {
  SendClickWorldObjectStoreEvent();
  WorldLevelController::Instance->ActivateWorld(true);
}

void MainMenuUI::OnWorldActivated(bool isActive) {
  MainMenuBackground->SetActive(!isActive);
  CurrencyObject->SetActive(!isActive);
  ReturnToNormalButton->SetActive(isActive);
  StarsCurrencyObject->SetActive(isActive);
  // Writes the level title again on the return to normal mode, as Show does when the window opens.
  if (!isActive) SetLocalizedLevel();
}

void MainMenuUI::SendClickWorldObjectStoreEvent() {
  // Sent without the tutorial test that LeaveForLevel makes for its own event.
  SendLevelEventAlways("ClickWorldObjectStore", "Send ClickWorldObjectStore event: ");
}
