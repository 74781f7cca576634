#include "shell/popups/notification_popup.h"

#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace Glimmerbark::RivirevarerManager {

using namespace engine;

void NotificationPopup::Describe(Type<NotificationPopup>& type) {
  type.Base<AlertPopup>().Field("iconRenderer", &NotificationPopup::iconRenderer);
}

void NotificationPopup::Configure(const NotificationData& data) {
  if (message()) message()->text = data.localizedText;
  if (iconRenderer) {
    iconRenderer->sprite = data.icon;
    iconRenderer->GetObject().SetActive(bool(data.icon));
  }
  callerCommand = data.command;
  if (data.openMode == StoryAlertOpenMode::waitToCloseByUserInput) {
    ShowAcceptButton(false);
    CallAfter(data.waitTime, {this, [this] { ShowAcceptButton(true); }});
  } else if (data.openMode == StoryAlertOpenMode::waitToAutoClose) {
    ShowAcceptButton(false);
    CallAfter(data.waitTime, {this, &NotificationPopup::Finish});
  }
}

void NotificationPopup::ShowAcceptButton(bool shown) {
  if (_acceptButton) _acceptButton->GetObject().SetActive(shown);
}

void NotificationPopup::Finish() {
  if (callerCommand) callerCommand->OnPopupFinish();
}

}  // namespace Glimmerbark::RivirevarerManager
