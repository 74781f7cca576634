#pragma once

#include "engine/scene/component.h"

namespace engine {
class InputField;
}
namespace NetPromo {
struct Reward;
}

/// The answer to a riddle in a game. Only `secret` is read.
struct SecretPassword {
  static void Describe(engine::Type<SecretPassword>& type);

  std::string secret;
  int roomID = 0;
  int secretID = 0;
  std::vector<int> itemIDs;
  std::string answer;
};

/// The older promo-code field. It shows the server's reply, and grants nothing.
class GlimNetInputField : public engine::Component {
 public:
  static void Describe(engine::Type<GlimNetInputField>& type);

  std::vector<SecretPassword> secretKeys;

  /// The button's action.
  void CallPromoCode();
  bool IsGameSecret() const;
  /// Whether the text is one of the blocked codes in the settings. Case counts.
  bool IsCheat() const;

  void OnRewardSuccess(const NetPromo::Reward& reward);
  void OnRewardFailed(const std::string& data);

 private:
  void OnCreate() override;
  void OnEnable() override;

  engine::Ref<engine::InputField> inputField_;
};
