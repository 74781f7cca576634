#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Keeps its members in the order they were written. Its full header is slow to compile: include it
/// sparingly.
using Json = nlohmann::ordered_json;

/// Throws `JsonError` for a malformed text, and for one nested deeply enough to exhaust the stack. Its
/// message gives the line and column of the fault, but none of the text's bytes.
Json ParseJson(std::string_view text);

/// On one line, or indented by four blanks. Bytes that are not UTF-8 are replaced.
std::string PrintJson(const Json& json, bool pretty = false);

}  // namespace engine
