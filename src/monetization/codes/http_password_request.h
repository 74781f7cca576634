#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class InputField;
class WebRequest;
}  // namespace engine

namespace Glimmerbark::Http {
struct RewardResponse;
}

/// The redeem field and its requests. A code goes to the rewards server, and then, unless that has bundles
/// for it, to the QA server as a cheat. Nothing is sent without an `HttpRequestCore`.
class HttpPasswordRequest : public engine::Component {
 public:
  using RewardResponse = Glimmerbark::Http::RewardResponse;
  /// The reply, and the code that it answers.
  using SuccessCheatEvent = engine::Event<const RewardResponse&, const std::string&>;
  /// Always raised with null.
  using FailCheatEvent = engine::Event<const RewardResponse*>;

  static void Describe(engine::Type<HttpPasswordRequest>& type);

  static inline SuccessCheatEvent OnSuccessCheat;
  static inline FailCheatEvent OnFailCheat;

  static std::string RewardsURL();

  /// Takes what was typed: a code, and after white space any parameters between commas.
  static void RedeemCheat(const std::string& code);
  /// Asks the rewards server.
  static void CallSafeCodeCheat(const std::string& cheat, const std::string& parameters);
  /// Asks the QA server, and applies the bundle that it answers with.
  static void CallGlimCheat(const std::string& cheat, const std::string& parameters);

  // The handlers of those two replies.
  static void OnSuccess(const engine::WebRequest& request, const std::string& cheat,
                        const std::string& parameters);
  static void OnSuccessNew(const engine::WebRequest& request, const std::string& cheat);

  std::string inputText() const;
  void SetInputText(const std::string& text);
  void OnButtonClick();

 protected:
  struct TypedCode {
    std::string code;
    std::string parameters;
  };

  /// A text that does not begin with a code and white space is all code.
  static TypedCode SplitCode(std::string_view text);

  void OnCreate() override;

  engine::Ref<engine::Button> acceptButton_;

 private:
  // Either may be set; the first is the one that is read.
  engine::Ref<engine::InputField> inputField_;
  engine::Ref<engine::InputField> inputFieldUI_;
};
