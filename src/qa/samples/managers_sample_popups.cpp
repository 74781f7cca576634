/*
 * Shows popups by fetching one from the controller that `Glim::PopUp()` gives, filling in its
 * texts and callbacks, and pushing it on the navigation stack. The longest path runs from `Ask` to
 * `OnConfirmationAccept` to `OnModalConfirm`. Accepting pushes the next popup without popping the
 * last, so three can lie on the stack before `CloseAll` ends the chain.
 */
#include "economy/trading/trading_manager.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "foundation/locator/glim.h"
#include "qa/samples/managers_sample.h"
#include "shell/popups/alert_popup.h"
#include "shell/popups/modal_popup.h"
#include "shell/popups/popup_navigation_controller.h"

namespace {

using namespace Glimmerbark::RivirevarerManager;
using engine::Log;

void Pop() { Glim::PopUp()->PopNavigationItem(); }
void CloseAll() { Glim::PopUp()->CloseAll(); }

// Sets the accept handler before the push, so the popup does not come up without one. A caller
// that names no handler gets a popup whose accept just pops the top item.
void Push(engine::Ref<ModalPopup> popup, OpenCloseEvent onAccept = &Pop) {
  popup->SetOnAccept(std::move(onAccept));
  Glim::PopUp()->PushNavigationItem(popup);
}

// Fills in the four texts only. The caller still has to set both handlers and push the popup.
ConfirmationPopup& Question(const std::string& title, const std::string& message, const char* accept,
                            const char* cancel) {
  ConfirmationPopup& popup = *Glim::PopUp()->GetPopup<ConfirmationPopup>();
  popup.title()->text = title;
  popup.message()->text = message;
  popup.acceptTitle()->text = accept;
  popup.cancelTitle()->text = cancel;
  return popup;
}

}  // namespace

void ManagersTest::OpenSimpleAlert() {
  const auto popup = Glim::PopUp()->GetPopup<ModalPopup>("LanguageModalPopup");
  if (!popup) return;
  popup->SetOpenCloseCallbacks([] { Log("On Alert Opened"); }, [] { Log("On Alert Closed"); });
  Push(popup);
}

void ManagersTest::OpenAlertByName(const std::string& name) {
  Push(Glim::PopUp()->GetPopup<ModalPopup>(name));
}

void ManagersTest::OpenGeneralPopup(const std::string& name) {
  const auto popup = Glim::PopUp()->GetPopup<ModalWithClosePopup>(name);
  // Closing does the same as accepting here, since `Push` falls back to `Pop` as well.
  popup->SetonClose(&Pop);
  Push(popup);
}

void ManagersTest::GetCountry() { Ask("Pais", StoreContryDetection::GetISOStoreCountry()); }

void ManagersTest::OpenConfirmAlert() { Ask("Anuncio", "¿Quieres ver un anuncio?"); }

// Serves `GetCountry` too, so saying yes to the country question also leads on to the modal popup.
void ManagersTest::Ask(const std::string& title, const std::string& message) {
  ConfirmationPopup& popup = Question(title, message, "Yes", "No");
  popup.SetOnAccept({this, &ManagersTest::OnConfirmationAccept});
  popup.SetOnCancel({this, &ManagersTest::OnConfirmationCancel});
  Glim::PopUp()->PushNavigationItem(popup);
}

void ManagersTest::OnConfirmationCancel() {
  Log("Confirmation Cancel");
  Pop();
}

void ManagersTest::OnConfirmationAccept() {
  const auto popup = Glim::PopUp()->GetPopup<ModalPopup>();
  popup->SetOpenCloseCallbacks([] { Log("Modal on Open"); }, [] { Log("Modal on Close"); });
  popup->title()->text = "Modal Dialog";
  popup->message()->text =
      "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore "
      "et dolore magna aliqua. ";
  Push(popup, {this, &ManagersTest::OnModalConfirm});
}

void ManagersTest::OnModalConfirm() {
  ConfirmationPopup& popup =
      Question("From Resources", "Item dinamicaly instantiated from resources", "OK", "Buuu");
  // Either answer clears the whole stack, because the first question and the modal popup still lie
  // beneath this one.
  popup.SetOnAccept(&CloseAll);
  popup.SetOnCancel(&CloseAll);
  Glim::PopUp()->PushNavigationItem(popup);
  popup.SetOpenCloseCallbacks({}, {});
}
