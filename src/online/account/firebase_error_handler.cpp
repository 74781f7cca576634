#include "online/account/firebase_error_handler.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "online/firebase/firebase_manager.h"
#include "shell/localization/localization.h"

namespace {

using enum AuthError;

struct KnownError {
  AuthError error;
  std::string_view name;
  /// The key of its message, or else the message as it stands.
  std::string_view key, text;
};

constexpr KnownError kKnownErrors[] = {
    {Failure, "Failure", "on_login_failed"},
    {AccountExistsWithDifferentCredentials, "AccountExistsWithDifferentCredentials", "",
     "PENDING LOCALIZATION: Ya existe la cuenta con credenciales diferentes"},
    {EmailAlreadyInUse, "EmailAlreadyInUse", "on_email_in_use"},
    {RequiresRecentLogin, "RequiresRecentLogin", "",
     "PENDING LOCALIZATION: Esta operación es muy sensible, es necesario relogear"},
    {InvalidEmail, "InvalidEmail", "on_create_account_invalid_mail"},
    {WrongPassword, "WrongPassword", "on_wrong_password"},
    {UserNotFound, "UserNotFound", "on_account_dont_exist"},
    {ProviderAlreadyLinked, "ProviderAlreadyLinked", "",
     "PENDING LOCALIZATION: La cuenta ingresada ya ha sido linkeada a otra cuenta"},
    {WeakPassword, "WeakPassword", "on_weak_password"},
    {MissingEmail, "MissingEmail", "on_create_account_mail_empty"},
    {MissingPassword, "MissingPassword", "on_create_account_empty_pass"},
    {Cancelled, "Cancelled", "on_login_canceled"},
};

std::optional<std::string> MessageFor(AuthError error) {
  const auto known = std::ranges::find(kKnownErrors, error, &KnownError::error);
  if (known == std::end(kKnownErrors)) return std::nullopt;
  return known->key.empty() ? std::string(known->text) : Lexiwell::Localization::Get(known->key);
}

}  // namespace

std::vector<engine::EnumMember<AuthError>> ListMembers(AuthError) {
  std::vector<engine::EnumMember<AuthError>> members;
  for (const KnownError& known : kKnownErrors) members.push_back({known.error, known.name});
  return members;
}

void FirebaseErrorHandler::HandleServerCommunicationErrors(const AuthTask& task,
                                                           const std::string& methodName,
                                                           const std::string& msg) const {
  using enum AuthTask::Status;
  if (task.status == Canceled || task.status == Faulted) return ReportFailure(task, methodName, msg);
  if (task.status == Completed) {
    engine::Log(" --- task.IsCompleted ---");
    OnSecondLogin.Invoke();
  }
  engine::Log(methodName + " will continue in AuthStateChanged()");
}

void FirebaseErrorHandler::ReportFailure(const AuthTask& task, const std::string& methodName,
                                         const std::string& msg) const {
  std::vector<std::string> texts;
  for (const auto& [text, code] : task.errors) {
    texts.push_back(text);
    if (!code) continue;
    FirebaseErrorMSG(*code, msg);
    engine::LogError("AuthError.{0}: ", engine::EnumName(*code));
  }
  if (task.status == AuthTask::Status::Canceled) {
    engine::LogWarning(methodName + " was canceled.");
    FirebaseManager::Instance()->RaiseAuthOnSignInCancel();
  } else {
    engine::LogWarning(methodName + " encountered an error: " + engine::Join(texts, "; "));
    FirebaseManager::Instance()->RaiseAuthOnSignInFailure();
  }
}

void FirebaseErrorHandler::FirebaseErrorMSG(AuthError error, const std::string& msg) const {
  const std::string name = engine::EnumName(error);
  engine::LogError(name);
  const auto message = MessageFor(error);
  if (!message) FirebaseManager::SendEvents("CloudException", {{"Exception", name}});
  *errorMessage = message.value_or(msg);
  OnDeleteError.Invoke(name);
  FirebaseManager::Instance()->RaiseOnOnFailedMSG();
}
