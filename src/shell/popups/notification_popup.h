#pragma once

#include <string>

#include "shell/popups/alert_popup.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Glimmerbark::RivirevarerManager {

struct IPopupHandler {
  virtual ~IPopupHandler() = default;
  /// The popup's time is over: close it.
  virtual void OnPopupFinish() = 0;
};

enum class StoryAlertOpenMode { wait = 0, waitToAutoClose = 10, waitToCloseByUserInput = 20, close = 30 };

struct NotificationData {
  std::string localizedText;
  engine::Ref<engine::Sprite> icon;
  /// Game seconds.
  float waitTime = 0;
  engine::Ref<IPopupHandler> command;
  StoryAlertOpenMode openMode = StoryAlertOpenMode::wait;
};

/// A line of news with an optional icon, which may keep its button back for a while or time out.
class NotificationPopup : public AlertPopup {
 public:
  static void Describe(engine::Type<NotificationPopup>& type);

  void Configure(const NotificationData& data);

 private:
  void ShowAcceptButton(bool shown);
  void Finish();

  engine::Ref<engine::Image> iconRenderer_;
  engine::Ref<IPopupHandler> callerCommand_;
};

}  // namespace Glimmerbark::RivirevarerManager
