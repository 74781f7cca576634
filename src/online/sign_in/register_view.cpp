#include "online/sign_in/register_view.h"

#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "online/firebase/firebase_manager.h"
#include "online/sign_in/auth_view_controller.h"

void RegisterView::Describe(engine::Type<RegisterView>& type) {
  type.Base<AccountForm>()
      .Field("errorMessage", &RegisterView::errorMessage)
      .Field("displayNameField", &RegisterView::displayNameField)
      .Field("createAccountButton", &RegisterView::createAccountButton)
      .Field("backToLoginButton", &RegisterView::backToLoginButton)
      .Field("authViewController", &RegisterView::authViewController);
}

void RegisterView::OnEnable() {
  AccountForm::OnEnable();
  createAccountButton->interactable = true;
  WhileEnabled(createAccountButton, createAccountButton->onClick,
               {this, &RegisterView::OnCreateAccountButton});
  WhileEnabled(backToLoginButton, backToLoginButton->onClick,
               {this, [this] { authViewController->SwitchToSignInScreen(); }});
  const auto account = FirebaseManager::Instance();
  WhileEnabled(account, account->AuthOnCreateFailure, {this, &RegisterView::OnCreateFailure});
  WhileEnabled(account, account->AuthOnCreateCancel, {this, &RegisterView::OnCreateCancel});
  WhileEnabled(account, account->OnFailedMSG, {this, &RegisterView::OnFailed});
}

void RegisterView::OnCreateAccountButton() {
  ClearError();
  if (displayNameField->Text().empty()) return ShowError("on_create_account_empty_name");
  if (CheckEmailAndPassword()) createAccountButton->interactable = false;
}

void RegisterView::OnCreateFailure() {
  ShowError("on_create_failure");
  OnFailed();
}

void RegisterView::OnCreateCancel() {
  ShowError("on_create_cancel");
  OnFailed();
}

void RegisterView::OnFailed() { createAccountButton->interactable = true; }
