/*
 * Tests conditions on save variables. `Evaluate` finds the variables by GUID and hands the left
 * one, with the right side as text, to `Operation`. That compares texts directly for equality, and
 * goes through `Order` for the rest, where a side that can't be read makes the comparison false.
 */
#include "economy/prices/n_var_modifier.h"

#include "engine/core/date_time.h"
#include "foundation/save/save_manager.h"

using engine::DateTime;

namespace {

const VariableBase* VariableWithGuid(const std::string& text) {
  // A text that is no GUID gives null without a lookup, so the caller treats it like an undefined
  // variable.
  const auto id = engine::Guid::TryParse(text);
  return id ? SaveManager::GetPersistentVariableBase(*id) : nullptr;
}

template <class T>
std::partial_ordering Order(const std::optional<T>& left, const std::optional<T>& right) {
  // Unordered makes `<`, `<=`, `>` and `>=` all false, so callers need no check of their own for a
  // missing value.
  return left && right ? std::partial_ordering(*left <=> *right) : std::partial_ordering::unordered;
}

std::partial_ordering Order(const VariableBase& variable, const std::string& text, bool zeroIsNow) {
  // The left variable's type alone decides how both sides are read. As numbers, "10" is greater
  // than "9", which a comparison of texts would deny.
  if (variable.IdType() != Glimmerbark::VeziRivezurev::TypeData::DateTime)
    return Order(engine::TryParseNumber<double>(variable.Value()), engine::TryParseNumber<double>(text));
  return Order<DateTime>(variable.GetValue<DateTime>(),
                         zeroIsNow && text == "0" ? DateTime::Now() : DateTime::TryParse(text));
}

}  // namespace

void NewGenericVarInfo::Describe(engine::Type<NewGenericVarInfo>& type) {
  using Self = NewGenericVarInfo;
  type.Field("variable", &Self::variable)
      .Field("operation", &Self::operation)
      .Field("value", &Self::value)
      .Field("compareVar", &Self::compareVar)
      .Field("variableToCompare", &Self::variableToCompare);
}

bool NewGenericVarInfo::Evaluate() const {
  const VariableBase* left = VariableWithGuid(variable);
  if (!left) return false;
  if (!compareVar) return Operation(*left, value);
  const VariableBase* right = VariableWithGuid(variableToCompare);
  // The right variable takes part through its text, just as a constant does; its own type is not
  // looked at.
  return right && Operation(*left, right->Value());
}

bool NewGenericVarInfo::Operation(const VariableBase& val1, const std::string& val2) const {
  switch (operation) {
    case Comparison::equal:
      // "1" and "1.0" are not equal here, though as numbers they satisfy both `greaterEqual` and
      // `lessEqual`.
      return val1.Value() == val2;
    case Comparison::different:
      return val1.Value() != val2;
    case Comparison::greater:
      return Order(val1, val2, true) > 0;
    case Comparison::less:
      return Order(val1, val2, false) < 0;
    case Comparison::greaterEqual:
      return Order(val1, val2, false) >= 0;
    case Comparison::lessEqual:
      return Order(val1, val2, false) <= 0;
  }
  return false;
}

void NVarModifier::Describe(engine::Type<NVarModifier>& type) {
  type.Field("variables", &NVarModifier::variables);
}

// Stops at the first condition that fails. An empty list holds, so a modifier without conditions
// depends on its time windows alone.
bool NVarModifier::Evaluate() const { return std::ranges::all_of(variables, &NewGenericVarInfo::Evaluate); }

bool NVarModifier::ChangeVariable(int index, const NewGenericVarInfo& info) {
  if (index < 0 || index >= std::ssize(variables)) return false;
  variables[index] = info;
  return true;
}

bool NVarModifier::RemoveVariable(int index) {
  if (index < 0 || index >= std::ssize(variables)) return false;
  // Later conditions move down by one, so indexes held for them no longer fit.
  variables.erase(variables.begin() + index);
  return true;
}
