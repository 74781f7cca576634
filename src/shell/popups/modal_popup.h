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

  void SetOnAccept(OpenCloseEvent action) { onAcceptButton_ = std::move(action); }
  virtual void OnAcceptButton();
  void Close() override;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override {}

  engine::Ref<engine::Button> acceptButton_;

 private:
  engine::Ref<engine::Label> title_;
  engine::Ref<engine::Label> message_;
  OpenCloseEvent onAcceptButton_;
};

class ModalWithClosePopup : public ModalPopup {
 public:
  static void Describe(engine::Type<ModalWithClosePopup>& type);

  void SetonClose(OpenCloseEvent action) { onCloseButton_ = std::move(action); }
  /// A double tap counts once.
  virtual void OnCloseButton();

 protected:
  void OnStart() override;

  engine::Ref<engine::Button> closeButton_;

 private:
  /// When the last press that counted was, in seconds since the scene was loaded.
  double waitToClose_ = -1;
  OpenCloseEvent onCloseButton_;
};

}  // namespace Glimmerbark::RivirevarerManager
