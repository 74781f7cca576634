#include "online/sign_in/account_form.h"

#include "engine/text/label.h"
#include "engine/ui/controls/input_field.h"
#include "online/account/cloud_utils.h"
#include "shell/localization/localization.h"

void AccountForm::Describe(engine::Type<AccountForm>& type) {
  type.Field("emailField", &AccountForm::emailField)
      .Field("passwordField", &AccountForm::passwordField)
      .Field("rrssButtons", &AccountForm::rrssButtons);
}

void AccountForm::OnEnable() {
  ClearError();
  emailField->SetText("");
  passwordField->SetText("");
  isInFocus = true;
  StartRoutine(Wait_focus());
}

void AccountForm::ShowError(std::string_view key) const {
  ErrorLabel()->text = Lexiwell::Localization::Get(key);
}

void AccountForm::ClearError() const { ErrorLabel()->text.clear(); }

bool AccountForm::CheckEmail() const {
  if (CloudUtils::IsValidEmail(emailField->Text())) return true;
  ShowError(emailField->Text().empty() ? "on_create_account_mail_empty" : "on_create_account_invalid_mail");
  return false;
}

bool AccountForm::CheckEmailAndPassword() const {
  if (!CheckEmail()) return false;
  if (passwordField->Text().empty()) ShowError("on_create_account_empty_pass");
  return !passwordField->Text().empty();
}

engine::Routine AccountForm::Wait_focus() {
  while (!isInFocus) co_await engine::NextFrame{};
  const bool online = CloudUtils::InternetAvailable();
  online ? ClearError() : ShowError("internet_connection_error");
  rrssButtons->SetActive(online);
}
