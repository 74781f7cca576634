#pragma once

#include "qa/cheats/cheat_value.h"
#include "qa/popup/page_controls.h"

/// The field for one argument of a cheat method. A date is typed as a text.
class ParameterUIElement : public engine::Component {
 public:
  static void Describe(engine::Type<ParameterUIElement>& described);

  engine::Ref<engine::Label> title;
  engine::Ref<engine::InputField> noBoolParameter;
  engine::Ref<engine::Toggle> boolParameter;

  /// Takes the type's short name: "Int32".
  void Initialize(const std::string& shortType, const std::string& name);
  /// None for an unknown type. Throws `FormatError` for a text that is no value of its type.
  std::optional<CheatValue> GetObjectValue() const;
  std::string GetStringValue() const;
  void ResetValues();

 private:
  bool IsBoolean() const { return type == "Boolean"; }

  std::string type;
};
