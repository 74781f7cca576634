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

  engine::Ref<engine::Label> title() const { return _title; }
  engine::Ref<engine::Label> message() const { return _message; }
  engine::Ref<engine::Label> acceptTitle() const { return _acceptTitle; }

  void SetOnAccept(OpenCloseEvent action) { _onAcceptButton = std::move(action); }
  void OnAcceptButton() { _onAcceptButton(); }

 protected:
  void OnStart() override;

  engine::Ref<engine::Button> _acceptButton;

 private:
  engine::Ref<engine::Label> _title;
  engine::Ref<engine::Label> _message;
  engine::Ref<engine::Label> _acceptTitle;
  OpenCloseEvent _onAcceptButton;
};

class ConfirmationPopup : public AlertPopup {
 public:
  static void Describe(engine::Type<ConfirmationPopup>& type);

  engine::Ref<engine::Label> cancelTitle() const { return _cancelTitle; }

  void SetOnCancel(OpenCloseEvent action) { _onCancelButton = std::move(action); }
  void OnCancelButton() { _onCancelButton(); }

 protected:
  void OnStart() override;

 private:
  engine::Ref<engine::Button> _cancelButton;
  engine::Ref<engine::Label> _cancelTitle;
  OpenCloseEvent _onCancelButton;
};

}  // namespace Glimmerbark::RivirevarerManager
