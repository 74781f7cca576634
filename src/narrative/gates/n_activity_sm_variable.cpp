/*
 * Tests conditions on save variables by way of their text. `Validate` finds the variable by its
 * GUID, takes the other side from a constant or a second variable, checks that the type allows the
 * operator, parses both texts as that type and compares them. `AllHold` and `AnyHolds` run it over
 * lists. Other helpers give the operators and default texts that go with a type.
 */
#include "narrative/gates/n_activity_sm_variable.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/save/save_manager.h"

using engine::DateTime;
using Glimmerbark::VeziRivezurev::TypeData;

namespace {

constexpr std::string_view kDayPattern = "dd/MM/yyyy";

// The day-first patterns come before the general parser, so 03/04/2025 is settled as 3 April.
std::optional<DateTime> ParseDate(std::string_view text) {
  if (const auto date = DateTime::TryParseExact(text, "dd/MM/yyyy HH:mm:ss")) return date;
  if (const auto date = DateTime::TryParseExact(text, kDayPattern)) return date;
  return DateTime::TryParse(text);
}

std::optional<Flowkit::Value> Parse(const std::string& text, TypeData type) {
  switch (type) {
    case TypeData::Int:
      return engine::TryParseNumber<int>(text);
    case TypeData::Float:
      return engine::TryParseNumber<float>(text);
    case TypeData::Bool:
      return engine::TryParseBool(text);
    case TypeData::String:
      // Any text is a valid string, so this case can't fail, even when the text is empty.
      return text;
    case TypeData::DateTime:
      return ParseDate(text);
    default:
      // A type without a case above can't satisfy a condition.
      return std::nullopt;
  }
}

}  // namespace

void NActivitySMVariable::Describe(engine::Type<NActivitySMVariable>& type) {
  using Self = NActivitySMVariable;
  type.Field("variableGUID", &Self::variableGUID)
      .Field("compareOperator", &Self::compareOperator)
      .Field("comparisonMode", &Self::comparisonMode)
      .Field("comparedVariableGUID", &Self::comparedVariableGUID)
      .Field("comparedValue", &Self::comparedValue);
}

bool NActivitySMVariable::AllHold(const List& required) {
  // An empty list holds, since there is nothing in it to fail.
  return std::ranges::all_of(required, &NActivitySMVariable::Validate);
}

bool NActivitySMVariable::AnyHolds(const List& optional) {
  return optional.empty() || std::ranges::any_of(optional, &NActivitySMVariable::Validate);
}

std::vector<VariableCompareOperator> NActivitySMVariable::GetOperatorsByType(TypeData type) {
  if (type == TypeData::String || type == TypeData::Bool) return {Equals, NotEquals};
  // Other types get no operators, `Double` among them, which makes `Validate` false for them.
  if (type != TypeData::Int && type != TypeData::Float && type != TypeData::DateTime) return {};
  return {AllCompareOperators.begin(), AllCompareOperators.end()};
}

std::string NActivitySMVariable::GetDefaultValueByType(TypeData type) {
  if (type == TypeData::Int || type == TypeData::Float || type == TypeData::Double) return "0";
  // Written in a pattern that `ParseDate` tries, so the default can be read back.
  if (type == TypeData::DateTime) return DateToString(DateTime::MinValue());
  return type == TypeData::Bool ? "False" : "";
}

std::string NActivitySMVariable::DateToString(DateTime date) {
  // Leaves out the time of day. The invariant culture keeps the text independent of the player's
  // regional settings.
  return date.ToString(kDayPattern, engine::Culture::Invariant());
}

VariableBase* NActivitySMVariable::GetSaveManagerVariable(std::string_view guid, TypeData* type) {
  const auto id = engine::Guid::TryParse(guid);
  // Text that is not a GUID is treated like an unknown variable; a path is not accepted here.
  VariableBase* variable = id ? SaveManager::GetPersistentVariableBase(*id) : nullptr;
  if (type) *type = variable ? variable->IdType() : TypeData::Null;
  return variable;
}

bool NActivitySMVariable::Validate() const {
  TypeData type;
  const VariableBase* variable = GetSaveManagerVariable(&type);
  const auto compared = variable ? ComparedText(type) : std::nullopt;
  // Checked before any parsing, so `LessThan` on a Bool is false whatever the values are.
  if (!compared || std::ranges::count(GetOperatorsByType(type), compareOperator) == 0) return false;
  // Both sides are parsed by the type of the first variable. For an Int, 10 is greater than 9,
  // although as text "10" would sort before "9".
  const auto left = Parse(variable->Value(), type);
  const auto right = Parse(*compared, type);
  return left && right && Flowkit::Compare(*left, compareOperator, *right);
}

std::optional<std::string> NActivitySMVariable::ComparedText(TypeData type) const {
  // A constant is passed on unchecked; text that doesn't fit the type fails later, when `Validate`
  // parses it.
  if (comparisonMode == NActivitySMVariableComparisonMode::Constant) return comparedValue;
  TypeData otherType;
  const VariableBase* other = GetSaveManagerVariable(comparedVariableGUID, &otherType);
  // The types must be the same, so an Int is not compared with a Float. A missing second variable
  // has the type `Null` and ends in the error below.
  if (other && otherType == type) return other->Value();
  engine::LogError("Cannot compare {0} type with {1} type.", engine::EnumName(type),
                   engine::EnumName(otherType));
  return std::nullopt;
}
