/*
 * Works out the text that a save variable would hold after an operation, and leaves the storing to
 * the caller. `ResultFor` picks the path: reset and assignment hand back a text, while negation
 * and arithmetic parse the texts, calculate in `double` and write the number in the variable's own
 * type. A step that cannot go on gives none, which passes straight up to the caller.
 */
#include "foundation/save/var_operations.h"

#include <cmath>

#include "engine/core/rounding.h"

namespace Glimmerbark::VeziRivezurev {
namespace {

// `Floor` raises to 1 / v, so 27 with 3 gives about 3.
double Compute(VarOperations operation, double x, double v) {
  switch (operation) {
    case VarOperations::Addition:
      return x + v;
    case VarOperations::Subtraction:
      return x - v;
    case VarOperations::Multiplication:
      return x * v;
    case VarOperations::Division:
      return x / v;
    case VarOperations::Modulus:
      return std::fmod(x, v);
    case VarOperations::Exponentiation:
      return std::pow(x, v);
    case VarOperations::Floor:
      return std::pow(x, 1 / v);
    default:
      return x;
  }
}

// An infinite or NaN result, such as from a division by zero, has no `Int` text but is still
// written for the two floating types.
std::optional<std::string> NumberText(double number, TypeData code) {
  if (code == TypeData::Double) return WriteValueText(number);
  if (code == TypeData::Float) return WriteValueText(static_cast<float>(number));
  if (code == TypeData::Int && std::isfinite(number)) return WriteValueText(engine::SaturatingCast(number));
  return std::nullopt;
}

std::optional<std::string> Negated(const VariableBase& variable) {
  if (variable.idType == TypeData::Bool) {
    const auto flag = engine::TryParseBool(variable.Value());
    return flag ? std::optional(WriteValueText(!*flag)) : std::nullopt;
  }
  const auto x = engine::TryParseNumber<double>(variable.Value());
  // Subtracting from 0 keeps a zero positive, where a plain minus sign would turn it into -0.
  return x ? NumberText(0 - *x, variable.idType) : std::nullopt;
}

}  // namespace

void OperationOnVariable::Describe(engine::Type<OperationOnVariable>& type) {
  type.Field("idVariable", &OperationOnVariable::idVariable)
      .Field("value", &OperationOnVariable::value)
      .Field("operation", &OperationOnVariable::operation);
}

void OperationsOnVariables::Describe(engine::Type<OperationsOnVariables>& type) {
  type.Field("Variables", &OperationsOnVariables::Variables);
}

std::optional<std::string> OperationOnVariable::ResultFor(const VariableBase& variable) const {
  if (operation == VarOperations::Reset) return variable.defaultValue;
  if (operation == VarOperations::Assign) {
    return PersistentTypeData::IsReadable(value, variable.idType) ? std::optional(value) : std::nullopt;
  }
  if (operation == VarOperations::Negation) return Negated(variable);
  const auto x = engine::TryParseNumber<double>(variable.Value());
  const auto v = engine::TryParseNumber<double>(value);
  // The named operations below `Addition` have returned by now, so the comparison catches only
  // numbers below the enum's range.
  if (operation < VarOperations::Addition || !x || !v) return std::nullopt;
  return NumberText(Compute(operation, *x, *v), variable.idType);
}

}  // namespace Glimmerbark::VeziRivezurev
