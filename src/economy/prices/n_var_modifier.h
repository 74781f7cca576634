#pragma once

#include <string>
#include <vector>

#include "engine/core/guid.h"
#include "engine/types/type.h"

namespace Glimmerbark::VeziRivezurev {
class VariableBase;
}

/// Compares a save variable with a constant or with another. It is false when either is not defined.
class NewGenericVarInfo {
 public:
  enum class Comparison { greater, less, equal, greaterEqual, lessEqual, different };

  static void Describe(engine::Type<NewGenericVarInfo>& type);

  NewGenericVarInfo() = default;
  NewGenericVarInfo(const engine::Guid& id, Comparison comparison, std::string constant)
      : variable(id.ToString()), operation(comparison), value(std::move(constant)) {}
  NewGenericVarInfo(const engine::Guid& id, Comparison comparison, const engine::Guid& otherId)
      : variable(id.ToString()),
        operation(comparison),
        compareVar(true),
        variableToCompare(otherId.ToString()) {}

  /// A GUID, as `variableToCompare` is.
  std::string variable;
  Comparison operation = Comparison::equal;
  std::string value = "0";
  bool compareVar = false;
  std::string variableToCompare;

  bool Evaluate() const;
  /// `equal` and `different` compare the texts. The others compare dates or numbers, and are false for a text
  /// that is none; to `greater`, the date "0" is the device's time.
  bool Operation(const Glimmerbark::VeziRivezurev::VariableBase& val1, const std::string& val2) const;
};

/// Holds while all of its comparisons do.
class NVarModifier {
 public:
  using Comparison = NewGenericVarInfo::Comparison;

  static void Describe(engine::Type<NVarModifier>& type);

  std::vector<NewGenericVarInfo> variables;

  bool Evaluate() const;

  // In both, `other` is a constant's text or another variable's GUID.
  template <class Other>
  void AddVariable(const engine::Guid& id, Comparison comparison, const Other& other) {
    variables.emplace_back(id, comparison, other);
  }
  template <class Other>
  bool ChangeValues(int index, const engine::Guid& id, Comparison comparison, const Other& other) {
    return ChangeVariable(index, {id, comparison, other});
  }

  // These change nothing for an index that there is not, and give false.
  bool ChangeVariable(int index, const NewGenericVarInfo& info);
  bool RemoveVariable(int index);
};
