#pragma once

#include "engine/scene/component.h"
#include "online/privacy/consent_controller.h"

/// A button that reopens the consent form, for a player who has answered it.
class ConsentSettings : public engine::Component {
 public:
  static void Describe(engine::Type<ConsentSettings>& type) {
    type.Field("button", &ConsentSettings::button)
        .Operation("OpenConsentSettings", &ConsentSettings::OpenConsentSettings);
  }

  engine::Ref<engine::SceneObject> button;

  void OpenConsentSettings() { ConsentController::OpenPrivacyOptions(); }

 private:
  void OnCreate() override {
    if (!ConsentController::IsUserInEUA()) button->SetActive(false);
  }
};
