#include "online/sign_in/auth_view_controller.h"

#include "engine/ui/controls/button.h"
#include "online/account/cloud_utils.h"

void AuthViewController::Describe(engine::Type<AuthViewController>& type) {
  type.Field("signInView", &AuthViewController::signInView)
      .Field("registerView", &AuthViewController::registerView)
      .Field("cloudDataView", &AuthViewController::cloudDataView)
      .Field("showLoginUIButton", &AuthViewController::showLoginUIButton)
      .Operation("SwitchToSignUpScreen", &AuthViewController::SwitchToSignUpScreen)
      .Operation("SwitchToSignInScreen", &AuthViewController::SwitchToSignInScreen)
      .Operation("SwitchToCloudDataView", &AuthViewController::SwitchToCloudDataView);
}

void AuthViewController::OnEnable() {
  showLoginUIButton->onClick.Add(this, &AuthViewController::CheckLogged);
}

void AuthViewController::OnDisable() {
  if (showLoginUIButton) showLoginUIButton->onClick.RemoveAllOf(this);
}

void AuthViewController::CheckLogged() {
  CloudUtils::IsUserAlreadyLogged() ? SwitchToCloudDataView() : SwitchToSignUpScreen();
}

void AuthViewController::SwitchTo(engine::Ref<engine::SceneObject> shown) {
  for (const auto view : {signInView, registerView, cloudDataView}) {
    if (view != shown) view->SetActive(false);
  }
  shown->SetActive(true);
}
