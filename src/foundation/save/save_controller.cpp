/*
 * Flattens the authored groups into one list of definitions, indexes it by GUID and by authored
 * text, and keeps the player's values in a second list with its own index. Loading fills Variables
 * and Collections, and BuildIndexes has to run after that before an id lookup can find anything.
 * The maps hold positions, so a lookup goes from id to position to element. A write changes memory
 * only and starts the timer that later calls SaveManager::Serialize.
 */
#include "foundation/save/save_controller.h"

#include "foundation/save/save_manager.h"

namespace Glimmerbark::VeziRivezurev {

void SaveController::AuthoredCollection::Describe(engine::Type<AuthoredCollection>& type) {
  type.Field("name", &AuthoredCollection::name)
      .Field("description", &AuthoredCollection::description)
      .Field("variables", &AuthoredCollection::variables);
}

void SaveController::Describe(engine::Type<SaveController>& type) {
  type.Field("initialDate", &SaveController::initialDate)
      .Field("Variables", &SaveController::Variables)
      .Field("Collections", &SaveController::authored_);
}

void SaveController::OnLoaded() {
  // The exchange leaves authored_ empty, so the definitions live on in Variables alone. The vector
  // taken out lasts until the loop ends.
  for (AuthoredCollection& group : std::exchange(authored_, {})) {
    Collection& collection = Collections.Collections.emplace_back();
    collection.nameCollection = group.name;
    collection.description = group.description;
    for (VariableBase& variable : group.variables) {
      // BuildIndexes finds a variable's collection by this name, which content gives only on the
      // group.
      variable.nameCollection = group.name;
      Variables.push_back(std::move(variable));
    }
  }
  for (const VariableBase& variable : Variables) {
    // A text that does not parse becomes the empty GUID, so this one test rejects both it and an
    // authored empty GUID.
    if (!engine::Guid::TryParse(variable.idVariable).value_or(engine::Guid()).IsEmpty()) continue;
    throw engine::ContentError(fmt::format("{}: {}: expected a GUID as its id", Path(), variable.FullPath()));
  }
}

void SaveController::BuildIndexes() {
  Collections.CollectionsNames.clear();
  VariablesId_.clear();
  VariablesStringId_.clear();
  for (int index = 0; const Collection& collection : Collections.Collections) {
    Collections.ReindexColection(&collection, index++);
  }
  for (std::size_t index = 0; index < Variables.size(); ++index) {
    const VariableBase& variable = Variables[index];
    VariablesId_.try_emplace(variable.IdVariable(), index);
    VariablesStringId_.try_emplace(variable.idVariable, index);
    // A name that matches no collection leaves the variable reachable by its ids but attached to
    // no collection.
    Collection* collection = Collections.GetCollection(variable.nameCollection);
    if (collection && !collection->ContainVariable(variable)) collection->AddVarID(variable);
  }
}

VariableBase* SaveController::GetVariable(const engine::Guid& id) {
  const auto found = VariablesId_.find(id);
  return found == VariablesId_.end() ? nullptr : &Variables[found->second];
}

VariableBase* SaveController::GetVariable(std::string_view id) {
  const auto found = VariablesStringId_.find(id);
  return found == VariablesStringId_.end() ? nullptr : &Variables[found->second];
}

engine::Guid SaveController::GetVariableID(std::string_view collectionName, std::string_view variableName) {
  const Collection* collection = Collections.GetCollection(collectionName);
  return collection ? collection->GetVariableID(variableName) : engine::Guid();
}

std::vector<VariableBase*> SaveController::VariablesFromOwner(VarOwner owner) {
  std::vector<VariableBase*> owned;
  for (VariableBase& variable : Variables) {
    if (variable.owner == owner) owned.push_back(&variable);
  }
  return owned;
}

std::vector<engine::Guid> SaveController::VariablesIDFromOwner(VarOwner owner) {
  std::vector<engine::Guid> ids;
  for (const VariableBase* variable : VariablesFromOwner(owner)) ids.push_back(variable->IdVariable());
  return ids;
}

void SaveController::SetUserValuesCollection(std::vector<UserVariableBase> values) {
  UserValuesCollection_ = std::move(values);
  UserValuesCollectionID_.clear();
  // The index advances even when a repeated GUID is not inserted, so positions stay in step with
  // the list.
  for (std::size_t index = 0; const UserVariableBase& value : UserValuesCollection_) {
    UserValuesCollectionID_.try_emplace(value.IdVariable(), index++);
  }
}

std::optional<std::string> SaveController::GetVariableValue(const engine::Guid& id) const {
  const auto found = UserValuesCollectionID_.find(id);
  // The result is empty both for an id without an entry and for an entry without a text.
  return found == UserValuesCollectionID_.end() ? std::nullopt : UserValuesCollection_[found->second].value;
}

void SaveController::SetVariableValue(const engine::Guid& id, std::optional<std::string> text) {
  // The size before the append is the new entry's position: with 4 entries, a new id maps to 4 and
  // the append fills slot 4.
  const auto [entry, isNew] = UserValuesCollectionID_.try_emplace(id, UserValuesCollection_.size());
  if (isNew) UserValuesCollection_.emplace_back(id.ToString(), std::nullopt);
  UserValuesCollection_[entry->second].value = std::move(text);
  dirty = true;
  // The timer counts in seconds: 3000 / 1000.0 gives 3.0.
  aTimer_.Start(saveVarTimer / 1000.0, &SaveManager::Serialize);
}

void SaveController::StopSaveTimer() {
  dirty = false;
  aTimer_.Stop();
}

}  // namespace Glimmerbark::VeziRivezurev
