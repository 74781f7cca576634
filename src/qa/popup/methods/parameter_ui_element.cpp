/*
 * Takes one argument by toggle if its type is Boolean, by text field otherwise, and turns the
 * entry into a CheatValue. The table kInputs gives each typed kind its content type, start text
 * and placeholder. Initialize, GetObjectValue and ResetValues look the type up there, so a type
 * that is neither Boolean nor in the table yields no value.
 */
#include "qa/popup/methods/parameter_ui_element.h"

#include "engine/core/format.h"
#include "engine/core/format_error.h"

namespace {

using engine::ContentType;

struct TypedInput {
  std::string_view type;
  ContentType content;
  const char* startText;
  const char* placeholder;
};

constexpr TypedInput kInputs[] = {{"Int32", ContentType::IntegerNumber, "0", "int"},
                                  {"Double", ContentType::DecimalNumber, "0", "double"},
                                  {"Single", ContentType::DecimalNumber, "0", "float"},
                                  {"String", ContentType::Standard, "", "string"},
                                  {"DateTime", ContentType::Standard, "", "yyyy-MM-dd HH:mm"}};

// Null for a type outside the table, Boolean included.
const TypedInput* InputFor(std::string_view type) {
  const auto found = std::ranges::find(kInputs, type, &TypedInput::type);
  return found == std::end(kInputs) ? nullptr : found;
}

}  // namespace

void ParameterUIElement::Describe(engine::Type<ParameterUIElement>& described) {
  described.Field("title", &ParameterUIElement::title)
      .Field("noBoolParameter", &ParameterUIElement::noBoolParameter)
      .Field("boolParameter", &ParameterUIElement::boolParameter);
}

void ParameterUIElement::Initialize(const std::string& shortType, const std::string& name) {
  // Set first, because IsBoolean, InputFor and ResetValues below depend on it.
  type = shortType;
  title->text = name;
  PageControls::Show(noBoolParameter, !IsBoolean());
  PageControls::Show(boolParameter, IsBoolean());
  if (const TypedInput* input = InputFor(type)) {
    noBoolParameter->contentType = input->content;
    noBoolParameter->placeholder->text = input->placeholder;
  }
  ResetValues();
}

std::optional<CheatValue> ParameterUIElement::GetObjectValue() const {
  if (!IsBoolean() && !InputFor(type)) return std::nullopt;
  // The parser is given the full type name, so "Int32" goes in as "System.Int32".
  auto value = ParseCheatValue("System." + type, GetStringValue());
  if (!value)
    throw engine::FormatError(fmt::format("\"{}\" is no {} for {}", GetStringValue(), type, title->text));
  return value;
}

std::string ParameterUIElement::GetStringValue() const {
  // The toggle is turned into text so that both kinds of control go through the same parser.
  return IsBoolean() ? engine::ToText(boolParameter->IsOn()) : noBoolParameter->Text();
}

void ParameterUIElement::ResetValues() {
  boolParameter->SetIsOn(false);
  if (const TypedInput* input = InputFor(type)) noBoolParameter->SetText(input->startText);
}
