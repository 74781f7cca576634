#include "online/sign_in/login_view.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "online/cloud/google/google_authentication_manager.h"
#include "online/firebase/firebase_manager.h"
#include "shell/localization/labels/localized_text.h"

void LoginView::Describe(engine::Type<LoginView>& type) {
  type.Base<AccountForm>()
      .Field("errorMessageTxt", &LoginView::errorMessageTxt)
      .Field("recoverPassTxt", &LoginView::recoverPassTxt)
      .Field("loginButton", &LoginView::loginButton)
      .Field("loginAsGuestButton", &LoginView::loginAsGuestButton)
      .Field("loginWithGoogleButton", &LoginView::loginWithGoogleButton)
      .Field("loginWithAppleButton", &LoginView::loginWithAppleButton)
      .Field("recoverPassButton", &LoginView::recoverPassButton)
      .Field("passMsg", &LoginView::passMsg);
}

void LoginView::OnCreate() {
  loginWithAppleButton->GetObject().SetActive(engine::Application::GetPlatform() == engine::Platform::IOS);
}

void LoginView::OnEnable() {
  AccountForm::OnEnable();
  WhileEnabled(emailField, emailField->onEndEdit, {this, &LoginView::OnEndEmailInsert});
  WhileEnabled(loginButton, loginButton->onClick, {this, &LoginView::OnEmailAndPasswordLoginButton});
  WhileEnabled(loginWithGoogleButton, loginWithGoogleButton->onClick,
               {this, &LoginView::OnLoginWithGoogleButton});
  WhileEnabled(loginWithAppleButton, loginWithAppleButton->onClick,
               {this, &LoginView::OnLoginWithAppleButton});
  WhileEnabled(recoverPassButton, recoverPassButton->onClick, {this, &LoginView::OnSentPasswordMail});
  ListenToAccount();
}

void LoginView::ListenToAccount() {
  const auto account = FirebaseManager::Instance();
  WhileEnabled(account, account->OnLoginSuccess, {this, &LoginView::OnSignIn});
  WhileEnabled(account, account->AuthOnSignInCancel, {this, &LoginView::OnSignInCancel});
  WhileEnabled(account, account->AuthOnSignInFailure, {this, &LoginView::OnSignInFailure});
  WhileEnabled(account, account->OnMailSent, {this, &LoginView::OnRecoveryPass});
  WhileEnabled(account, account->OnFailedMSG, {this, &LoginView::OnFailed});
}

void LoginView::OnDisable() {
  AccountForm::OnDisable();
  if (loginButton) loginButton->SetEnabled(true);
}

void LoginView::OnAppFocus(bool focused) {
  isInFocus = focused;
  if (!focused) StartRoutine(Wait_focus());
}

void LoginView::OnEmailAndPasswordLoginButton() {
  ClearError();
  if (CheckEmailAndPassword()) loginButton->interactable = false;
}

void LoginView::OnLoginWithGoogleButton() {
  ClearError();
  GlimAuthenticationManager::Instance()->GoogleAuthenticationManager->SignInWithGoogle(
      errorMessageTxt->text, {this, [this] { loginWithGoogleButton->interactable = true; }});
}

void LoginView::OnEndEmailInsert(const std::string& text) {
  if (text.empty()) return;
  recoverPassButton->onClick.RemoveAllOf(this);
  recoverPassButton->onClick.Add(this, &LoginView::OnSentPasswordMail);
}

void LoginView::OnSignIn() {
  engine::LogError("Sign In");
  loginButton->interactable = true;
}

void LoginView::TryAgain(std::string_view key) {
  ShowError(key);
  loginAsGuestButton->interactable = loginButton->interactable = true;
}

void LoginView::OnRecoveryPass() {
  passMsg->SetActive(true);
  recoverPassButton->onClick.RemoveAllOf(this);
  recoverPassTxt->GetComponent<Lexiwell::LocalizedText>()->SetKey("on_recovery_pass");
  ClearError();
}

void LoginView::OnFailed() { loginButton->interactable = true; }
