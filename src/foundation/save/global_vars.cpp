/*
 * Looks up run-long named values in one table, which is created on first use and reached through
 * Table, so that the save store is initialised before any entry is read or written.
 */
#include "foundation/save/global_vars.h"

#include "foundation/save/save_persistence.h"

namespace Glimmerbark::VeziRivezurev {

std::optional<std::string> GlobalVars::GetStringGlobalVar(std::string_view name) {
  const Entry* entry = Find(name);
  return entry ? std::optional(entry->toText(entry->value)) : std::nullopt;
}

const std::type_info* GlobalVars::GetGlobalType(std::string_view name) {
  const Entry* entry = Find(name);
  // This is the type as held: a value set from a literal reports std::string.
  return entry ? &entry->value.type() : nullptr;
}

std::map<std::string, GlobalVars::Entry, std::less<>>& GlobalVars::Table() {
  static std::map<std::string, Entry, std::less<>> table;
  SavePersistence::Initialize();  // The text of a date follows the store's culture.
  return table;
}

const GlobalVars::Entry* GlobalVars::Find(std::string_view name) {
  const auto found = Table().find(name);
  return found == Table().end() ? nullptr : &found->second;
}

}  // namespace Glimmerbark::VeziRivezurev
