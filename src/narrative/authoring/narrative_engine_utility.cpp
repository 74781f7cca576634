/*
 * Lists registered types by ancestry and picks numbered names for new assets.
 */
#include "narrative/authoring/narrative_engine_utility.h"

#include <fmt/format.h>

#include "foundation/kvx/editor/asset_creation.h"

// Types without `create` are dropped because callers such as the kind registries make an instance
// of each result.
NarrativeEngineUtility::Types NarrativeEngineUtility::FindSubTypesOf(const engine::TypeInfo& parent) {
  Types types = engine::AllTypes();
  std::erase_if(types,
                [&](auto* type) { return type == &parent || !type->create || !type->DerivesFrom(parent); });
  return types;
}

NarrativeEngineUtility::Types NarrativeEngineUtility::FindSubTypesOfIncludingParent(
    const engine::TypeInfo& parent) {
  Types types = FindSubTypesOf(parent);
  // The parent goes last, and is added even if it cannot itself be created.
  types.push_back(&parent);
  return types;
}

std::string NarrativeEngineUtility::ValidateAssetName(const std::string& name,
                                                      const std::vector<std::string>& names) {
  int number = KVX_Framework::kNoSuffix;
  for (const std::string& existing : names) {
    // Order matters: "Chat", "Chat (3)" counts 0 then 3 and gives "Chat (4)", while "Chat (3)",
    // "Chat" ends at 0 and gives "Chat (1)".
    number = existing == name ? 0 : std::max(number, KVX_Framework::HighestSuffix(existing, name));
  }
  return number == KVX_Framework::kNoSuffix ? name : fmt::format("{0} ({1})", name, number + 1);
}
