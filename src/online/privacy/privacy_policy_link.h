#pragma once

#include <string>

#include "engine/host/application.h"
#include "engine/scene/component.h"

/// A button's way to the maker's privacy policy. Its object hides while the settings name no page.
class PrivacyPolicyLink : public engine::Component {
 public:
  static void Describe(engine::Type<PrivacyPolicyLink>& type) {
    type.Operation("Open", &PrivacyPolicyLink::Open);
  }

  static std::string Url() { return engine::Application::GetSettings().Text("privacy.policyUrl"); }

  void Open() { engine::Application::OpenUrl(Url()); }

 private:
  void OnStart() override { GetObject().SetActive(!Url().empty()); }
};
