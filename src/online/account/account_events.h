#pragma once

#include <string>

#include "engine/core/event.h"

/// What a provider gives as proof that a player has signed in with it.
struct AuthCredential {
  std::string provider;
  std::string token;
};

struct AccountEventArgs {
  int value = 0;
  std::string msg;
  std::string msgLabel;
  AuthCredential credential;
};

/// The part of `FirebaseManager` that the sign-in and cloud-save views listen to.
class AccountEvents {
 public:
  using LoginSuccessEvent = engine::Event<>;

  engine::Event<const AccountEventArgs&> retrieve;
  LoginSuccessEvent OnLoginSuccess, OnLoginError;
  engine::Event<> AuthOnSignInCancel, AuthOnSignInFailure;
  engine::Event<> AuthOnCreateCancel, AuthOnCreateFailure;
  engine::Event<> OnDeleteCancel, OnDeleteFailure;
  engine::Event<> OnMailSent, OnMailSentError, OnFailedMSG;

  void RaiseEventOnLoginSuccess() const { OnLoginSuccess.Invoke(); }
  void RaiseEventOnLoginError() const { OnLoginError.Invoke(); }
  void RaiseAuthOnSignInCancel() const { AuthOnSignInCancel.Invoke(); }
  void RaiseAuthOnSignInFailure() const { AuthOnSignInFailure.Invoke(); }
  void RaiseOnOnFailedMSG() const { OnFailedMSG.Invoke(); }
};
