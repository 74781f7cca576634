#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/per_world.h"

/// The authentication service's error codes that have a message. Any other goes by its number.
enum class AuthError {
  Failure = 1,
  AccountExistsWithDifferentCredentials = 6,
  EmailAlreadyInUse = 8,
  RequiresRecentLogin = 9,
  InvalidEmail = 11,
  WrongPassword = 12,
  UserNotFound = 14,
  ProviderAlreadyLinked = 15,
  WeakPassword = 23,
  MissingEmail = 37,
  MissingPassword = 38,
  Cancelled = 58,
};

std::vector<engine::EnumMember<AuthError>> ListMembers(AuthError);

/// How far a request to the authentication service has come.
struct AuthTask {
  enum class Status { Running, Completed, Canceled, Faulted };

  struct Error {
    std::string text;
    /// None for an error that is not the service's own.
    std::optional<AuthError> code;
  };

  Status status = Status::Running;
  std::vector<Error> errors;
  /// Of the user whom it signed in, if it was that kind of request.
  std::optional<std::string> uid;
};

/// Turns the outcome of a sign-in request into a message and the account events of `FirebaseManager`.
class FirebaseErrorHandler {
 public:
  static inline engine::Event<> OnSecondLogin;
  /// Gives the error's name.
  static inline engine::Event<const std::string&> OnDeleteError;
  /// For the player, about the last error of this world.
  static inline engine::PerWorld<std::string> errorMessage;

  // `msg` is the message for an error that has none of its own.
  void HandleServerCommunicationErrors(const AuthTask& task, const std::string& methodName,
                                       const std::string& msg) const;
  void FirebaseErrorMSG(AuthError error, const std::string& msg) const;

 private:
  void ReportFailure(const AuthTask& task, const std::string& methodName, const std::string& msg) const;
};
