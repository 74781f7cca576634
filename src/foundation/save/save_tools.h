#pragma once

#include "engine/core/ordered_map.h"
#include "foundation/save/var_operations.h"

namespace Glimmerbark::VeziRivezurev {

/// The part of `SaveManager` for cheats and tools, which do not know the variables in advance. A `type` keeps
/// only the variables with that `DataType`.
class SaveTools {
 public:
  using OperationOnVariable = VeziRivezurev::OperationOnVariable;
  using OperationsOnVariables = VeziRivezurev::OperationsOnVariables;

  /// The paths whose collection or variable name matches `key`, in any letter case. A key "Collection:part"
  /// searches the variable names of just that collection.
  static std::vector<std::string> GetPersistentVariableMatchWith(std::string_view key,
                                                                 bool CoincideOnlyAtStart,
                                                                 const std::type_info* type = nullptr);
  /// From each "Collection:Name" to its GUID text.
  static engine::OrderedMap<std::string, std::string> GetAllVariablesKeys(
      const std::type_info* type = nullptr);

  // Both skip an operation that fails or names no variable, and give true. Malformed JSON throws `JsonError`.
  static bool JSONAssimilation(std::string_view json);
  static bool VariablesAssimilation(const std::vector<OperationOnVariable>& operations);
  /// False, with nothing stored, when the operation does not suit the variable.
  static bool ApplyOperation(VariableBase& definition, const OperationOnVariable& operation);
};

}  // namespace Glimmerbark::VeziRivezurev
