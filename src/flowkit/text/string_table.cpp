/*
 * Looks up texts by key across the active tables, and fills one table's keys into a text.
 */
#include "flowkit/text/string_table.h"

#include "engine/scene/find.h"

namespace Flowkit {

void StringTable::Describe(engine::Type<StringTable>& type) { type.Field("strings", &StringTable::strings); }

// An entry whose text is empty cannot be told from a missing key.
std::string StringTable::GetLocalizedString(std::string_view key) {
  for (const auto table : engine::FindComponents<StringTable>()) {
    if (const auto found = table->strings.find(key); found != table->strings.end()) return found->second;
  }
  return {};
}

bool StringTable::SubstituteStrings(std::string& text) const {
  bool changed = false;
  // Keys go in sorted order: if "a" holds "{$b}", "b" is filled in the same pass, but the reverse
  // waits for the substituter's next one.
  for (const auto& [key, value] : strings) changed |= FillPlaceholder(text, key, value);
  return changed;
}

}  // namespace Flowkit
