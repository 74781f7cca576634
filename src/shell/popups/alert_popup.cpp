#include "shell/popups/alert_popup.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"

namespace Glimmerbark::RivirevarerManager {

using namespace engine;

void AlertPopup::Describe(Type<AlertPopup>& type) {
  type.Base<NavigationItem>()
      .Field("_acceptButton", &AlertPopup::_acceptButton)
      .Field("_title", &AlertPopup::_title)
      .Field("_message", &AlertPopup::_message)
      .Field("_acceptTitle", &AlertPopup::_acceptTitle)
      .Operation("OnAcceptButton", &AlertPopup::OnAcceptButton);
}

void AlertPopup::OnStart() {
  if (!_acceptButton) return LogWarning("No Accept button attached to {}", LogName());
  _acceptButton->onClick.Add(this, &AlertPopup::OnAcceptButton);
}

void ConfirmationPopup::Describe(Type<ConfirmationPopup>& type) {
  type.Base<AlertPopup>()
      .Field("_cancelButton", &ConfirmationPopup::_cancelButton)
      .Field("_cancelTitle", &ConfirmationPopup::_cancelTitle)
      .Operation("OnCancelButton", &ConfirmationPopup::OnCancelButton);
}

void ConfirmationPopup::OnStart() {
  AlertPopup::OnStart();
  if (_cancelButton) _cancelButton->onClick.Add(this, &ConfirmationPopup::OnCancelButton);
}

}  // namespace Glimmerbark::RivirevarerManager
