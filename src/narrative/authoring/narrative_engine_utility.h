#pragma once

#include <string>
#include <vector>

#include "engine/types/type_info.h"

/// For the authors' tools.
class NarrativeEngineUtility {
 public:
  using Types = std::vector<const engine::TypeInfo*>;

  /// The registered types that derive from it and can be made.
  static Types FindSubTypesOf(const engine::TypeInfo& parent);
  static Types FindSubTypesOfIncludingParent(const engine::TypeInfo& parent);

  /// "Chat" beside "Chat (3)" becomes "Chat (4)". A plain "Chat" in `names` starts the count afresh.
  static std::string ValidateAssetName(const std::string& name, const std::vector<std::string>& names);
};
