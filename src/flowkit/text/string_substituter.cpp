/*
 * Fills placeholders by passing a text through the handlers in repeated passes, so that values may
 * contain placeholders themselves.
 */
#include "flowkit/text/string_substituter.h"

#include "engine/core/strings.h"
#include "engine/scene/find.h"

namespace Flowkit {

bool FillPlaceholder(std::string& text, std::string_view key, std::string_view value) {
  // Doubled braces are literal ones in fmt, so the key "name" gives "{$name}".
  const std::string placeholder = fmt::format("{{${}}}", key);
  if (!engine::Contains(text, placeholder)) return false;
  text = engine::Replace(text, placeholder, value);
  return true;
}

bool StringSubstituter::SubstituteStrings(std::string& text) const {
  int depth = 0;
  // The limit ends values that refer to themselves: if a table's only entry maps "a" to "x{$a}",
  // five passes leave "xxxxx{$a}". A pass without a change stops earlier and is not counted, so
  // depth is above 0 only if something changed.
  for (; depth < recursionDepth_ && engine::Contains(text, "{$"); ++depth) {
    bool changed = false;
    for (const auto handler : engine::FindComponents<ISubstitutionHandler>())
      changed |= handler->SubstituteStrings(text);
    if (!changed) break;
  }
  return depth > 0;
}

}  // namespace Flowkit
