/*
 * Turns a GUID, an index text or a collection and name into a definition pointer by asking the
 * controller, which Store() starts on demand.
 */
#include "foundation/save/save_manager.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/save/save_controller.h"

namespace Glimmerbark::VeziRivezurev {

VariableBase* SaveManager::GetPersistentVariableBase(const engine::Guid& id) {
  return Store().GetVariable(id);
}

VariableBase* SaveManager::GetPersistentVariableBase(std::string_view index) {
  // A GUID text has no colon, so a colon marks a name pair: "Currencies:Coins" is looked up as
  // "Currencies" and "Coins".
  if (!engine::Contains(index, ":")) return Store().GetVariable(index);
  const auto parts = engine::Split(index, ":");
  return GetPersistentVariableBase(parts[0], parts[1]);
}

VariableBase* SaveManager::GetPersistentVariableBase(std::string_view collection, std::string_view name) {
  return GetPersistentVariableBase(IdOf(collection, name));
}

bool SaveManager::ExistCollection(std::string_view name) { return Store().Collections.CollectionExist(name); }

engine::Guid SaveManager::IdOf(std::string_view collection, std::string_view name) {
  return Store().GetVariableID(collection, name);
}

// Writes by collection and name come here too, so an unknown pair is logged as the empty GUID.
VariableBase* SaveManager::FindOrComplain(const engine::Guid& id) {
  VariableBase* variable = GetPersistentVariableBase(id);
  if (!variable) engine::LogError("ERROR: {} Dont exist", id);
  return variable;
}

}  // namespace Glimmerbark::VeziRivezurev
