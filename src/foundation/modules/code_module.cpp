/*
 * Keeps code modules by name, each with its operations filed under class and operation name.
 * Lookups that find nothing give null.
 */
#include "foundation/modules/code_module.h"

#include <algorithm>

// Null stands for an unknown class as well as for an unknown operation of a known one.
const std::any* CodeModule::Find(const std::string& className, const std::string& operation) const {
  const auto operations = classes_.find(className);
  if (operations == classes_.end()) return nullptr;
  const auto found = operations->second.find(operation);
  return found == operations->second.end() ? nullptr : &found->second;
}

AppDomain& AppDomain::CurrentDomain() {
  static AppDomain domain;
  return domain;
}

// Loading a name twice gives the same module; only the first call adds it.
CodeModule& AppDomain::Load(std::string_view name) {
  const auto found = std::ranges::find(modules_, name, &CodeModule::Name);
  return found != modules_.end() ? *found : modules_.emplace_back(std::string(name));
}

// Unlike Load(), this only looks: an unknown name gives null and adds no module.
const CodeModule* AppDomainExtensions::GetAssemblyByName(const AppDomain& domain,
                                                         std::string_view assemblyName) {
  const auto found = std::ranges::find(domain.Modules(), assemblyName, &CodeModule::Name);
  return found == domain.Modules().end() ? nullptr : &*found;
}
