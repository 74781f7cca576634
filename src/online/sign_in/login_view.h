#pragma once

#include "online/sign_in/account_form.h"

/// The sign-in screen. It checks its fields and hears the account events; no request is sent.
class LoginView : public AccountForm {
 public:
  static void Describe(engine::Type<LoginView>& type);

  engine::Ref<engine::Label> errorMessageTxt, recoverPassTxt;
  engine::Ref<engine::Button> loginButton, loginAsGuestButton, loginWithGoogleButton, loginWithAppleButton,
      recoverPassButton;
  /// Says that the mail was sent.
  engine::Ref<engine::SceneObject> passMsg;

  void OnEmailAndPasswordLoginButton();
  void OnLoginWithGoogleButton();
  void OnLoginWithAppleButton() {}
  void OnSentPasswordMail() { CheckEmail(); }
  void OnEndEmailInsert(const std::string& text);

  void OnSignIn();
  void OnSignInCancel() { TryAgain("on_login_canceled"); }
  void OnSignInFailure() { TryAgain("on_login_failed"); }
  void OnRecoveryPass();
  void OnFailed();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAppFocus(bool focused) override;
  engine::Ref<engine::Label> ErrorLabel() const override { return errorMessageTxt; }

  void ListenToAccount();
  void TryAgain(std::string_view key);
};
