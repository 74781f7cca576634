/*
 * Wires each settings row to its button and carries out what the rows for links, restoring
 * purchases and legal texts do. OnCreate connects the click, clears the selection and then calls
 * Init, where the restore and legal rows decide once whether their object is shown. Selection in
 * those rows is mirrored into the current event system.
 */
#include "pipkin/template/settings/settings_buttons.h"

#include "engine/host/application.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "pipkin/template/audio/audio_controller.h"
#include "pipkin/template/purchases/iap_manager.h"

namespace Pipkin {

namespace {

void OpenLink(const std::string& url) {
  engine::Application::OpenUrl(url);
  AudioController::PlaySound(&AudioClips::buttonSound);
}

void SetSelection(engine::Ref<engine::SceneObject> object) {
  if (const auto events = engine::EventSystem::Current()) events->SetSelectedObject(object);
}

}  // namespace

void SettingsButtonBase::OnCreate() {
  button_ = GetComponent<engine::Button>();
  button_->onClick.Add(this, &SettingsButtonBase::OnClick);
  // Virtual, so a derived row's Deselect runs before its own Init.
  Deselect();
  Init();
}

void SettingsLinkButton::OnClick() { OpenLink(url); }

void SettingsMonetizationButton::Select() {
  SettingsButtonBase::Select();
  SetSelection(GetObject());
}

void SettingsMonetizationButton::Deselect() {
  SettingsButtonBase::Deselect();
  SetSelection(nullptr);
}

void SettingsRestoreButton::Init() { GetObject().SetActive(Monetization::IsActive()); }

void SettingsRestoreButton::OnClick() {
  IAPManager::RestorePurchases();
  AudioController::PlaySound(&AudioClips::buttonSound);
}

void SettingsLegalButton::Init() {
  // Settings are read only while monetization is active; otherwise the link stays empty and the
  // row hides.
  url_ = Monetization::IsActive() ? LinkIn(*Monetization::Settings()) : "";
  if (url_.empty()) GetObject().SetActive(false);
}

void SettingsLegalButton::OnClick() {
  if (!url_.empty()) OpenLink(url_);
}

std::string SettingsPrivacyButton::LinkIn(const MonetizationSettings& settings) const {
  return settings.privacyLink;
}

std::string SettingsTermsButton::LinkIn(const MonetizationSettings& settings) const {
  return settings.termsOfUseLink;
}

}  // namespace Pipkin
