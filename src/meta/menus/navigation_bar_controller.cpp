/*
 * Keeps the tab bar and the open menu window in step, in both directions. A click selects a tab
 * and then opens its window, while a window that starts to show selects the tab it belongs to.
 * Both paths meet in Select, and the tabs_ map ties each key to its two scene objects and its
 * window ID. The map must be filled before OnStart, which reads it at once.
 */
#include "meta/menus/navigation_bar_controller.h"

#include "engine/prelude.h"
#include "engine/ui/canvas/canvas.h"
#include "meta/levels/world_level_controller.h"
#include "shell/windows/menu_controller.h"
#include "shell/windows/menu_system_controller.h"

using namespace VantorFramework;

void NavigationBarController::Describe(engine::Type<NavigationBarController>& type) {
  using Self = NavigationBarController;
  type.Field("myCanvas", &Self::myCanvas)
      .Field("homeActiveTab", &Self::homeActiveTab)
      .Field("homeInactiveTab", &Self::homeInactiveTab)
      .Field("storeActiveTab", &Self::storeActiveTab)
      .Field("storeInactiveTab", &Self::storeInactiveTab)
      .Field("settingsActiveTab", &Self::settingsActiveTab)
      .Field("settingsInactiveTab", &Self::settingsInactiveTab)
      .Field("FrameObject", &Self::FrameObject)
      .Operation("OnClickNavigationTab", &Self::OnClickNavigationTab);
}

void NavigationBarController::OnCreate() {
  tabs_ = {
      {NAVIGATION_TAB_HOME, {homeActiveTab, homeInactiveTab, WindowIDs::MAIN_MENU_WINDOW_ID}},
      {NAVIGATION_TAB_STORE, {storeActiveTab, storeInactiveTab, WindowIDs::POWER_UP_STORE_WINDOW_ID}},
      {NAVIGATION_TAB_SETTINGS, {settingsActiveTab, settingsInactiveTab, WindowIDs::SETTINGS_WINDOW_ID}},
  };
  Instance = this;
}

void NavigationBarController::OnStart() {
  const auto menus = MenuController::Instance();
  menus->OnStartShowWindow.Add(this, &NavigationBarController::HandleOnStartShowWindow);
  menus->OnStartHideWindow.Add(this, &NavigationBarController::HandleOnStartHideWindow);
  // Catches up with a window that was already open before the listeners were added.
  HandleOnStartShowWindow();
  WorldLevelController::OnWorldActivated.Add(this, &NavigationBarController::OnWorldActivated);
}

void NavigationBarController::OnClickNavigationTab(const std::string& tabKey) {
  if (tabKey == selectedTabKey_) return;
  Select(tabKey);
  ShowSelectedTabWindow(tabKey);
}

void NavigationBarController::ShowSelectedTabWindow(const std::string& tabKey) {
  const auto tab = tabs_.find(tabKey);
  // An unknown key returns before CloseAll, so the windows that are open stay as they are.
  if (tab == tabs_.end()) return engine::LogError("No window mapped for tab '{}'.", tabKey);
  const auto menus = MenuController::Instance();
  // The window may be showing under another, and would then be refused.
  menus->MenuSystem()->CloseAll();
  menus->ShowWindow(tab->second.windowID, true, UITransitionType::Instant);
}

void NavigationBarController::Select(const std::string& tabKey) {
  selectedTabKey_ = tabKey;
  HandleNavigationButtons();
}

void NavigationBarController::HandleNavigationButtons() {
  // Before the first selection the tab objects keep the state they have in the scene.
  if (selectedTabKey_.empty()) return;
  for (const auto& [key, tab] : tabs_) {
    // With "Store" selected, storeActiveTab is shown and storeInactiveTab hidden, and the other
    // two tabs are the other way round.
    tab.active->SetActive(key == selectedTabKey_);
    tab.inactive->SetActive(key != selectedTabKey_);
  }
}

void NavigationBarController::HandleOnStartShowWindow() {
  const auto top = MenuController::Instance()->MenuSystem()->CurrentWindow();
  for (const auto& [key, tab] : tabs_) {
    // When the top window belongs to no tab, the last selection stands.
    if (top && top->ID() == tab.windowID) Select(key);
  }
  UpdateVisibility();
}

void NavigationBarController::UpdateVisibility() {
  const auto isShowing = [](const auto& entry) {
    return MenuController::Instance()->IsWindowShowing(entry.second.windowID);
  };
  // The flag is read just when a window starts to show or hide, so setting it does not by itself
  // change the canvas.
  myCanvas->SetEnabled(*canShowNavigationBar_ && std::ranges::any_of(tabs_, isShowing));
}
