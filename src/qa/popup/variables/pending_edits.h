#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/per_world.h"
#include "foundation/save/variable_base.h"

/// The values that a tester has typed and not yet saved, in the order they were first edited. They outlast
/// the page.
class PendingEdits {
 public:
  static inline engine::Event<> changed;

  static void Set(const VariableBase& variable, std::string value);
  static void Drop(const VariableBase& variable);
  static std::optional<std::string> ValueOf(const VariableBase& variable);
  /// The edited variables of that collection; of all for an empty name.
  static std::vector<const VariableBase*> In(std::string_view collection);

 private:
  // The edits of this world's popup.
  static inline engine::PerWorld<engine::OrderedMap<engine::Guid, std::string>> variablesToSave_;
};
