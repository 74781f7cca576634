/*
 * Groups save variables by name while holding only their GUIDs; the definitions themselves are
 * looked up in SaveManager when asked for. A Collection keeps a map from name to GUID beside a
 * list of GUIDs, and membership by GUID is decided by the list. CollectionController finds groups
 * through a name index first and by a linear search after that.
 */
#include "foundation/save/collection.h"

#include "foundation/save/save_manager.h"

namespace Glimmerbark::VeziRivezurev {

Collection::Collection(std::string name, const std::vector<VariableBase>& definitions)
    : nameCollection(std::move(name)) {
  AddVarsID(definitions);
}

void Collection::AddVarsID(const std::vector<VariableBase>& definitions) {
  for (const VariableBase& definition : definitions) {
    if (!VarsID.try_emplace(definition.nameVariable, definition.IdVariable()).second) {
      throw std::invalid_argument(nameCollection + " already has a variable " + definition.nameVariable);
    }
    Vars.push_back(definition.IdVariable());
  }
}

// The map and the list are filled independently. A second variable with a taken name still joins
// Vars, but can then be reached only by its GUID.
void Collection::AddVarID(const VariableBase& definition) {
  VarsID.try_emplace(definition.nameVariable, definition.IdVariable());
  if (!ContainVariable(definition)) Vars.push_back(definition.IdVariable());
}

engine::Guid Collection::GetVariableID(std::string_view name) const {
  const auto found = VarsID.find(name);
  return name.empty() || found == VarsID.end() ? engine::Guid() : found->second;
}

// A GUID from another group gives null here, even if SaveManager has a definition for it.
VariableBase* Collection::GetVariable(const engine::Guid& id) const {
  return ContainVariable(id) ? SaveManager::GetPersistentVariableBase(id) : nullptr;
}

std::vector<VariableBase*> Collection::GetVariables() const {
  std::vector<VariableBase*> definitions;
  for (const engine::Guid& id : Vars) {
    // GUIDs without a definition are left out, so the result can be shorter than Vars.
    if (VariableBase* definition = SaveManager::GetPersistentVariableBase(id))
      definitions.push_back(definition);
  }
  return definitions;
}

bool Collection::ContainVariable(const engine::Guid& id) const {
  return std::ranges::find(Vars, id) != Vars.end();
}

bool Collection::ContainVariable(const VariableBase& definition) const {
  return ContainVariable(definition.IdVariable());
}

bool Collection::IsEditable() const {
  const auto isAuthored = [](const VariableBase* variable) {
    return variable->owner == VarOwner::SaveManagerGUI;
  };
  // A group with no definitions passes all_of and counts as editable, unless it bears the reserved
  // name.
  return nameCollection != SaveManager::idToDelete && std::ranges::all_of(GetVariables(), isAuthored);
}

int CollectionController::GetCollectionListID(std::string_view name) const {
  const auto found = CollectionsNames.find(name);
  return found == CollectionsNames.end() ? -1 : found->second;
}

Collection* CollectionController::GetCollection(std::string_view name) {
  // The index must match the group's position in Collections. The pointer is good only until that
  // vector reallocates or its elements move.
  if (const int index = GetCollectionListID(name); index >= 0) return &Collections[index];
  const auto found = std::ranges::find(Collections, name, &Collection::nameCollection);
  return found == Collections.end() ? nullptr : &*found;
}

void CollectionController::ReindexColection(const Collection* collection, int index) {
  // Null is ignored. Indexing the same group twice throws too, even at an unchanged index.
  if (!collection || CollectionsNames.try_emplace(collection->nameCollection, index).second) return;
  throw engine::ContentError("Two save collections are named \"" + collection->nameCollection + "\"");
}

}  // namespace Glimmerbark::VeziRivezurev
