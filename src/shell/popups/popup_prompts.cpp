// The questions that the popup stack asks by itself.
#include <fmt/format.h>

#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "shell/popups/alert_popup.h"
#include "shell/popups/popup_navigation_controller.h"

namespace Glimmerbark::RivirevarerManager {

using namespace engine;

// Both actions are set before the push, so the popup opens with its answers ready. If there is no
// such popup, nothing is pushed and neither action is kept.
void PopupNavigationController::Confirm(std::string_view popupName, OpenCloseEvent onAccept,
                                        OpenCloseEvent onCancel) {
  const auto popup = GetPopup<ConfirmationPopup>(popupName);
  if (!popup) return;
  popup->SetOnAccept(std::move(onAccept));
  popup->SetOnCancel(std::move(onCancel));
  PushNavigationItem(popup);
}

// No CloseAll here: cancelling pops the prompt and reopens the popup below it, if there is one.
void PopupNavigationController::AskToQuit() { Confirm("AppExitPopup", &Application::Quit, PopAction()); }

// After CloseAll the prompt is alone on the stack, so OnAllPopupsClosed is invoked both before the
// prompt and once it is popped.
void PopupNavigationController::GetGDPRPopup() {
  CloseAll();
  Confirm("GDPR_OptOut", PopAction(), PopAction());
}

void PopupNavigationController::GetCCPAPopup() {
  CloseAll();
  Confirm("CCPA_OptOut", PopAction(), PopAction());
}

void PopupNavigationController::GetIOS14Popup() {
  CloseAll();
  Confirm("IOS14PopUp", {this, &PopupNavigationController::AcceptIOS14Prompt},
          {this, &PopupNavigationController::DenyIOS14Prompt});
}

void PopupNavigationController::AcceptIOS14Prompt() {
  PopNavigationItem();
  Preferences::SetInt("HasiOS14PopupSent", 1);
  // With iOSpromptText at 2 the event is iOS14_PopUp_2_AUTHORIZED.
  sendAnalyticsEvent(fmt::format("iOS14_PopUp_{}_AUTHORIZED", iOSpromptText));
}

// A refusal stores its time as text and leaves HasiOS14PopupSent untouched.
void PopupNavigationController::DenyIOS14Prompt() {
  PopNavigationItem();
  // The reports know this event by its en dash.
  sendAnalyticsEvent(fmt::format("iOS14_PopUp–{}_Denied", iOSpromptText));
  Preferences::SetString("AppTrackingAskAgain", DateTime::Now().ToString());
}

}  // namespace Glimmerbark::RivirevarerManager
