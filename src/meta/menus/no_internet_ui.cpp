/*
 * Guards an action behind a connection check whose answer arrives through a callback, so a caller
 * must put what needs the network into onConnected and not after the call to RequireConnection.
 */
#include "meta/menus/no_internet_ui.h"

#include "shell/connectivity/internet_manager.h"
#include "shell/windows/menu_controller.h"

using namespace VantorFramework;

void NoInternetUI::RequireConnection(engine::Callback<> onConnected) {
  const auto menus = MenuController::Instance();
  const auto answer = [menus, onConnected = std::move(onConnected)](bool connected) {
    if (connected) return onConnected();
    // A second tap may have come before the first one's answer.
    if (menus->IsWindowShowing(WindowIDs::NO_INTERNET_WINDOW_ID)) return;
    menus->ShowWindow(WindowIDs::NO_INTERNET_WINDOW_ID, false);
  };
  InternetManager::Instance()->CheckConnection({menus, answer});
}
