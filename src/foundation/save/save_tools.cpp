/*
 * Finds and changes variables for callers that have only a search text, a type or a list of
 * operations. The search and the key listing both walk the collections through AttachedVariables,
 * so a variable attached to no collection does not appear in them. Assimilation looks up each
 * operation's definition by GUID and passes it to ApplyOperation, which stores a new text only if
 * the operation yields one.
 */
#include "foundation/save/save_tools.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/save_manager.h"

namespace Glimmerbark::VeziRivezurev {
namespace {

std::vector<const VariableBase*> AttachedVariables(const std::type_info* type) {
  std::vector<const VariableBase*> variables;
  for (const Collection& collection : SaveManager::Store().Collections.Collections) {
    for (const VariableBase* variable : collection.GetVariables()) {
      // Without a type every attached variable is kept; with one, a variable that has no DataType
      // is left out. The type_info objects are compared by value, since their addresses need not
      // be equal for the same type.
      if (!type || (variable->DataType() && *variable->DataType() == *type)) variables.push_back(variable);
    }
  }
  return variables;
}

// The key must already be in lower case, because only the variable's own names are lowered here.
bool Matches(const VariableBase& variable, const std::string& lowerKey, bool atStart) {
  const auto fits = [atStart](const std::string& name, std::string_view pattern) {
    const std::string lower = engine::ToLower(name);
    return atStart ? lower.starts_with(pattern) : engine::Contains(lower, pattern);
  };
  if (const auto parts = engine::Split(lowerKey, ":"); parts.size() == 2 && !parts[0].empty()) {
    // The collection has to match in full, while atStart governs the name alone: "currencies:co"
    // finds "Currencies:Coins", but "cur:co" does not.
    return engine::ToLower(variable.nameCollection) == parts[0] && fits(variable.nameVariable, parts[1]);
  }
  return fits(variable.nameCollection, lowerKey) || fits(variable.nameVariable, lowerKey);
}

}  // namespace

std::vector<std::string> SaveTools::GetPersistentVariableMatchWith(std::string_view key,
                                                                   bool CoincideOnlyAtStart,
                                                                   const std::type_info* type) {
  const std::string lowerKey = engine::ToLower(key);
  std::vector<std::string> paths;
  for (const VariableBase* variable : AttachedVariables(type)) {
    if (Matches(*variable, lowerKey, CoincideOnlyAtStart)) paths.push_back(variable->FullPath());
  }
  return paths;
}

engine::OrderedMap<std::string, std::string> SaveTools::GetAllVariablesKeys(const std::type_info* type) {
  engine::OrderedMap<std::string, std::string> keys;
  for (const VariableBase* variable : AttachedVariables(type)) {
    keys.try_emplace(variable->FullPath(), variable->IdVariable().ToString());
  }
  return keys;
}

bool SaveTools::JSONAssimilation(std::string_view json) {
  // The whole text is parsed before the first operation runs, so malformed JSON changes no
  // variable.
  return VariablesAssimilation(engine::FromJson<OperationsOnVariables>(json).Variables);
}

bool SaveTools::VariablesAssimilation(const std::vector<OperationOnVariable>& operations) {
  // Operations run in list order, and each result is stored before the next operation is worked
  // out.
  for (const OperationOnVariable& operation : operations) {
    const auto id = engine::Guid::TryParse(operation.idVariable);
    VariableBase* definition = id ? SaveManager::GetPersistentVariableBase(*id) : nullptr;
    if (definition) ApplyOperation(*definition, operation);
  }
  return true;
}

bool SaveTools::ApplyOperation(VariableBase& definition, const OperationOnVariable& operation) {
  // Logged before the change, so the line shows the value that the operation started from.
  engine::Log("{} {} {}", engine::EnumName(operation.operation), engine::EnumName(definition.idType),
              definition.Value());
  const auto result = operation.ResultFor(definition);
  result ? definition.SetValueText(*result) : engine::Log("Invalid operation for variable type");
  return result.has_value();
}

}  // namespace Glimmerbark::VeziRivezurev
