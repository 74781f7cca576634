#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

/// Shows one of the three account screens at a time.
class AuthViewController : public engine::Component {
 public:
  static void Describe(engine::Type<AuthViewController>& type);

  engine::Ref<engine::SceneObject> signInView, registerView, cloudDataView;
  engine::Ref<engine::Button> showLoginUIButton;

  void CheckLogged();
  void SwitchToSignUpScreen() { SwitchTo(registerView); }
  void SwitchToSignInScreen() { SwitchTo(signInView); }
  void SwitchToCloudDataView() { SwitchTo(cloudDataView); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SwitchTo(engine::Ref<engine::SceneObject> shown);
};
