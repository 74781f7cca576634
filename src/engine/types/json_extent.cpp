/*
 * Measures a JSON text in one scan, with a stack that counts the members of each open object or
 * list, so that `ParseJson` can refuse deep nesting before it parses.
 */
#include "engine/types/json_extent.h"

#include <algorithm>
#include <vector>

namespace engine {

// For example, `{"a":[1,2]}` gives depth 2, width 1 and values 3.
JsonExtent MeasureJson(std::string_view text) {
  JsonExtent extent;
  std::vector<std::size_t> members;  // Of each object or list that is open.
  bool inText = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = text[at];
    if (next == '"') inText = !inText;
    // Skips the escaped character, so that an escaped quote does not end the text.
    if (next == '\\') ++at;
    if (inText) continue;
    if (next == '{' || next == '[') members.push_back(0);
    if (members.empty()) continue;
    if (next == ':') ++members.back();
    if (next == '{' || next == '[' || next == ',') ++extent.values;
    extent.depth = std::max(extent.depth, members.size());
    extent.width = std::max(extent.width, members.back());
    if (next == '}' || next == ']') members.pop_back();
  }
  return extent;
}

}  // namespace engine
