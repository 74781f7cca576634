#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/types/type.h"
#include "flowkit/variables/value.h"
#include "foundation/save/persistent_type_data.h"

namespace Glimmerbark::VeziRivezurev {
class VariableBase;
}

using VariableCompareOperator = Flowkit::CompareOperator;
enum class NActivitySMVariableComparisonMode { Constant, Variable };

/// A condition on a save variable.
struct NActivitySMVariable {
  using List = std::vector<NActivitySMVariable>;
  using TypeData = Glimmerbark::VeziRivezurev::TypeData;
  using VariableBase = Glimmerbark::VeziRivezurev::VariableBase;
  using enum Flowkit::CompareOperator;

  static constexpr std::array AllCompareOperators{Equals,      NotEquals,        LessThan,
                                                  GreaterThan, LessThanOrEquals, GreaterThanOrEquals};

  static void Describe(engine::Type<NActivitySMVariable>& type);

  static bool AllHold(const List& required);
  /// Also true when there are none.
  static bool AnyHolds(const List& optional);

  static std::vector<VariableCompareOperator> GetOperatorsByType(TypeData type);
  static std::string GetDefaultValueByType(TypeData type);
  static std::string DateToString(engine::DateTime date);

  // Null when there is no such variable, and then the type is `Null`.
  static VariableBase* GetSaveManagerVariable(std::string_view guid, TypeData* type = nullptr);
  VariableBase* GetSaveManagerVariable(TypeData* type = nullptr) const {
    return GetSaveManagerVariable(variableGUID, type);
  }

  std::string variableGUID;
  VariableCompareOperator compareOperator = Equals;
  NActivitySMVariableComparisonMode comparisonMode = NActivitySMVariableComparisonMode::Constant;
  std::string comparedVariableGUID;
  /// A date may be written day first.
  std::string comparedValue;

  /// False also for a missing variable, a text that does not parse, and an operator that the type lacks.
  bool Validate() const;

 private:
  std::optional<std::string> ComparedText(TypeData type) const;
};
