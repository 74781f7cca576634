/*
 * Answers a flowchart's questions about saved variables by looking each one up afresh in
 * `SaveManager`, so the link keeps no state of its own. A lookup that finds nothing gives an empty
 * result, or no effect in the case of a write.
 */
#include "narrative/dialogue/variables/save_manager_link.h"

#include "foundation/save/save_manager.h"

using Flowkit::Value;

namespace {

/// By its GUID, however that is written, or by its path.
VariableBase* Find(const std::string& id) {
  // Text that parses as a GUID is not tried as a path as well.
  const auto guid = engine::Guid::TryParse(id);
  return guid ? SaveManager::GetPersistentVariableBase(*guid) : SaveManager::GetPersistentVariableBase(id);
}

}  // namespace

std::optional<std::string> SaveManagerLink::PathOf(const std::string& id) const {
  const VariableBase* saved = Find(id);
  return saved ? std::optional(saved->FullPath()) : std::nullopt;
}

std::optional<std::string> SaveManagerLink::IdOf(const std::string& path) const {
  const VariableBase* saved = Find(path);
  return saved ? std::optional(saved->StringIdVariable()) : std::nullopt;
}

std::optional<Value> SaveManagerLink::Read(const std::string& id, const Value& model) const {
  const VariableBase* saved = Find(id);
  if (!saved) return std::nullopt;
  // The type that `model` holds picks `T`, and its value is ignored: a model with the int 5 reads
  // the variable as an int.
  return std::visit([saved]<class T>(const T&) { return Value(saved->GetValue<T>()); }, model);
}

void SaveManagerLink::Write(const std::string& id, const Value& value) const {
  if (VariableBase* saved = Find(id)) std::visit([saved](const auto& held) { saved->SetValue(held); }, value);
}
