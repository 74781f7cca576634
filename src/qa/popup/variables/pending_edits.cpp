/*
 * Keeps typed values in one ordered map keyed by variable id, so a second edit of a variable
 * replaces the first. Both methods that alter the map raise `changed` afterwards, so listeners
 * read the new state.
 */
#include "qa/popup/variables/pending_edits.h"

#include "foundation/save/save_manager.h"

void PendingEdits::Set(const VariableBase& variable, std::string value) {
  (*variablesToSave_)[variable.IdVariable()] = std::move(value);
  changed.Invoke();
}

void PendingEdits::Drop(const VariableBase& variable) {
  variablesToSave_->erase(variable.IdVariable());
  changed.Invoke();
}

std::optional<std::string> PendingEdits::ValueOf(const VariableBase& variable) {
  const auto edit = variablesToSave_->find(variable.IdVariable());
  return edit == variablesToSave_->end() ? std::nullopt : std::optional(edit->second);
}

std::vector<const VariableBase*> PendingEdits::In(std::string_view collection) {
  std::vector<const VariableBase*> variables;
  for (const auto& [id, value] : *variablesToSave_) {
    // The map keeps ids, not pointers, so SaveManager turns each one back into its variable.
    const VariableBase* variable = SaveManager::GetPersistentVariableBase(id);
    if (collection.empty() || variable->NameCollection() == collection) variables.push_back(variable);
  }
  return variables;
}
