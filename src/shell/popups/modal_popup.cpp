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
  const auto audio = Glim::AudioManager();
  if (audio && !name.empty()) audio->PlaySoundOneShotByName(name);
}

}  // namespace

void ModalPopup::Describe(Type<ModalPopup>& type) {
  type.Base<NavigationItem>()
      .Field("_acceptButton", &ModalPopup::acceptButton_)
      .Field("_title", &ModalPopup::title_)
      .Field("_message", &ModalPopup::message_)
      .Field("openSFX", &ModalPopup::openSFX)
      .Field("closeSFX", &ModalPopup::closeSFX)
      .Operation("OnAcceptButton", &ModalPopup::OnAcceptButton);
}

Ref<Label> ModalPopup::title() const {
  if (!title_) LogWarning("Title text not set, but its trying to access it!");
  return title_;
}

Ref<Label> ModalPopup::message() const {
  if (!message_) LogWarning("Message text not set, but its trying to access it!");
  return message_;
}

void ModalPopup::OnEnable() {
  NavigationItem::OnEnable();
  PlaySound(openSFX);
}

void ModalPopup::OnStart() {
  if (acceptButton_) acceptButton_->onClick.Add(this, &ModalPopup::OnAcceptButton);
  NavigationItem::OnStart();
}

void ModalPopup::OnAcceptButton() {
  if (!animating) onAcceptButton_();
}

void ModalPopup::Close() {
  NavigationItem::Close();
  PlaySound(closeSFX);
}

void ModalWithClosePopup::Describe(Type<ModalWithClosePopup>& type) {
  type.Base<ModalPopup>()
      .Field("_closeButton", &ModalWithClosePopup::closeButton_)
      .Operation("OnCloseButton", &ModalWithClosePopup::OnCloseButton);
}

void ModalWithClosePopup::OnStart() {
  if (closeButton_) closeButton_->onClick.Add(this, &ModalWithClosePopup::OnCloseButton);
  ModalPopup::OnStart();
}

void ModalWithClosePopup::OnCloseButton() {
  const double now = Time::SinceSceneLoad();
  // A last press that lies in the future was made before a scene load set the clock back.
  if (waitToClose_ <= now && !Time::Reached(now, waitToClose_ + kSecondsBetweenCloses)) return;
  waitToClose_ = now;
  onCloseButton_();
}

}  // namespace Glimmerbark::RivirevarerManager
