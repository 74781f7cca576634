#pragma once

#include "shell/popups/navigation_item.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Glimmerbark::RivirevarerManager {

/// A message with one button. No button pops its popup: the action that the caller sets does.
class AlertPopup : public NavigationItem {
 public:
  static void Describe(engine::Type<AlertPopup>& type);

  engine::Ref<engine::Label> title() const { return title_; }
  engine::Ref<engine::Label> message() const { return message_; }
  engine::Ref<engine::Label> acceptTitle() const { return acceptTitle_; }

  void SetOnAccept(OpenCloseEvent action) { onAcceptButton_ = std::move(action); }
  void OnAcceptButton() { onAcceptButton_(); }

 protected:
  void OnStart() override;

  engine::Ref<engine::Button> acceptButton_;

 private:
  engine::Ref<engine::Label> title_;
  engine::Ref<engine::Label> message_;
  engine::Ref<engine::Label> acceptTitle_;
  OpenCloseEvent onAcceptButton_;
};

class ConfirmationPopup : public AlertPopup {
 public:
  static void Describe(engine::Type<ConfirmationPopup>& type);

  engine::Ref<engine::Label> cancelTitle() const { return cancelTitle_; }

  void SetOnCancel(OpenCloseEvent action) { onCancelButton_ = std::move(action); }
  void OnCancelButton() { onCancelButton_(); }

 protected:
  void OnStart() override;

 private:
  engine::Ref<engine::Button> cancelButton_;
  engine::Ref<engine::Label> cancelTitle_;
  OpenCloseEvent onCancelButton_;
};

}  // namespace Glimmerbark::RivirevarerManager
