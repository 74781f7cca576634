#pragma once

#include "online/sign_in/account_form.h"

class AuthViewController;

/// The screen for a new account. It checks its fields and hears the account events; no request is sent.
class RegisterView : public AccountForm {
 public:
  static void Describe(engine::Type<RegisterView>& type);

  engine::Ref<engine::Label> errorMessage;
  engine::Ref<engine::InputField> displayNameField;
  engine::Ref<engine::Button> createAccountButton, backToLoginButton;
  engine::Ref<AuthViewController> authViewController;

  void OnCreateAccountButton();
  void OnCreateFailure();
  void OnCreateCancel();
  void OnFailed();

 private:
  void OnEnable() override;
  engine::Ref<engine::Label> ErrorLabel() const override { return errorMessage; }
};
