/*
 * Refreshes the switches whenever the window is shown, since the pause window can change the same
 * settings.
 */
#include "meta/menus/settings_ui.h"

#include "engine/prelude.h"
#include "meta/menus/navigation_bar_controller.h"
#include "meta/menus/settings_button.h"

void SettingsUI::Describe(engine::Type<SettingsUI>& type) {
  type.Base<MenuWindow>().Field("_SettingsButtons", &SettingsUI::settingsButtons_);
}

void SettingsUI::Show(float animationTime, VantorFramework::UITransitionType animationType, float showDelay,
                      engine::Callback<> OnComplete) {
  MenuWindow::Show(animationTime, animationType, showDelay, std::move(OnComplete));
  UpdateSettingsButtons();
}

void SettingsUI::UpdateSettingsButtons() {
  for (const auto button : settingsButtons_) button->UpdateBackground();
}

void SettingsUI::OnBackKey() {
  // Taking the same path as a click closes the open windows, shows the main menu and moves the
  // highlight together.
  NavigationBarController::Instance->OnClickNavigationTab(NavigationBarController::NAVIGATION_TAB_HOME);
}
