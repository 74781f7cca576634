#include "shell/popups/alert_popup.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"

namespace Glimmerbark::RivirevarerManager {

using namespace engine;

void AlertPopup::Describe(Type<AlertPopup>& type) {
  type.Base<NavigationItem>()
      .Field("_acceptButton", &AlertPopup::acceptButton_)
      .Field("_title", &AlertPopup::title_)
      .Field("_message", &AlertPopup::message_)
      .Field("_acceptTitle", &AlertPopup::acceptTitle_)
      .Operation("OnAcceptButton", &AlertPopup::OnAcceptButton);
}

void AlertPopup::OnStart() {
  if (!acceptButton_) return LogWarning("No Accept button attached to {}", LogName());
  acceptButton_->onClick.Add(this, &AlertPopup::OnAcceptButton);
}

void ConfirmationPopup::Describe(Type<ConfirmationPopup>& type) {
  type.Base<AlertPopup>()
      .Field("_cancelButton", &ConfirmationPopup::cancelButton_)
      .Field("_cancelTitle", &ConfirmationPopup::cancelTitle_)
      .Operation("OnCancelButton", &ConfirmationPopup::OnCancelButton);
}

void ConfirmationPopup::OnStart() {
  AlertPopup::OnStart();
  if (cancelButton_) cancelButton_->onClick.Add(this, &ConfirmationPopup::OnCancelButton);
}

}  // namespace Glimmerbark::RivirevarerManager
