#include "shell/popups/modal_popup.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "foundation/locator/glim.h"
#include "shell/audio/tool_audio_manager.h"

namespace Glimmerbark::RivirevarerManager {

using namespace engine;

namespace {

constexpr double kSecondsBetweenCloses = 0.3;

void PlaySound(const std::string& name) {
  if (!name.empty()) Glim::Audio()->PlaySoundOneShotByName(name);
}

}  // namespace

void ModalPopup::Describe(Type<ModalPopup>& type) {
  type.Base<NavigationItem>()
      .Field("_acceptButton", &ModalPopup::_acceptButton)
      .Field("_title", &ModalPopup::_title)
      .Field("_message", &ModalPopup::_message)
      .Field("openSFX", &ModalPopup::openSFX)
      .Field("closeSFX", &ModalPopup::closeSFX)
      .Operation("OnAcceptButton", &ModalPopup::OnAcceptButton);
}

Ref<Label> ModalPopup::title() const {
  if (!_title) LogWarning("Title text not set, but its trying to access it!");
  return _title;
}

Ref<Label> ModalPopup::message() const {
  if (!_message) LogWarning("Message text not set, but its trying to access it!");
  return _message;
}

void ModalPopup::OnEnable() {
  NavigationItem::OnEnable();
  PlaySound(openSFX);
}

void ModalPopup::OnStart() {
  if (_acceptButton) _acceptButton->onClick.Add(this, &ModalPopup::OnAcceptButton);
  NavigationItem::OnStart();
}

void ModalPopup::OnAcceptButton() {
  if (!animating) _onAcceptButton();
}

void ModalPopup::Close() {
  NavigationItem::Close();
  PlaySound(closeSFX);
}

void ModalWithClosePopup::Describe(Type<ModalWithClosePopup>& type) {
  type.Base<ModalPopup>()
      .Field("_closeButton", &ModalWithClosePopup::_closeButton)
      .Operation("OnCloseButton", &ModalWithClosePopup::OnCloseButton);
}

void ModalWithClosePopup::OnStart() {
  if (_closeButton) _closeButton->onClick.Add(this, &ModalWithClosePopup::OnCloseButton);
  ModalPopup::OnStart();
}

void ModalWithClosePopup::OnCloseButton() {
  const double now = Time::SinceSceneLoad();
  // A last press that lies in the future was made before a scene load set the clock back.
  if (waitToClose <= now && !Time::Reached(now, waitToClose + kSecondsBetweenCloses)) return;
  waitToClose = now;
  _onCloseButton();
}

}  // namespace Glimmerbark::RivirevarerManager
