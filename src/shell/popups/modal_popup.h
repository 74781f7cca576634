#pragma once

#include <string>

#include "shell/popups/navigation_item.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Glimmerbark::RivirevarerManager {

/// A message that opens and closes with a sound, and ignores its button while it animates.
class ModalPopup : public NavigationItem {
 public:
  static void Describe(engine::Type<ModalPopup>& type);

  /// Names in the audio catalogue; an empty one is silence.
  std::string openSFX = "MENU_OPEN";
  std::string closeSFX = "MENU_CLOSE";

  // Each warns when there is no such label.
  engine::Ref<engine::Label> title() const;
  engine::Ref<engine::Label> message() const;

  void SetOnAccept(OpenCloseEvent action) { _onAcceptButton = std::move(action); }
  virtual void OnAcceptButton();
  void Close() override;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override {}

  engine::Ref<engine::Button> _acceptButton;

 private:
  engine::Ref<engine::Label> _title;
  engine::Ref<engine::Label> _message;
  OpenCloseEvent _onAcceptButton;
};

class ModalWithClosePopup : public ModalPopup {
 public:
  static void Describe(engine::Type<ModalWithClosePopup>& type);

  void SetonClose(OpenCloseEvent action) { _onCloseButton = std::move(action); }
  /// A double tap counts once.
  virtual void OnCloseButton();

 protected:
  void OnStart() override;

  engine::Ref<engine::Button> _closeButton;

 private:
  /// When the last press that counted was, in seconds since the scene was loaded.
  double waitToClose = -1;
  OpenCloseEvent _onCloseButton;
};

}  // namespace Glimmerbark::RivirevarerManager
