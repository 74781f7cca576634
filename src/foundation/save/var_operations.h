#pragma once

#include "foundation/save/variable_base.h"

namespace Glimmerbark::VeziRivezurev {

enum class VarOperations {
  Reset = -1,
  Assign,
  Negation,
  Addition,
  Subtraction,
  Multiplication,
  Division,
  Modulus,
  Exponentiation,
  /// The root of that degree, despite its name.
  Floor
};

/// One change to a save variable, as cheat codes and push messages carry it.
struct OperationOnVariable {
  static void Describe(engine::Type<OperationOnVariable>& type);

  std::string idVariable;
  std::string value;
  VarOperations operation = VarOperations::Assign;

  engine::Guid guidVariable() const { return engine::Guid::Parse(idVariable); }

  /// The text that `variable` would hold afterwards. None when the operation does not suit the variable, or
  /// would leave it with a text that it cannot read.
  std::optional<std::string> ResultFor(const VariableBase& variable) const;
};

struct OperationsOnVariables {
  static void Describe(engine::Type<OperationsOnVariables>& type);

  std::vector<OperationOnVariable> Variables;
};

}  // namespace Glimmerbark::VeziRivezurev
