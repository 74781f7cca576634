/*
 * Fills an alert popup from a NotificationData and, by its open mode, starts a timer that either
 * brings back the accept button or reports to the caller's command. The popup does not close
 * itself when the time is up; that is left to the command.
 */
#include "shell/popups/notification_popup.h"

#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace Glimmerbark::RivirevarerManager {

using namespace engine;

void NotificationPopup::Describe(Type<NotificationPopup>& type) {
  type.Base<AlertPopup>().Field("iconRenderer", &NotificationPopup::iconRenderer_);
}

void NotificationPopup::Configure(const NotificationData& data) {
  if (message()) message()->text = data.localizedText;
  if (iconRenderer_) {
    iconRenderer_->sprite = data.icon;
    // Set both ways, as a popup used again may have had its image switched off by an earlier
    // message without an icon.
    iconRenderer_->GetObject().SetActive(bool(data.icon));
  }
  callerCommand_ = data.command;
  if (data.openMode == StoryAlertOpenMode::waitToCloseByUserInput) {
    ShowAcceptButton(false);
    CallAfter(data.waitTime, {this, [this] { ShowAcceptButton(true); }});
  } else if (data.openMode == StoryAlertOpenMode::waitToAutoClose) {
    ShowAcceptButton(false);
    CallAfter(data.waitTime, {this, &NotificationPopup::Finish});
  }
}

void NotificationPopup::ShowAcceptButton(bool shown) {
  if (acceptButton_) acceptButton_->GetObject().SetActive(shown);
}

void NotificationPopup::Finish() {
  if (callerCommand_) callerCommand_->OnPopupFinish();
}

}  // namespace Glimmerbark::RivirevarerManager
