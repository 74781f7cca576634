#pragma once

#include <string_view>

#include "online/account/account_view.h"

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine

/// What the sign-in and register screens share: an address, a password and one line for what is wrong.
class AccountForm : public AccountView {
 public:
  static void Describe(engine::Type<AccountForm>& type);

  engine::Ref<engine::InputField> emailField, passwordField;
  /// Holds the buttons of the other providers; hidden while there is no network.
  engine::Ref<engine::SceneObject> rrssButtons;
  bool isInFocus = false;

 protected:
  void OnEnable() override;

  virtual engine::Ref<engine::Label> ErrorLabel() const = 0;

  void ShowError(std::string_view key) const;
  void ClearError() const;
  // Each shows the first fault that it finds.
  bool CheckEmail() const;
  bool CheckEmailAndPassword() const;

  /// Tells of the network once the app has the focus.
  engine::Routine Wait_focus();
};
