/*
 * Runs the store window: its list is switched on as the show animation starts and off once the
 * hide animation has finished. The inventory icons are rewritten at each Show and at each currency
 * update. Close depends on whether the store was opened over a level.
 */
#include "meta/store/power_up_store_ui.h"

#include "engine/prelude.h"
#include "meta/menus/navigation_bar_controller.h"
#include "meta/store/power_up_inventory_icon.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "shell/currency/currency_manager.h"

using namespace VantorFramework;
using Game = CustomManagers::VantorCustom_GameController;

void PowerUpStoreUI::Describe(engine::Type<PowerUpStoreUI>& type) {
  type.Base<MenuWindow>()
      .Field("scrollView", &PowerUpStoreUI::scrollView)
      .Field("exitButtonGo", &PowerUpStoreUI::exitButtonGo)
      .Field("PowerUpIcons", &PowerUpStoreUI::PowerUpIcons)
      .Operation("Close", &PowerUpStoreUI::Close);
}

void PowerUpStoreUI::OnStart() {
  CurrencyManager::Instance()->GetCurrencyData()->OnCurrentCurrencyUpdated.Add(this,
                                                                               &PowerUpStoreUI::UpdateIcons);
}

// Paired with OnDisable, which removes both handlers, so that enabling the window again does not
// add them twice. The list starts hidden until OnShowing.
void PowerUpStoreUI::OnEnable() {
  OnStartShowAnimation.Add(this, &PowerUpStoreUI::OnShowing);
  OnFinishHideAnimation.Add(this, [this] { scrollView->SetActive(false); });
  scrollView->SetActive(false);
}

void PowerUpStoreUI::OnDisable() {
  OnStartShowAnimation.RemoveAllOf(this);
  OnFinishHideAnimation.RemoveAllOf(this);
}

void PowerUpStoreUI::Show(float animationTime, UITransitionType animationType, float showDelay,
                          engine::Callback<> OnComplete) {
  MenuWindow::Show(animationTime, animationType, showDelay, std::move(OnComplete));
  UpdateIcons();
}

void PowerUpStoreUI::OnShowing() {
  scrollView->SetActive(true);
  // The close button stands in where the navigation bar cannot be shown, and is hidden where it
  // can.
  exitButtonGo->SetActive(!NavigationBarController::CanShowNavigationBar());
}

void PowerUpStoreUI::UpdateIcons() {
  for (const auto icon : PowerUpIcons) icon->SetData();
}

void PowerUpStoreUI::Close() {
  // Over a level the game is resumed and the method ends here, so the Home tab is not opened as
  // well.
  if (Game::IsStoreOpenInGame()) return Game::ResumeGame(false);
  NavigationBarController::Instance->OnClickNavigationTab(NavigationBarController::NAVIGATION_TAB_HOME);
}
